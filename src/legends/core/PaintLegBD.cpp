// The BD legends "Leg_BD01" to "Leg_BD08": six lists sharing a first line
// and most of their second, a three-line overview and a list that ends
// with the list printer's free text.
#include "legends/core/LegendCanvas.h"
#include "legends/core/LegendContext.h"
#include "legends/core/LegendPainters.h"
#include "legends/core/LegendTable.h"

namespace zk::legends {

namespace {

// Finds the legend's name in a static map and runs the table stored there. Six names share this
// one table, whose rows test the name to choose the last columns; "Leg_BD07" and "Leg_BD08" have
// tables without conditions. Each table is built once, on first use, so differences between paints
// come only from conditions and from Freitext().
const LegendTable& Bd01To06() {
    // Decides the last two columns of the second line. "Leg_BD01" gets Tx(1290) and Tx(1085);
    // "Leg_BD04" gets Tx(1115) and then Tx(8580) from its own row.
    static const Cond bd01 = Name(QStringLiteral("Leg_BD01"));
    static const LegendTable t{{
        T(X(0), Tx(45), 1),
        T(X(300), Tx(50), 1),
        T(WP(), Tx(65), 2, true),
        T(X(300), Tx(8595), 1),
        T(X(500), Tx(8600), 1),
        T(X(1050), Tx(445), 1),
        T(X(1250), Tx(390), 1),
        T(X(1550), Tx(1290), 2).If(bd01),
        T(WP(), Tx(1085), 2).If(bd01),
        T(X(1550), Tx(1115), 2).If(!bd01),
        T(WP(), Tx(80), 2).If(Name(QStringLiteral("Leg_BD02"))),
        T(WP(), Tx(8575), 2).If(Name(QStringLiteral("Leg_BD03"))),
        T(WP(), Tx(8580), 2).If(Name(QStringLiteral("Leg_BD04"))),
        T(WP(), Tx(8585), 2).If(Name(QStringLiteral("Leg_BD05"))),
        T(WP(), Tx(8590), 2).If(Name(QStringLiteral("Leg_BD06"))),
    }};
    return t;
}

// Rows run from left to right and then down, two to a source line, so the source layout does not
// show the printed lines. A line ends at a row whose last argument is true: after X(2300) with
// Tx(8580) the positions start again at X(300).
const LegendTable& Bd07() {
    static const LegendTable t{{
        T(X(0), Tx(45), 1),       T(X(300), Tx(50), 1),
        T(WP(), Tx(65), 2, true), T(X(100), Tx(8595), 1),
        T(X(300), Tx(8600), 1),   T(X(1450), Tx(1115), 2),
        T(X(1475), Tx(65), 1),    T(X(1800), Tx(1090), 2),
        T(X(2050), Tx(8605), 2),  T(X(2300), Tx(8580), 2, true),
        T(X(300), Tx(390), 1),    T(X(550), Tx(8430), 2),
        T(X(575), Tx(445), 1),    T(X(750), Tx(3385), 1),
        T(X(950), Tx(4390), 1),   T(X(1250), Tx(8610), 2),
        T(X(1450), Tx(1290), 2),  T(X(1475), Tx(65), 1),
        T(X(1800), Tx(1085), 2),  T(X(2050), Tx(8575), 2),
        T(X(2300), Tx(8585), 2),  T(X(2548), Tx(8590), 2, true),
    }};
    return t;
}

// Freitext() stands at WP(), where the shared table has its fixed captions. It is an expression
// and not a finished text, because this table outlives the single paint.
const LegendTable& Bd08() {
    static const LegendTable t{{
        T(X(0), Tx(45), 1),
        T(X(250), Tx(50), 1),
        T(WP(), Tx(65), 2, true),
        T(X(250), Tx(8595), 1),
        T(X(500), Tx(8600), 1),
        T(X(1150), Tx(8430), 2),
        T(X(1200), Tx(445), 1),
        T(X(1400), Tx(390), 1),
        T(WP(), Freitext(), 2),
    }};
    return t;
}

}  // namespace

void PaintLegBD(LegendCanvas& pp, LegendContext& ctx) {
    // A further name for the shared table needs an entry here and also its own row at WP() there;
    // with the entry alone its second line would end at Tx(1115).
    static const TablesByName t{
        {QStringLiteral("Leg_BD01"), &Bd01To06}, {QStringLiteral("Leg_BD02"), &Bd01To06},
        {QStringLiteral("Leg_BD03"), &Bd01To06}, {QStringLiteral("Leg_BD04"), &Bd01To06},
        {QStringLiteral("Leg_BD05"), &Bd01To06}, {QStringLiteral("Leg_BD06"), &Bd01To06},
        {QStringLiteral("Leg_BD07"), &Bd07},     {QStringLiteral("Leg_BD08"), &Bd08},
    };
    RunByName(t, pp, ctx);
}

}  // namespace zk::legends
