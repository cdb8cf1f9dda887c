// The invoice legends: one to three lines of captions; the mode of the
// bill of quantities and, in "Leg_RE_04", its price components change them.
#include <algorithm>

#include "legends/core/LegendCanvas.h"
#include "legends/core/LegendContext.h"
#include "legends/core/LegendPainters.h"
#include "legends/core/LegendTable.h"

namespace zk::legends {

namespace RechnungTafeln {

// Paints a legend by picking a caption table and running it against the canvas and the context.
// Rechnung is the entry: it sends "Leg_RE_04" to PaintRe04, which works out column positions for
// each call, and looks up the other names in Tables(). The tables are function-local statics,
// built on first use and shared by later paints, so whatever differs between paints has to sit in
// a row's condition or in the positions handed over.
const LegendTable& Re01() {
    static const Cond av = Name(QStringLiteral("Leg_RE_AV"));
    static const Cond re01 = Name(QStringLiteral("Leg_RE_01"));
    static const LegendTable t{{
        T(X(0), Tx(45)),
        T(X(300), Tx(50)).If(av),
        T(X(310), Tx(46), 2).If(re01),
        T(X(325), Tx(50)).If(re01),
        T(X(930), Tx(1250)).If(av),
        T(X(1230), Tx(60), 2),
        T(X(1240), Tx(65)),
        T(X(1535), Tx(80), 2),
        T(WP(), Tx(75), 2),
    }};
    return t;
}

const LegendTable& Re02() {
    // Both parts must hold. "Leg_RE_2%" runs this table too, but in mode 2 it gets Tx(1336) and no
    // "U", because its name is not in the list.
    static const Cond u = NameIn({"Leg_RE_02", "Leg_RE_03"}) && ModusIs(2);
    static const LegendTable t{{
        T(X(0), Tx(45)),
        T(X(310), Tx(46), 2),
        T(X(325), Tx(50)),
        T(WP(), Tx(1336), 2).If(Name(QStringLiteral("Leg_RE_2%"))),
        T(WP(), Lit(QStringLiteral("U")), 2).If(u),
        MD(LH(5)),
        T(X(550), Tx(60), 2),
        T(X(570), Tx(65)),
        T(X(1050), Tx(70), 2),
        T(X(1400), Tx(1340), 2).If(Name(QStringLiteral("Leg_RE_03"))),
        T(WP(), Tx(75), 2),
    }};
    return t;
}

// Only one name leads here, so the rows test the mode alone. "U" and NL(1.0) carry the same
// condition and must keep it together.
const LegendTable& Re08() {
    static const LegendTable t{{
        T(X(0), Tx(45)),
        T(X(310), Tx(46), 2),
        T(X(325), Tx(50)),
        T(WP(), Lit(QStringLiteral("U")), 2).If(ModusIs(2)),
        NL(1.0).If(ModusIs(2)),
        T(X(1180), Tx(60), 2),
        T(X(1190), Tx(65)),
        T(X(1485), Tx(80), 2),
        T(WP(), Tx(75), 2),
    }};
    return t;
}

// Positions P(0) to P(8): P(1) the quantity column, P(2) to P(5) the price
// components, P(8) the page width (read once).
const LegendTable& Re04() {
    // The two captions at NP(8) have opposite mode conditions, so they never print over each
    // other.
    static const LegendTable t{
        {
            T(X(0), Tx(45)),
            T(NP(0), Tx(50)),
            T(NP(8), Tx(1334) + " / " + Tx(1336), 2, true).If(ModusIs(2)),
            T(NP(8), Tx(1335), 2, true).If(!ModusIs(2)),
            T(X(260), Tx(46), 2),
            T(NP(1), Tx(80), 2),
            T(NP(1), " / " + Tx(65)),
            Each(1, kPriceComponents, {T(NPI(1), PriceNameOfIndex(), 2)}),
            NL(1.0),
            T(NP(1), Tx(60), 2),
            T(NP(1), " " + Tx(65)),
            Each(1, kPriceComponents, {T(NPI(1), Tx(116) + "-" + PriceNameOfIndex(), 2)}),
            T(NP(8), Tx(1345), 2, true),
            MD(50),
        },
        true};
    return t;
}

void PaintRe04(LegendCanvas& pp, LegendContext& ctx) {
    std::vector<double> p(9, 0.0);
    // Positions not set below stay 0.
    p[0] = 325;
    p[8] = pp.GetPageWidth();
    static const double kColumns[3][5] = {
        {525, 1000, 1400, 0, 0}, {525, 900, 1200, 1500, 0}, {375, 700, 975, 1250, 1525}};
    const int n = ctx.priceComponents;
    // One and two components share the first row. With n = 3 the second row gives P(1) = 525, P(2)
    // = 900, P(3) = 1200 and P(4) = 1500. A count outside 1 to 4 picks no row.
    const int row = n == 1 || n == 2 ? 0 : n == 3 ? 1 : n == 4 ? 2 : -1;
    if (row >= 0)
        for (int i = 0; i < 5; ++i) p[static_cast<size_t>(i + 1)] = kColumns[row][i];
    // The loops never leave the positions' table, whatever the count holds.
    LegendContext bounded = ctx;
    // Only the copy is clamped; the caller keeps its own count.
    bounded.priceComponents = std::clamp(n, 0, 4);
    RunTable(Re04(), pp, bounded, std::move(p));
}

// The map holds function addresses, so a table is built only when its name is first painted.
// "Leg_RE_04" has no entry because its table needs the positions from PaintRe04.
const TablesByName& Tables() {
    static const TablesByName t{
        {QStringLiteral("Leg_RE_01"), &Re01}, {QStringLiteral("Leg_RE_AV"), &Re01},
        {QStringLiteral("Leg_RE_02"), &Re02}, {QStringLiteral("Leg_RE_03"), &Re02},
        {QStringLiteral("Leg_RE_2%"), &Re02}, {QStringLiteral("Leg_RE_08"), &Re08},
    };
    return t;
}

}  // namespace RechnungTafeln

namespace families {

// The result is true for "Leg_RE_04" and otherwise whatever RunByName reports. The line height
// plays no part for "Leg_RE_04".
bool Rechnung(LegendCanvas& pp, LegendContext& ctx, qint64 lineHeight) {
    if (ctx.name == QLatin1String("Leg_RE_04")) {
        RechnungTafeln::PaintRe04(pp, ctx);
        return true;
    }
    return RunByName(RechnungTafeln::Tables(), pp, ctx, static_cast<double>(lineHeight));
}

}  // namespace families

}  // namespace zk::legends
