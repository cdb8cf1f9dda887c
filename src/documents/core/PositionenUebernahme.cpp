/*
 * Reads the source's positions into memory, lets the storage layer copy the chains hanging from
 * each position, and writes the same records out as the target's chain. The order matters: the
 * chain copy works on the pointer fields inside the records, so it must be finished before the
 * records are written. Both chains lie in the one open file, and the new start block is handed out
 * only after the last write has succeeded.
 */
#include "documents/core/PositionenUebernahme.h"

#include <vector>

#include "base/records/DocumentRecords.h"
#include "base/storage/ChainTexts.h"
#include "documents/core/Positionen.h"

namespace modZk4_01 {

namespace PositionenUebernahmeDetail {

// Long text, quantity and price calculation of a position: line width and most lines.
constexpr qint16 kLangtextBreite = 135, kLangtextZeilen = 10000;
constexpr qint16 kRechnungBreite = 149, kRechnungZeilen = 50;
constexpr int kPositionen = 999;

}  // namespace PositionenUebernahmeDetail

bool PositionenUebernehmen(qint32 start, const QString& quellArt, const QString& quellNr,
                           const QString& zielArt, const QString& zielNr, const PositionenWahl& wahl,
                           qint16& folgeKanal, qint32& hoechster, qint32& neuStart) {
    namespace D = PositionenUebernahmeDetail;
    neuStart = 0;
    if (start <= 0) return true;
    QList<GLTyp::PosSatz> positionen(D::kPositionen + 1);
    QList<qint32> bloecke{0, start};
    qint16 anzahl = 0;
    const PositionenErgebnis e = PositionenLesenSchreiben(PositionenModus::Lesen, quellArt, quellNr,
                                                          folgeKanal, hoechster, positionen, bloecke, anzahl);
    if (!e.ok) return false;
    const QString t14(14, QLatin1Char(' '));
    const QString t = QStringLiteral("t"), m = QStringLiteral("m"), p = QStringLiteral("p");
    std::vector<BIBModul01::KettenKopie> ketten;
    // At most three chains per position, so 2 positions reserve 6 entries; the lower bound of 0
    // keeps a negative count from turning into a huge unsigned size.
    ketten.reserve(std::size_t(std::max<int>(anzahl, 0)) * 3);
    for (int i = 1; i <= anzahl; ++i) {
        GLTyp::PosSatz& pos = positionen[i];
        // Changes only the record in memory; the source's own position on disk keeps its quantity.
        if (!wahl.mengen) pos.Mg = 0;
        // Each entry holds the address of a pointer field inside `positionen`, so the list must
        // not be resized or replaced until the copy has run.
        ketten.push_back({&pos.PtrTx, D::kLangtextBreite, t, D::kLangtextZeilen, t14, t14});
        if (wahl.mengenBer)
            ketten.push_back({&pos.PtrMg, D::kRechnungBreite, m, D::kRechnungZeilen, {}, {}});
        else
            pos.PtrMg = 0;
        ketten.push_back({&pos.PtrEp, D::kRechnungBreite, p, D::kRechnungZeilen, {}, {}});
    }
    // The source's chains and the copies lie in one file.
    qint16 quellKanal = folgeKanal;
    // Keeps the highest block from before the copy for the source side; `hoechster` goes in as the
    // target side and is used again by the position write.
    qint32 quellHoechster = hoechster;
    if (!BIBModul01::DB_FolgedatenKopierenAlle(ketten, quellKanal, quellHoechster, folgeKanal, hoechster))
        return false;
    // Entry 1 is the start block, as in the read above; 0 there asks for a new chain instead of
    // the source's blocks.
    QList<qint32> neu{0, 0};
    if (!PositionenLesenSchreiben(PositionenModus::Schreiben, zielArt, zielNr, folgeKanal, hoechster,
                                  positionen, neu, anzahl)
             .ok)
        return false;
    neuStart = anzahl > 0 ? neu.at(1) : 0;
    return true;
}

}  // namespace modZk4_01
