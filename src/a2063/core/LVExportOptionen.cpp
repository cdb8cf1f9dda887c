/*
 * Turns the export arguments into the writer's options and, for a subcontractor quote, marks the
 * phase's positions by trade; the options must be built first, because the mark set on the
 * positions is read from them.
 */
#include "a2063/core/LVExportOptionen.h"

#include "a2063/core/LVHilfsroutinen.h"

namespace zk::a2063 {

AbfComExportOptionen ExportOptionenAus(const LVExportArgs& a) {
    AbfComExportOptionen o;
    o.PosVon = a.strPosVon;
    o.PosBis = a.strPosBis;
    o.ExportGrafiken = a.bExportGrafiken;
    o.IsHauptauftrag = a.bIsHauptauftrag;
    o.IsMakiertePosition = a.bIsMakiertePosition;
    o.IsPositionsBereich = a.bIsPositionsBereich;
    o.IsTeilAngebot = a.bIsTeilAngebot;
    o.IsZusatzangebot = a.bIsZusatzangebot;
    o.ExportLangtext = a.bExportLangtext;
    o.PosMark = a.strPosMark;
    o.ExportBerechneteMengen = a.bExportBerechneteMengen;
    o.ExportNotizen = a.bExportNotizen;
    o.ExportPA = a.bExportPA;
    o.TAngNr = a.TAngNr;
    o.ZAuftNr = a.ZAuftNr;
    o.ExportMengenberechnungAKZ = a.bExportMengenberechnungAKZ;
    // Comes after the plain copies so that it overrides the caller's own mark and selection; only
    // -1 counts as a subcontractor quote.
    if (a.IsNUAngebot == -1) {
        o.IsMakiertePosition = true;
        o.PosMark = QStringLiteral("X");
    }
    return o;
}

void SubunternehmerMarke(AbfComPhase& phase, const QString& posNr, const QString& gewerk,
                         const AbfComExportOptionen& optionen, const QString& nuGewerke) {
    const auto pos = phase.PositionsListe.Item(posNr);
    if (!pos) return;
    // Positions of other trades are cleared, so a letter taken from the record cannot pass for the
    // mark. MerkmaleAusSatz writes the same field and would undo a mark set before it.
    pos->Kennbuchstabe = BIBModul01::ZahlInListe(gewerk, nuGewerke) ? optionen.PosMark : QString();
}

}  // namespace zk::a2063
