// The measurement-sheet, sum-sheet and measurement-list legends, and the
// entry of their painter Leg_AR_RE, which also serves the invoice,
// cost-list, quantity-comparison and exchange legends.
#include <QHash>

#include "legends/core/LegendCanvas.h"
#include "legends/core/LegendContext.h"
#include "legends/core/LegendPainters.h"
#include "legends/core/LegendTable.h"

namespace zk::legends {

namespace MessblattTafeln {

// Supplies the measurement and sum-sheet headings and holds the painter that several legend
// families share. The painter offers the legend to one family after the other until one accepts it
// by name. Most headings here are plain row tables run by name; the sum sheet is put together from
// two tables, the second chosen by the value of parameter 1. Where a caption's fourth argument is
// true, the rows after it belong to the next line.
const LegendTable& Ambl01() {
    static const LegendTable t{{
        T(X(0), Tx(45)),
        T(X(330), Tx(50), 1, true),
        T(X(150), Tx(1590)),
        T(X(1720), Tx(880), 2),
        T(WP(), Tx(65), 2),
    }};
    return t;
}

// Parameter 10 picks the last two columns: texts 80 and 500 for 2, the 1595/65 pair and text 1645
// for 3. Both sets use the same positions, so their conditions must stay exclusive. For any other
// value the line ends with text 65.
const LegendTable& Ambl01P() {
    static const LegendTable t{{
        T(X(0), Tx(45)),
        T(X(330), Tx(50), 1, true),
        T(X(0), Tx(1590)),
        T(X(1210), Tx(880), 2),
        T(WM(520), Tx(65), 2),
        T(WM(280), Tx(80), 2).If(ParEq(10, 2)),
        T(WP(), Tx(500), 2).If(ParEq(10, 2)),
        T(WM(280), Tx(1595) + "/" + Tx(65), 2).If(ParEq(10, 3)),
        T(WP(), Tx(1645), 2).If(ParEq(10, 3)),
    }};
    return t;
}

const LegendTable& Ambl01REB() {
    static const LegendTable t{{
        T(X(0), Tx(45)),
        T(X(330), Tx(50), 1, true),
        T(X(20), Tx(7280)),
        T(X(180), Tx(8525)),
        T(X(220), Tx(8530)),
        T(X(480), Tx(7285), 2),
        T(X(500), Tx(8535)),
        T(X(580), Tx(1590)),
        T(X(1720), Tx(880), 2),
        T(WP(), Tx(65), 2),
    }};
    return t;
}

// The first line of "Leg_Ambl02" and "Leg_Ambl04".
std::vector<Row> Ambl02Line1() {
    // The last caption advances, so whatever Ambl02 and Ambl04 join behind these rows starts on
    // the second line without a line feed of its own.
    return {
        T(X(0), Tx(1020)),      T(X(330), Tx(695)),      T(X(1100), Tx(700)),
        T(X(1300), Tx(705), 2), T(X(1400), Tx(1040), 2), T(WP(), Tx(1600), 2, true),
    };
}

// The second line has two arrangements under opposite layout conditions. Texts 1605 and 42 are
// common to both; text 1610 moves from 400 to 1100 when text 50 takes its place.
const LegendTable& Ambl02() {
    static const LegendTable t{Concat({Ambl02Line1(),
                                       {
                                           T(X(0), Tx(1605)),
                                           T(X(100), Tx(42)),
                                           T(X(400), Tx(1610)).If(LayoutZero()),
                                           T(X(1680), Tx(60), 2).If(LayoutZero()),
                                           T(X(1700), Tx(65)).If(LayoutZero()),
                                           T(X(400), Tx(50)).If(!LayoutZero()),
                                           T(X(1100), Tx(1610)).If(!LayoutZero()),
                                           T(WM(120), Tx(60), 2).If(!LayoutZero()),
                                           T(WM(100), Tx(65)).If(!LayoutZero()),
                                       }})};
    return t;
}

const LegendTable& Ambl02Z() {
    static const LegendTable t{{
        T(X(0), Tx(42)),
        T(X(300), Tx(50)),
        T(WM(300), Tx(80), 2).If(ParTrue(1)),
        T(WP(), Tx(500), 2).If(ParTrue(1)),
    }};
    return t;
}

// "Leg_Ambl03" gives texts 80 and 500 no column: they are left out there.
const LegendTable& Ambl03() {
    // The table serves two legend names. plain is the narrow form; f and o split the Q form by
    // parameter 1, with text 880 ending at 2460 when it is false and at 2000 otherwise. The room
    // gained in the second case takes texts 80 and 500, which also require the parameter to be
    // true.
    static const Cond q = Name(QStringLiteral("Leg_Ambl03Q"));
    static const Cond plain = Name(QStringLiteral("Leg_Ambl03"));
    static const Cond f = q && ParFalse(1);
    static const Cond o = q && !ParFalse(1);
    static const LegendTable t{{
        T(X(0), Tx(45)),
        T(X(300), Tx(50)).If(q),
        T(X(300), Tx(1590)).If(plain),
        T(X(1000), Tx(1590)).If(f),
        T(X(850), Tx(1590)).If(o),
        T(X(1700), Tx(880), 2).If(plain),
        T(X(2460), Tx(880), 2).If(f),
        T(X(2000), Tx(880), 2).If(o),
        T(WP(), Tx(65), 2).If(plain || f),
        T(X(2090), Tx(65), 2).If(o),
        T(X(2300), Tx(80), 2).If(o && ParTrue(1)),
        T(WP(), Tx(500), 2).If(o && ParTrue(1)),
    }};
    return t;
}

const LegendTable& Ambl04() {
    static const LegendTable t{Concat({Ambl02Line1(),
                                       {
                                           T(X(0), Tx(1606)),
                                           T(X(70), Tx(42)),
                                           T(X(330), Tx(1610)),
                                           T(X(1700), Tx(60), 2),
                                           T(WP(), Tx(65), 2),
                                       }})};
    return t;
}

const LegendTable& AmblV1() {
    static const LegendTable t{{
        T(X(0), Tx(1760)),
        T(X(150), Tx(695)),
        T(X(880), Tx(701)),
        T(X(980), Tx(705)),
        T(X(1080), Tx(1040)),
        T(X(1180), Tx(1045)),
        T(X(1280), Tx(1050)),
        T(X(1380), Tx(1055)),
        T(X(1480), Tx(1060)),
        T(X(1580), Tx(1070)),
        T(X(1620), Tx(180)),
    }};
    return t;
}

const LegendTable& AmblV1_1() {
    static const LegendTable t{{
        T(X(0), Tx(1760)),
        T(X(150), Tx(695)),
        T(X(650), Tx(701)),
        T(X(750), Tx(705)),
        T(X(850), Tx(1040)),
        T(X(950), Tx(1070)),
        T(X(1000), Tx(180)),
        T(WM(440), Tx(115), 2),
        T(WM(220), Tx(10705), 2),
        T(WP(), Tx(1725), 2),
    }};
    return t;
}

const LegendTable& AmblV2() {
    static const LegendTable t{{
        T(X(200), Tx(1020)),
        T(X(350), Tx(695)),
    }};
    return t;
}

// "Leg_SuBl01": line 1, then line 2 in the fixed layout or, for parameter 1
// from 1 to 7, in the column order it gives (positions a, b, c of texts
// 1040, 705 and 700).
const LegendTable& SuBl01Line1() {
    // The last row already belongs to the second line. It prints only for parameter 1 equal to 0,
    // which leads to the fixed layout, whose first caption starts at 125 and leaves the place at 0
    // free.
    static const LegendTable t{{
        T(X(0), Tx(45)),
        T(X(325), Tx(50)),
        T(X(1350), Tx(80), 2).If(ParTrue(4)),
        T(X(1430), " / " + Tx(65), 2).If(ParTrue(4)),
        T(X(1720), Tx(1115), 2).If(ParTrue(2)),
        T(WP(), Tx(65), 2).If(ParTrue(2)),
        T(WP(), Tx(65), 2).If(ParFalse(4) && ParFalse(2)),
        NL(1.0),
        T(X(0), Tx(1605)).If(ParEq(1, 0) && ParTrue(5)),
    }};
    return t;
}

const LegendTable& SuBl01Fixed() {
    static const LegendTable t{{
        T(X(125), Tx(1020)),
        T(X(325), Tx(695)),
        T(X(900), Tx(700)),
        T(X(1050), Tx(1040)),
        T(X(1125), Tx(705)),
        T(X(1200), Tx(1615)),
        T(X(1400), Tx(710), 3),
        T(X(1700), Tx(880), 2),
        T(WP(), Tx(65), 2, true),
        MD(50),
        Underline(false),
    }};
    return t;
}

// The first three captions take their positions from the list passed to RunTable, so this table
// cannot be run without three values. Parameter 1 also chooses the caption near 1700: text 1040
// with 115 for 1 and 2, 705 for 3 and 4, 701 for 5 and 6, and 115 alone for 7.
const LegendTable& SuBl01Columns() {
    static const Cond r12 = ParEq(1, 1) || ParEq(1, 2);
    static const Cond r34 = ParEq(1, 3) || ParEq(1, 4);
    static const Cond r56 = ParEq(1, 5) || ParEq(1, 6);
    static const LegendTable t{{
        T(NP(0), Tx(1040)),
        T(NP(1), Tx(705)),
        T(NP(2), Tx(700)),
        T(X(300), Tx(1020)),
        T(X(500), Tx(695)),
        T(X(1350), Tx(1021), 2),
        T(X(1430), Tx(65), 2),
        T(X(1720), Tx(1040) + "-" + Tx(115), 2).If(r12 && ParFalse(3)),
        T(X(1700), Tx(500), 2).If(r12 && !ParFalse(3)),
        T(X(1700), Tx(705) + "-" + Tx(115), 2).If(r34),
        T(X(1700), Tx(701) + "-" + Tx(115), 2).If(r56),
        T(X(1700), Tx(115), 2).If(ParEq(1, 7)),
        T(WP(), Tx(65), 2, true).If(ParFalse(3)),
        MD(50),
        Underline(false),
    }};
    return t;
}

void SuBl01(LegendCanvas& pp, LegendContext& ctx) {
    RunTable(SuBl01Line1(), pp, ctx);
    // Row k - 1 belongs to parameter value k and holds the positions of texts 1040, 705 and 700 in
    // that order. Value 2 gives 0, 200 and 80, so text 700 stands between the other two. Rows 6
    // and 7 are equal on purpose of position only; their captions near 1700 differ.
    static const double kColumns[7][3] = {{0, 80, 160},  {0, 200, 80},  {200, 0, 80}, {80, 0, 200},
                                          {120, 200, 0}, {200, 120, 0}, {200, 120, 0}};
    // Parameter 1 without a truth value against a number chooses neither layout.
    const QVariant& v = ctx.Par(1);
    const std::optional<double> n = NumberOf(v);
    // The first line is already printed at this point, so a null or non-numeric parameter leaves a
    // legend of that line alone. Null is passed over silently; a text is traced.
    if (IsNull(v) || IsNonNumericText(v)) {
        if (!IsNull(v))
            ctx.Trace(
                QStringLiteral("Legende %1: Parameter 1 \"%2\" ist keine Zahl").arg(ctx.name, v.toString()));
        return;
    }
    for (int k = 1; k <= 7; ++k) {
        // The comparison is exact: 2.5 matches no k and, like 0 or 8, ends in the fixed layout
        // after the loop.
        if (n && *n == k) {
            const double* c = kColumns[k - 1];
            RunTable(SuBl01Columns(), pp, ctx, {c[0], c[1], c[2]});
            return;
        }
    }
    RunTable(SuBl01Fixed(), pp, ctx);
}

const TablesByName& Tables() {
    static const TablesByName t{
        {QStringLiteral("Leg_Ambl01"), &Ambl01},       {QStringLiteral("Leg_Ambl01P"), &Ambl01P},
        {QStringLiteral("Leg_Ambl01REB"), &Ambl01REB}, {QStringLiteral("Leg_Ambl02"), &Ambl02},
        {QStringLiteral("Leg_Ambl02Z"), &Ambl02Z},     {QStringLiteral("Leg_Ambl03"), &Ambl03},
        {QStringLiteral("Leg_Ambl03Q"), &Ambl03},      {QStringLiteral("Leg_Ambl04"), &Ambl04},
        {QStringLiteral("Leg_AMBL_V1"), &AmblV1},      {QStringLiteral("Leg_AMBL_V1_1"), &AmblV1_1},
        {QStringLiteral("Leg_AMBL_V2"), &AmblV2},
    };
    return t;
}

}  // namespace MessblattTafeln

namespace families {

bool Messblatt(LegendCanvas& pp, LegendContext& ctx, qint64) {
    // SuBl01 needs the parameter check and a second table, which the name map cannot express, so
    // it is handled first.
    if (ctx.name == QLatin1String("Leg_SuBl01")) {
        MessblattTafeln::SuBl01(pp, ctx);
        return true;
    }
    return RunByName(MessblattTafeln::Tables(), pp, ctx);
}

}  // namespace families

void Leg_AR_RE(LegendCanvas& pp, LegendContext& ctx) {
    // Measured once on a text with an umlaut and a descender, so the height covers both extremes
    // of a line.
    const qint64 h = RoundEven(pp.TextHeight(QStringLiteral("Äg")));
    // The order decides: the first family to return true ends the search, and the later ones are
    // not asked. The braced list only compiles while all five functions share one signature. If
    // none accepts the name, nothing further is done.
    for (auto* family : {&families::Messblatt, &families::Rechnung, &families::Kostenliste,
                         &families::Mengenvergleich, &families::Austausch})
        if (family(pp, ctx, h)) return;
}

}  // namespace zk::legends
