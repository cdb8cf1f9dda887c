// The guarantee-letter legends "Leg_HB1" to "Leg_HB3": fixed captions over
// three to five lines, each line ended by its last caption.
#include "legends/core/LegendCanvas.h"
#include "legends/core/LegendContext.h"
#include "legends/core/LegendPainters.h"
#include "legends/core/LegendTable.h"

namespace zk::legends {

namespace {

// Runs one of three fixed caption tables, chosen by the legend's name in PaintLegHB. No row has a
// condition and the captions are literals, so the output depends on nothing in the context's
// parameters. Rows run in the order written, and a row with true as its last argument closes its
// line.
const LegendTable& Hb1() {
    static const LegendTable t{{
        T(X(0), Lit("Haftbriefnr."), 1),
        T(X(200), Lit("Bauvorhaben"), 1),
        T(X(550), Lit("Baubezeichnung"), 1),
        T(WP(), Lit("Ablauf AG"), 2, true),
        T(X(550), Lit("Bauleiter"), 1),
        T(WP(), Lit("Ablauf AN"), 2, true),
        T(X(200), Lit("Gewerk"), 1),
        T(X(550), Lit("Gewerkbezeichnung"), 1),
        T(X(1300), Lit("Art"), 1),
        T(WP(), Lit("Betrag"), 2),
    }};
    return t;
}

// X(150) and X(925) occur in all three lines, so moving one of these columns means changing a row
// in each line.
const LegendTable& Hb2() {
    static const LegendTable t{{
        T(X(0), Lit("Haftbriefnr."), 1),
        T(X(150), Lit("Baubezeichnung"), 1),
        T(X(750), Lit("HBrDatum"), 1),
        T(X(925), Lit("HBrAblauf"), 1),
        T(X(1100), Lit("Gw.Ablf-AG"), 1),
        T(X(1275), Lit("Gw.Ablf-AN"), 1),
        T(WP(), Lit("Haftungsbetrag"), 2, true),
        T(X(150), Lit("Begünstigter Name 1"), 1),
        T(X(750), Lit("Bank"), 1),
        T(X(925), Lit("Bankbezeichnung"), 1),
        T(WP(), Lit("Art"), 2, true),
        T(X(150), Lit("Gewerk"), 1),
        T(X(250), Lit("Gewerkbezeichnung"), 1),
        T(X(925), Lit("Bauleiter"), 1),
    }};
    return t;
}

// Lines three and four end at fixed positions, not at WP(): it is the flag that closes a line.
// Without it on "Gewerkbezeichnung", "Firma" at X(400) would fall into the line already filled up
// to X(550). The four date captions of the last line lie 350 apart, from 200 to 1250.
const LegendTable& Hb3() {
    static const LegendTable t{{
        T(X(0), Lit("Haftbriefnr."), 1),
        T(X(200), Lit("Banknr."), 1),
        T(X(350), Lit("Bankbezeichnung"), 1),
        T(X(1000), Lit("Art"), 1),
        T(WP(), Lit("Haftungsbetrag"), 2, true),
        T(X(200), Lit("Bauvorhaben"), 1),
        T(X(550), Lit("Baubezeichnung"), 1),
        T(WP(), Lit("Bauleiter"), 2, true),
        T(X(200), Lit("Gewerk"), 1),
        T(X(550), Lit("Gewerkbezeichnung"), 1, true),
        T(X(400), Lit("Firma"), 1),
        T(X(1100), Lit("Begünstigter"), 1, true),
        T(X(200), Lit("HBrDatum"), 1),
        T(X(550), Lit("HBrAblauf"), 1),
        T(X(900), Lit("Gw.Ablf-AG"), 1),
        T(X(1250), Lit("Gw.Ablf-AN"), 1),
    }};
    return t;
}

}  // namespace

void PaintLegHB(LegendCanvas& pp, LegendContext& ctx) {
    // A new legend needs its table function and an entry here. The entries are addresses, so
    // painting one legend does not build the other tables.
    static const TablesByName t{
        {QStringLiteral("Leg_HB1"), &Hb1},
        {QStringLiteral("Leg_HB2"), &Hb2},
        {QStringLiteral("Leg_HB3"), &Hb3},
    };
    RunByName(t, pp, ctx);
}

}  // namespace zk::legends
