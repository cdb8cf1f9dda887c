#include "documents/core/PositionenKopie.h"

#include <algorithm>
#include <vector>

#include "base/platform/Interaction.h"
#include "base/storage/ChainTexts.h"
#include "documents/core/Positionen.h"

namespace PositionenKopieDetail {

// Long text, quantity and price calculation of a position: line width and most lines.
constexpr qint16 kLangtextBreite = 135, kLangtextZeilen = 10000;
constexpr qint16 kRechnungBreite = 149, kRechnungZeilen = 50;
// The positions a copy takes at first; a longer chain is read again whole.
constexpr int kPositionen = 999;

// Reads every position of `q`; false after a failure or when not all came.
bool Lesen(const PositionenKopie::Quelle& q, qint16& kanal, qint32& hoechster,
           QList<GLTyp::PosSatz>& positionen, qint16& anzahl) {
    positionen = QList<GLTyp::PosSatz>(kPositionen + 1);
    QList<qint32> bloecke{0, q.start};
    modZk4_01::PositionenErgebnis e = modZk4_01::PositionenLesenSchreiben(
        modZk4_01::PositionenModus::Lesen, q.art, q.nummer, kanal, hoechster, positionen, bloecke, anzahl);
    if (e.ok && e.unvollstaendig(anzahl)) {
        positionen = QList<GLTyp::PosSatz>(e.inKette + 1);
        bloecke = {0, q.start};
        e = modZk4_01::PositionenLesenSchreiben(modZk4_01::PositionenModus::Lesen, q.art, q.nummer, kanal,
                                                hoechster, positionen, bloecke, anzahl);
    }
    return e.ok && !e.unvollstaendig(anzahl);
}

}  // namespace PositionenKopieDetail

namespace PositionenKopie {

bool Kopieren(const Quelle& quelle, const QString& zielArt, const QString& zielNr, qint16& kanal,
              qint32& hoechster, const Regeln& regeln, qint32& zielStart) {
    namespace D = PositionenKopieDetail;
    zielStart = 0;
    if (quelle.start <= 0) return true;
    QList<GLTyp::PosSatz> positionen;
    qint16 anzahl = 0;
    if (!D::Lesen(quelle, kanal, hoechster, positionen, anzahl)) return false;
    const QString t14(14, QLatin1Char(' '));
    const QString t = QStringLiteral("t"), m = QStringLiteral("m"), p = QStringLiteral("p");
    std::vector<BIBModul01::KettenKopie> ketten;
    ketten.reserve(std::size_t(std::max<int>(anzahl, 0)) * 3);
    for (int i = 1; i <= anzahl; ++i) {
        GLTyp::PosSatz& pos = positionen[i];
        if (regeln.anpassen) regeln.anpassen(pos);
        if (!regeln.mengen) pos.Mg = 0;
        ketten.push_back({&pos.PtrTx, D::kLangtextBreite, t, D::kLangtextZeilen, t14, t14});
        if (regeln.mengenBer)
            ketten.push_back({&pos.PtrMg, D::kRechnungBreite, m, D::kRechnungZeilen, {}, {}});
        else
            pos.PtrMg = 0;
        ketten.push_back({&pos.PtrEp, D::kRechnungBreite, p, D::kRechnungZeilen, {}, {}});
    }
    // Source and copy lie in one file: the same channel on both sides.
    qint16 quellKanal = kanal;
    qint32 quellHoechster = hoechster;
    if (!zk::ShowMessages(
            BIBModul01::DB_FolgedatenKopierenAlle(ketten, quellKanal, quellHoechster, kanal, hoechster)))
        return false;
    QList<qint32> neu{0, 0};
    if (!modZk4_01::PositionenLesenSchreiben(modZk4_01::PositionenModus::Schreiben, zielArt, zielNr, kanal,
                                             hoechster, positionen, neu, anzahl)
             .ok)
        return false;
    zielStart = anzahl > 0 ? neu.at(1) : 0;
    return true;
}

}  // namespace PositionenKopie
