#include "documents/core/DokumentKettenKopie.h"

#include "base/platform/Interaction.h"
#include "base/storage/ChainTexts.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/PositionenKopie.h"

namespace modZk4_01 {

namespace DokumentKettenKopieDetail {

using R = modZk4_01::KopfRolle;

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
    const bool ok = zk::ShowMessages(BIBModul01::DB_FolgedatenKopieren(
        start, k.breite, art, k.zeilen, k.nrSchluessel ? quellNr : QString(), quellKanal, quellHoechster,
        k.nrSchluessel ? zielNr : QString(), f.kanal, f.hoechster));
    kopf.setI32(k.feld, start);
    return ok;
}

// The positions chain with every position's long text and calculations.
bool PositionenKopieren(DokumentKopf& kopf, const QString& quellNr, const QString& zielNr, Folge f,
                        const std::function<void(GLTyp::PosSatz&)>& anpassen) {
    PositionenKopie::Regeln regeln;
    regeln.anpassen = anpassen;
    qint32 neu = 0;
    if (!PositionenKopie::Kopieren({QString::fromLatin1(kopf.art().kette), quellNr, kopf.i32(R::Positionen)},
                                   QString::fromLatin1(kopf.art().kette), zielNr, f.kanal, f.hoechster, regeln,
                                   neu))
        return false;
    if (kopf.i32(R::Positionen) > 0) kopf.setI32(R::Positionen, neu);
    return true;
}

}  // namespace DokumentKettenKopieDetail

bool DokumentKettenKopieren(DokumentKopf& kopf, const QString& quellNr, const QString& zielNr,
                            qint16& folgeKanal, qint32& hoechster,
                            const std::function<void(GLTyp::PosSatz&)>& position) {
    namespace D = DokumentKettenKopieDetail;
    const D::Folge folge{folgeKanal, hoechster};
    for (const DokumentKette& k : kopf.art().ketten) {
        if (!k.kopie) continue;
        const bool ok = k.positionen ? D::PositionenKopieren(kopf, quellNr, zielNr, folge, position)
                                     : D::KetteKopieren(k, kopf, quellNr, zielNr, folge);
        if (!ok) return false;
    }
    return true;
}

}  // namespace modZk4_01
