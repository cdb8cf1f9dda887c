// Fuzz target of the exchange text-file reader.
//
// Any bytes are read as an exchange text file: the header, its separator and
// the fields of each line. The reader ends after one pass (never a crash or
// a hang); a line it takes is never longer than its limit, holds no NUL, and
// a line with as many separators as the header never gives a field beyond
// the header's count.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "office/core/ExImTextDatei.h"

namespace ExchangeTextFuzzDetail {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "exchange_text_fuzz: %s\n", what);
    std::abort();
}

void Check(const QByteArray& bytes) {
    namespace O = zk::office;
    O::TextLeser leser;
    leser.oeffnen(bytes);
    QString kopf, fehler;
    if (leser.naechste(kopf, fehler) != O::TextLeser::Ergebnis::Zeile) return;
    const QChar trenner = O::TrennerVon(kopf);
    if (!O::KopfPruefen(kopf, trenner, fehler)) return;
    const int anzahl = O::TrennerZaehlen(kopf, trenner);
    if (O::FelderTeilen(kopf, trenner).size() != anzahl + 1) Fail("header fields differ from its separators");
    QString zeile;
    qint64 zuletzt = leser.gelesen();
    while (true) {
        const O::TextLeser::Ergebnis e = leser.naechste(zeile, fehler);
        if (e != O::TextLeser::Ergebnis::Zeile) break;
        if (leser.gelesen() <= zuletzt) Fail("no progress");
        zuletzt = leser.gelesen();
        if (zeile.contains(QChar(0))) Fail("NUL in a line");
        if (zeile.size() > O::kMaxZeilenBytes) Fail("line beyond its limit");
        if (O::TrennerZaehlen(zeile, trenner) != anzahl) continue;
        if (O::FelderTeilen(zeile, trenner).size() != anzahl + 1) Fail("field beyond the header's count");
    }
    for (const QString& name : O::FelderTeilen(kopf, trenner))
        if (O::KopfName(name).size() > O::kKopfNamenLaenge) Fail("header name too long");
}

}  // namespace ExchangeTextFuzzDetail

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ExchangeTextFuzzDetail::Check(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
