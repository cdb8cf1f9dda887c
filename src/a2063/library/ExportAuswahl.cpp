/*
 * Works on a deep copy and thins it in one pass from the end of the list. Entries whose kind is
 * not 5 pass the filter whatever the options say; for the others a mark and a range must both fit
 * when both are set.
 */
#include "a2063/library/ExportAuswahl.h"

#include "a2063/library/AbfComFieldOps.h"

namespace zk::a2063 {

namespace ExportAuswahlDetail {

constexpr qint32 kArtPosition = 5;

bool Genommen(const AbfComPosition& pos, const AbfComExportOptionen& o) {
    if (pos.Art != kArtPosition) return true;
    const QString nr = pos.PosNr.trimmed();
    if (o.IsMakiertePosition && pos.Kennbuchstabe.trimmed() != o.PosMark.trimmed()) return false;
    // Both bounds belong to the range and are compared as text: "0100" lies between "0050" and
    // "0200".
    if (o.IsPositionsBereich && (nr < o.PosVon.trimmed() || nr > o.PosBis.trimmed())) return false;
    return true;
}

}  // namespace ExportAuswahlDetail

bool ExportAuswahlWirkt(const AbfComExportOptionen& o) {
    return o.IsMakiertePosition || o.IsPositionsBereich || !o.ExportLangtext;
}

AbfComPhase ExportAuswahl(const AbfComPhase& phase, const AbfComExportOptionen& o) {
    AbfComPhase kopie = TiefeKopie(phase);
    // Counts down, since RemoveAt shifts only entries already visited.
    for (int i = kopie.PositionsListe.Count() - 1; i >= 0; --i) {
        const auto pos = kopie.PositionsListe.GetItem(i);
        if (!pos) continue;
        if (!ExportAuswahlDetail::Genommen(*pos, o)) {
            kopie.PositionsListe.RemoveAt(i);
            continue;
        }
        if (!o.ExportLangtext && pos->TextDaten) pos->TextDaten->Langtext.clear();
    }
    return kopie;
}

}  // namespace zk::a2063
