#include "pricelist/core/ArtikelTextSuche.h"

#include <array>
#include <cstring>

#include "base/core/AnsiCodec.h"
#include "base/core/FieldPacking.h"
#include "base/core/TextCatalogue.h"
#include "base/core/WordSearch.h"
#include "base/platform/Progress.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "pricelist/core/PreislisteDatei.h"

namespace zk::pricelist::ArtikelTextSuche {

namespace ArtikelTextSucheDetail {

constexpr int kBlockSaetze = 50;
constexpr int kBezOffset = 17;
constexpr int kBezLaenge = 40;

const std::array<unsigned char, 256>& GrossTabelle() {
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> t{};
        for (int c = 0; c < 256; ++c)
            t[static_cast<std::size_t>(c)] = zk::AnsiUpper(static_cast<unsigned char>(c));
        return t;
    }();
    return table;
}

bool WortIn(QByteArrayView text, const QByteArray& wort) {
    if (wort.isEmpty()) return true;
    const qsizetype n = wort.size();
    if (!wort.contains('?'))
        return ::memmem(text.data(), static_cast<std::size_t>(text.size()), wort.constData(),
                        static_cast<std::size_t>(n)) != nullptr;
    for (qsizetype start = 0; start + n <= text.size(); ++start) {
        qsizetype i = 0;
        while (i < n && (wort[i] == '?' || wort[i] == text[start + i])) ++i;
        if (i == n) return true;
    }
    return false;
}

QString Feld(QByteArrayView satz, int pos, int len) {
    return zk::FromAnsi(satz.sliced(pos, len).toByteArray());
}

}  // namespace ArtikelTextSucheDetail

QList<QByteArray> Worte(const QString& suchText) {
    QStringList worte;
    int anzahl = 0;
    BIBModul01::WorteZerlegen(suchText, worte, anzahl);
    QList<QByteArray> out;
    for (const QString& w : worte) {
        QByteArray b = zk::ToAnsi(w);
        Gross(b);
        out.push_back(b);
    }
    return out;
}

void Gross(QByteArray& text) {
    const auto& t = ArtikelTextSucheDetail::GrossTabelle();
    for (char& c : text) c = static_cast<char>(t[static_cast<unsigned char>(c)]);
}

bool AlleWorte(QByteArrayView text, const QList<QByteArray>& worte) {
    for (const QByteArray& w : worte)
        if (!ArtikelTextSucheDetail::WortIn(text, w)) return false;
    return true;
}

ArtikelZeile ZeileAus(QByteArrayView satz, qint32 satzNr, const QList<BIBModul01::RabattGruppe>& rabatt) {
    namespace D = ArtikelTextSucheDetail;
    ArtikelZeile z;
    if (satz.size() < kZmpSatzLaenge) return z;
    z.artNr = D::Feld(satz, 1, 14);
    z.artBez = D::Feld(satz, D::kBezOffset, D::kBezLaenge);
    z.eh = D::Feld(satz, 57, 4);
    const double lo = zk::CVD(satz.sliced(125, 8).toByteArray());
    const double so = zk::CVD(satz.sliced(133, 8).toByteArray());
    const qint16 rgr = zk::CVI(satz.sliced(159, 2).toByteArray());
    z.vk = BIBModul01::VKPreisBerechnen(lo, so, BIBModul01::RabattProzentSuchen(rabatt, rgr));
    z.satzNr = satzNr;
    z.gefuellt = true;
    return z;
}

QList<ArtikelZeile> NeueSuche(const QString& zmpPfad, const QString& suchText,
                              const QList<BIBModul01::RabattGruppe>& rabatt) {
    namespace D = ArtikelTextSucheDetail;
    QList<ArtikelZeile> treffer;
    const QList<QByteArray> worte = Worte(suchText);
    QString pfad = zmpPfad;
    qint16 kanal = 0;
    qint32 last = 0;
    bool warOffen = false;
    BIBModul01::DB_Open(pfad, 202, kanal, last, warOffen);
    if (kanal < 1) return treffer;
    const qint64 r = kZmpSatzLaenge;
    const qint64 ende = r * last;
    zk::Progress& progress = zk::Progress::current();
    progress.StatusBar_Handler(zk::StatusAction::StartProgress, static_cast<int>(r + 1),
                               static_cast<int>(ende), zk::Txt(45070));
    const auto& tabelle = D::GrossTabelle();
    QByteArray block;
    std::array<char, D::kBezLaenge> text{};
    for (qint64 start = r; start < ende; start += D::kBlockSaetze * r) {
        const qint64 laenge = qMin<qint64>(D::kBlockSaetze * r, ende - start);
        block.resize(laenge);
        if (!zk::storage::GetBytes(kanal, start, block).ok()) break;
        const qint64 saetze = laenge / r;
        for (qint64 k = 0; k < saetze; ++k) {
            const char* satz = block.constData() + k * r;
            for (int i = 0; i < D::kBezLaenge; ++i)
                text[static_cast<std::size_t>(i)] =
                    static_cast<char>(tabelle[static_cast<unsigned char>(satz[D::kBezOffset + i])]);
            if (!AlleWorte(QByteArrayView(text.data(), D::kBezLaenge), worte)) continue;
            treffer.push_back(
                ZeileAus(QByteArrayView(satz, r), static_cast<qint32>(start / r + k + 1), rabatt));
        }
        progress.StatusBar_Handler(zk::StatusAction::Step, static_cast<int>(start + laenge), 0, QString());
    }
    progress.StatusBar_Handler(zk::StatusAction::EndProgress, 0, 0, QString());
    BIBModul01::DB_Close(kanal, warOffen);
    return treffer;
}

int Verfeinern(QList<ArtikelZeile>& zeilen, const QString& suchText) {
    const QList<QByteArray> worte = Worte(suchText);
    int erster = -1;
    QByteArray text;
    for (int i = 0; i < zeilen.size(); ++i) {
        ArtikelZeile& z = zeilen[i];
        if (!z.sichtbar) continue;
        text = zk::ToAnsi(z.artBez);
        Gross(text);
        if (!AlleWorte(text, worte)) {
            z.sichtbar = false;
            continue;
        }
        if (erster < 0) erster = i;
    }
    return erster;
}

}  // namespace zk::pricelist::ArtikelTextSuche
