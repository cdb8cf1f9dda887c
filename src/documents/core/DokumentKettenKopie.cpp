#include "documents/core/DokumentKettenKopie.h"

#include <vector>

#include "base/storage/ChainTexts.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/Positionen.h"

namespace modZk4_01 {

namespace DokumentKettenKopieDetail {

using R = modZk4_01::KopfRolle;

// Long text, quantity and unit-price calculation of a position: line width and most lines.
constexpr qint16 kLangtextBreite = 135, kLangtextZeilen = 10000;
constexpr qint16 kRechnungBreite = 149, kRechnungZeilen = 50;
// The positions a copy takes at first; a longer chain is read again whole.
constexpr int kPositionen = 999;

struct Folge {
    qint16& kanal;
    qint32& hoechster;
};

// One chain of the header; false when the source was damaged or a write failed.
bool KetteKopieren(const DokumentKette& k, DokumentKopf& kopf, const QString& quellNr, const QString& zielNr,
                   Folge f) {
    qint32 start = kopf.i32(k.feld);
    if (start <= 0) return true;  // a missing chain stays missing
    QString art = QString::fromLatin1(k.art);
    // Source and copy lie in one file: the same channel on both sides.
    qint16 quellKanal = f.kanal;
    qint32 quellHoechster = f.hoechster;
    const bool ok = BIBModul01::DB_FolgedatenKopieren(
        start, k.breite, art, k.zeilen, k.nrSchluessel ? quellNr : QString(), quellKanal, quellHoechster,
        k.nrSchluessel ? zielNr : QString(), f.kanal, f.hoechster);
    kopf.setI32(k.feld, start);
    return ok;
}

// The positions chain with every position's long text and calculations.
bool PositionenKopieren(DokumentKopf& kopf, const QString& quellNr, const QString& zielNr, Folge f) {
    if (kopf.i32(R::Positionen) <= 0) return true;
    const QString art = QString::fromLatin1(kopf.art().kette);
    QList<GLTyp::PosSatz> positionen(kPositionen + 1);
    QList<qint32> bloecke{0, kopf.i32(R::Positionen)};
    qint16 anzahl = 0;
    modZk4_01::PositionenErgebnis e = modZk4_01::PositionenLesenSchreiben(
        1, art, quellNr, f.kanal, f.hoechster, positionen, bloecke, anzahl);
    if (e.ok && e.unvollstaendig(anzahl)) {
        positionen = QList<GLTyp::PosSatz>(e.inKette + 1);
        bloecke = {0, kopf.i32(R::Positionen)};
        e = modZk4_01::PositionenLesenSchreiben(1, art, quellNr, f.kanal, f.hoechster, positionen, bloecke,
                                                anzahl);
    }
    if (!e.ok || e.unvollstaendig(anzahl)) return false;
    const QString t14(14, QLatin1Char(' '));
    const QString t = QStringLiteral("t"), m = QStringLiteral("m"), p = QStringLiteral("p");
    std::vector<BIBModul01::KettenKopie> ketten;
    ketten.reserve(std::size_t(std::max<int>(anzahl, 0)) * 3);
    for (int i = 1; i <= anzahl; ++i) {
        GLTyp::PosSatz& pos = positionen[i];
        ketten.push_back({&pos.PtrTx, kLangtextBreite, t, kLangtextZeilen, t14, t14});
        ketten.push_back({&pos.PtrMg, kRechnungBreite, m, kRechnungZeilen, {}, {}});
        ketten.push_back({&pos.PtrEp, kRechnungBreite, p, kRechnungZeilen, {}, {}});
    }
    qint16 quellKanal = f.kanal;
    qint32 quellHoechster = f.hoechster;
    if (!BIBModul01::DB_FolgedatenKopierenAlle(ketten, quellKanal, quellHoechster, f.kanal, f.hoechster))
        return false;
    QList<qint32> neu{0, 0};
    if (!modZk4_01::PositionenLesenSchreiben(2, art, zielNr, f.kanal, f.hoechster, positionen, neu, anzahl)
             .ok)
        return false;
    kopf.setI32(R::Positionen, anzahl > 0 ? neu.at(1) : 0);
    return true;
}

}  // namespace DokumentKettenKopieDetail

bool DokumentKettenKopieren(DokumentKopf& kopf, const QString& quellNr, const QString& zielNr,
                            qint16& folgeKanal, qint32& hoechster) {
    namespace D = DokumentKettenKopieDetail;
    const D::Folge folge{folgeKanal, hoechster};
    for (const DokumentKette& k : kopf.art().ketten) {
        if (!k.kopie) continue;
        const bool ok = k.positionen ? D::PositionenKopieren(kopf, quellNr, zielNr, folge)
                                     : D::KetteKopieren(k, kopf, quellNr, zielNr, folge);
        if (!ok) return false;
    }
    return true;
}

}  // namespace modZk4_01
