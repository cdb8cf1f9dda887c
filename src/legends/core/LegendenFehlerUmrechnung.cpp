// The error list's legend with its character ruler in Courier New, and the
// conversion lists' legends of wage, material and equipment elements.
#include "legends/core/LegendCanvas.h"
#include "legends/core/LegendContext.h"
#include "legends/core/LegendPainters.h"
#include "legends/core/LegendTable.h"

namespace zk::legends {

namespace FehlerUmrechnungTafeln {

// Paints the heading lines above the error list and three conversion lists from tables of rows,
// each built once on first use. The two painters at the end match the legend name in the context
// and run the table that belongs to it on the canvas. Since a table outlives the call that built
// it, whatever differs between calls stands in it as a condition or a text number, not as a
// finished value. In the error list the switch to Courier New has to precede the ruler rows,
// because a fixed-pitch font is needed to set each digit over one character column.
const LegendTable& OenErr() {
    static const LegendTable t{{
        T(X(0), Tx(1910)),
        NL(1.0),
        FontRow(std::nullopt, std::nullopt, false),
        T(X(0), Tx(1606)),
        T(X(125), Tx(1607)),
        T(X(250), Tx(1620)),
        T(X(325), Tx(1915)),
        T(X(500), Tx(1920)),
        T(X(1500), Tx(1925)),
        T(WP(), Tx(1930), 2, true),
        FontRow(QStringLiteral("Courier New"), std::nullopt, std::nullopt, std::nullopt, false),
        T(X(0), Lit(QStringLiteral(
                    "         1         2         3         4         5         6         7         8"
                    "       9"))),
        NL(1.0),
        T(X(0),
          Lit(QStringLiteral("1234567890123456789012345678901234567890123456789012345678901234567890123456789"
                             "012345678"))),
        NL(1.0),
        HL(1, 0, X(0), X(0), 4),
    }};
    return t;
}

// The group captions centred at 1220 and 1675 stand over pairs of texts 1635 and 1640 in the next
// line. A group and its pair have to move together: 1220 belongs to the right-aligned captions
// that end at 1125 and 1350. The caption at 1675 also ends its line, so no separate line-feed row
// follows it.
const LegendTable& Lohn() {
    static const LegendTable t{{
        PrintFontRow(8, false, false, true),
        T(X(0), Tx(1350)),
        T(X(275), Tx(1355)),
        T(X(875), Tx(65)),
        T(X(1220), Tx(1630), 3),
        T(X(1675), Tx(480), 3, true),
        T(X(1125), Tx(1635), 2),
        T(X(1350), Tx(1640), 2),
        T(X(1575), Tx(1635), 2),
        T(WP(), Tx(1640), 2),
    }};
    return t;
}

// The first line of the material and equipment conversion lists.
std::vector<Row> Line1() {
    // The rows are returned by value so that Mat and Geraet can each join their own behind them.
    // The closing line feed is what puts those rows on the second line.
    return {
        T(X(0), Tx(1350)),
        T(X(275), Tx(1355)),
        T(X(875), Tx(65)),
        NL(1.0),
    };
}

// Each caption of the second line stands over the right half of a 1635/1640 pair in the third:
// text 1400 ends at 400, above the pair at 200 and 400. A percentage caption and its pair carry
// the same condition and must keep it together. The positions are fixed, so without percentages
// the other columns do not close up; the places at 1200, 1400, 1950 and 2100 stay empty.
const LegendTable& Mat() {
    // The condition has to be declared before the table that uses it, since local statics are
    // initialised in the order in which control reaches them.
    static const Cond p = MatMitProzent();
    static const LegendTable t{Concat({Line1(),
                                       {
                                           T(X(400), Tx(1400), 2),
                                           T(X(600), Tx(1405) + " %", 2),
                                           T(X(1000), Tx(250), 2),
                                           T(X(1400), Tx(10835) + " %", 2).If(p),
                                           T(X(1800), Tx(245), 2),
                                           T(X(2100), Tx(10740) + " %", 2).If(p),
                                           T(WP(), Tx(1650), 2),
                                           NL(1.0),
                                           T(X(200), Tx(1635), 2),
                                           T(X(400), Tx(1640), 2),
                                           T(X(500), Tx(1635), 2),
                                           T(X(600), Tx(1640), 2),
                                           T(X(800), Tx(1635), 2),
                                           T(X(1000), Tx(1640), 2),
                                           T(X(1200), Tx(1635), 2).If(p),
                                           T(X(1400), Tx(1640), 2).If(p),
                                           T(X(1600), Tx(1635), 2),
                                           T(X(1800), Tx(1640), 2),
                                           T(X(1950), Tx(1635), 2).If(p),
                                           T(X(2100), Tx(1640), 2).If(p),
                                           T(X(2300), Tx(1635), 2),
                                           T(WP(), Tx(1640), 2),
                                           NL(1.0),
                                       }})};
    return t;
}

// With the condition met the legend has four lines, otherwise three: the extra caption line and
// its line feed depend on the same condition, so no blank line is left when they drop out. The
// last pair then stands at 1490 and 1690, and nothing is printed further right.
const LegendTable& Geraet() {
    static const Cond p = MatMitProzent();
    static const LegendTable t{Concat({Line1(),
                                       {
                                           T(X(400), Tx(1655), 2),
                                           T(X(850), Tx(1660), 2),
                                           T(X(1290), Tx(10840) + " %", 2).If(p),
                                           T(X(1690), Tx(1665), 2),
                                           T(X(2190), Tx(10845) + " %", 2).If(p),
                                           T(WP(), Tx(10855), 2).If(p),
                                           NL(1.0),
                                           T(X(2190), Tx(10850) + " %", 2).If(p),
                                           T(WP(), Tx(10860), 2).If(p),
                                           NL(1.0).If(p),
                                           T(X(200), Tx(1635), 2),
                                           T(X(450), Tx(1640), 2),
                                           T(X(650), Tx(1635), 2),
                                           T(X(850), Tx(1640), 2),
                                           T(X(1070), Tx(1635), 2).If(p),
                                           T(X(1290), Tx(1640), 2).If(p),
                                           T(X(1490), Tx(1635), 2),
                                           T(X(1690), Tx(1640), 2),
                                           T(X(1940), Tx(1635), 2).If(p),
                                           T(X(2190), Tx(1640), 2).If(p),
                                           T(X(2360), Tx(1635), 2).If(p),
                                           T(WP(), Tx(1640), 2).If(p),
                                           NL(1.0),
                                       }})};
    return t;
}

}  // namespace FehlerUmrechnungTafeln

void PaintLegOENErr(LegendCanvas& pp, LegendContext& ctx) {
    // The name holds an umlaut, hence a UTF-16 literal; a Latin-1 view of the UTF-8 source bytes
    // would not compare equal. Any other name paints nothing.
    if (ctx.name == QStringLiteral("Leg_ÖNErr")) RunTable(FehlerUmrechnungTafeln::OenErr(), pp, ctx);
}

void PaintLegBMUmrech(LegendCanvas& pp, LegendContext& ctx) {
    namespace F = FehlerUmrechnungTafeln;
    // The map holds the addresses of the functions, not their tables, so filling it builds none of
    // the three.
    static const TablesByName t{
        {QStringLiteral("Leg_BMUmrech_Lohn"), &F::Lohn},
        {QStringLiteral("Leg_BMUmrech_Mat"), &F::Mat},
        {QStringLiteral("Leg_BMUmrech_Geraet"), &F::Geraet},
    };
    RunByName(t, pp, ctx);
}

}  // namespace zk::legends
