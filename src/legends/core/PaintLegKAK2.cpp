// The legend of the overall-surcharge sheet "Leg_KA_K2_2020": five caption
// lines in 7 pt, then a ruled frame whose fourteen sub-column rules stand
// 130 apart from 718; those that split a heading start below it.
#include "legends/core/LegendCanvas.h"
#include "legends/core/LegendContext.h"
#include "legends/core/LegendPainters.h"
#include "legends/core/LegendTable.h"

namespace zk::legends {

namespace {

// The percent captions follow the rules of KaK2Rules: they stand at 580, 710, 840 and so on in
// steps of 130, each 8 units left of a rule (588, 718, 848), except the last at 2530, which has
// the page edge to its right. Fit(250) for parameter 1 stays inside the 260 units between 588 and
// 848.
const LegendTable& KaK2Captions() {
    // The FontRow pairs switch one attribute on for the total heading at 2480 and off again right
    // after it, on both lines; without the second row the captions that follow would take it over.
    // The closing PrintFontRow leaves size 8 set for whatever is printed next.
    static const LegendTable t{{
        PrintFontRow(7, false, false, true),
        T(X(10), Lit("Nr."), 1),
        T(X(80), Lit("Zuschlagsbezeichnung"), 1),
        T(X(510), Lit("Basis"), 3),
        T(X(720), Lit("Zuschlag für"), 3),
        T(X(910), Lit("Basis für"), 3),
        T(X(1110), Lit("Zuschlag für"), 3),
        T(X(1310), Lit("Basis für"), 3),
        T(X(1500), Lit("Zuschlag für"), 3),
        T(X(1700), Lit("Basis für"), 3),
        T(X(1890), Lit("Zuschlag für"), 3),
        T(X(2150), Lit("Zuschlag für"), 3),
        T(X(2350), Lit("Basis"), 3),
        FontRow(std::nullopt, std::nullopt, true),
        T(X(2480), Lit("Gesamt-"), 3),
        FontRow(std::nullopt, std::nullopt, false),
        NL(1),
        T(X(720), ParText(1), 3).Fit(250),
        T(X(910), Lit("Geschäfts-"), 3),
        T(X(1110), Lit("Geschäfts-"), 3),
        T(X(1310), Lit("Finanz-"), 3),
        T(X(1500), Lit("Finanzierungs-"), 3),
        T(X(1700), Lit("Wagnis u."), 3),
        T(X(1890), Lit("Wagnis"), 3),
        T(X(2150), Lit("Gewinn"), 3),
        T(X(2350), Lit("Gesamt-"), 3),
        FontRow(std::nullopt, std::nullopt, true),
        T(X(2480), Lit("zuschlag"), 3),
        FontRow(std::nullopt, std::nullopt, false),
        NL(1),
        T(X(910), Lit("gemein-"), 3),
        T(X(1110), Lit("gemeinkosten"), 3),
        T(X(1310), Lit("ierungs-"), 3),
        T(X(1500), Lit("kosten"), 3),
        T(X(1700), Lit("Gewinn"), 3),
        T(X(2350), Lit("Zuschlag"), 3),
        NL(1),
        T(X(910), Lit("kosten"), 3),
        T(X(1310), Lit("kosten"), 3),
        NL(1.1),
        T(X(580), Lit("%-Wert 3"), 2),
        T(X(710), Lit("%-Satz"), 2),
        T(X(840), Lit("%-Wert"), 2),
        T(X(970), Lit("%-Wert"), 2),
        T(X(1100), Lit("%-Satz"), 2),
        T(X(1230), Lit("%-Wert"), 2),
        T(X(1360), Lit("%-Wert"), 2),
        T(X(1490), Lit("%-Satz "), 2),
        T(X(1620), Lit("%-Wert"), 2),
        T(X(1750), Lit("%-Wert"), 2),
        T(X(1880), Lit("%-Satz "), 2),
        T(X(2010), Lit("%-Wert"), 2),
        T(X(2140), Lit("%-Satz "), 2),
        T(X(2270), Lit("%-Wert"), 2),
        T(X(2400), Lit("%-Wert"), 2),
        T(X(2530), Lit("%-Satz"), 2),
        NL(1),
        PrintFontRow(8, false, false, true),
    }};
    return t;
}

// The rules; the bottom B and W are read before each rule that uses them,
// in doubles, so no geometry overflows.
void KaK2Rules(LegendCanvas& pp) {
    // The pen stays in force until the next SetPen, so each group of rules sets its own first. The
    // heights 125 and 160 are constants, not taken from the captions; another caption line or size
    // means adjusting them.
    pp.SetPen(0, 0, 5);
    pp.DrawLine(0, 0, pp.GetPageWidth(), 0, 2);
    pp.SetPen(0, 0, 1);
    pp.DrawLine(440, 125, pp.GetPageWidth(), 125, 2);
    pp.DrawLine(0, 160, pp.GetPageWidth(), 160, 2);
    pp.SetPen(0, 0, 5);
    // The frame sides run 40 units below the column rules, here and at the right edge.
    pp.DrawLine(0, 0, 0, pp.RuleBottom() + 40, 2);
    pp.SetPen(0, 0, 3);
    for (double x : {70.0, 440.0, 588.0}) pp.DrawLine(x, 0, x, pp.RuleBottom(), 2);
    // The positions run from 718 to 718+130*13=2408, the rule left of the total column.
    for (int k = 0; k < 14; ++k) {
        const double x = 718 + 130.0 * k;
        // The rules under a split heading: dashed, from below the part line.
        const bool split = k == 0 || k == 3 || k == 6 || k == 9 || k == 11;
        if (split) pp.SetPen(0, 2, 0);
        // A split rule starts at 130, just under the part line at 125; from 0 it would cross the
        // heading text.
        pp.DrawLine(x, split ? 130 : 0, x, pp.RuleBottom(), 2);
        // Restores the pen for the next full rule, which would otherwise be dashed as well.
        if (split) pp.SetPen(0, 0, 3);
    }
    pp.SetPen(0, 0, 5);
    pp.DrawLine(pp.GetPageWidth(), 0, pp.GetPageWidth(), pp.RuleBottom() + 40, 2);
}

}  // namespace

// Any other name returns before something is drawn. The captions are printed first and the rules
// drawn over the same area afterwards.
void PaintLegKAK2(LegendCanvas& pp, LegendContext& ctx) {
    if (ctx.name != QLatin1String("Leg_KA_K2_2020")) return;
    RunTable(KaK2Captions(), pp, ctx);
    KaK2Rules(pp);
}

}  // namespace zk::legends
