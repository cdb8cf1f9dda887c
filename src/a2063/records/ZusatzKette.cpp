// Reading and writing additional-field records and their fields.
#include "a2063/records/ZusatzKette.h"

#include <algorithm>

#include "base/core/AnsiCodec.h"
#include "base/core/FieldPacking.h"
#include "base/core/QuickPak.h"
#include "base/platform/Interaction.h"
#include "base/storage/ChainTexts.h"

namespace zk::a2063 {

namespace ZusatzKetteDetail {
constexpr int kBloecke = 102;  // 100 lines, the end mark and index 0
constexpr double kKlein = 0.0000001;
}  // namespace ZusatzKetteDetail

QString ZusatzSatzLesen(const ZusatzKettenArt& k, qint32 anfang, const QString& besitzer,
                        ZusatzKettenDatei& datei, QList<qint32>& bloecke) {
    bloecke = QList<qint32>(ZusatzKetteDetail::kBloecke, 0);
    QString text;
    if (anfang < 2 || datei.kanal <= 0) return text;
    bloecke[1] = anfang;
    (void)zk::ShowMessages(
        BIBModul01::DB_TextLines(1, k.breite, k.art, besitzer, datei.kanal, datei.letzter, bloecke, text, 0));
    return text;
}

qint32 ZusatzSatzSchreiben(const ZusatzKettenArt& k, qint32 anfang, const QString& besitzer,
                           ZusatzKettenDatei& datei, QList<qint32>& bloecke, QString text) {
    if (QPTrim(text).isEmpty()) return 0;
    if (datei.kanal <= 0) return anfang;
    // The list holds the record's lines and the end mark, and at least the
    // blocks of 100 lines, whatever the read left in it.
    const qsizetype zeilen = (text.size() + k.breite - 1) / k.breite;
    const qsizetype noetig = std::max<qsizetype>(ZusatzKetteDetail::kBloecke, zeilen + 2);
    if (bloecke.size() < noetig) bloecke.resize(noetig, 0);
    bloecke[1] = anfang < 2 ? 0 : anfang;
    if (!zk::ShowMessages(BIBModul01::DB_TextLines(2, k.breite, k.art, besitzer, datei.kanal, datei.letzter,
                                                   bloecke, text, 0)))
        return anfang;
    return bloecke[1];
}

QString ZusatzFeldText(const QString& satz, const ZusatzFeldLage& l) {
    return QPRTrim(satz.mid(l.position - 1, l.breite));
}

double ZusatzFeldZahl(const QString& satz, const ZusatzFeldLage& l) {
    const QByteArray bytes = ToAnsi(satz.mid(l.position - 1, l.breite));
    double z = bytes.size() == l.breite ? CVD(bytes) : 0.0;
    if (l.kleinNull && z < ZusatzKetteDetail::kKlein) z = 0.0;
    return z;
}

void ZusatzFeldSetzen(QString& satz, const ZusatzFeldLage& l, const QString& text, double zahl) {
    const QString wert = l.zahl ? FromAnsi(MKD(zahl)) : text.leftJustified(l.breite, QLatin1Char(' '), true);
    if (satz.size() < l.position - 1 + l.breite) satz = satz.leftJustified(l.position - 1 + l.breite);
    satz.replace(l.position - 1, l.breite, wert);
}

}  // namespace zk::a2063
