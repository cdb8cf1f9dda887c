// The price-comparison legends: the comparison lists with their variable
// caption columns (layouts A and B) or price-component columns (layout C),
// the protocol lists and the deviation analysis.
#include <QHash>

#include "legends/core/LegendCanvas.h"
#include "legends/core/LegendContext.h"
#include "legends/core/LegendPainters.h"
#include "legends/core/LegendTable.h"

namespace zk::legends {

namespace PreisvergleichTafeln {

// Paints the headings of the price comparisons. Two legend names go through a switch on the print
// type in the context, which leads to caption columns beside the head lines, caption columns below
// them, or price-component columns; the other names run fixed row tables. The column block depends
// on its caller for the starting height, and it works with absolute vertical positions, so callers
// must read the position at the right moment.
constexpr int kMaxColumns = 99;

const LegendTable& Prot() {
    static const LegendTable t{{
        T(X(0), Tx(45)),
        T(X(300), Tx(50)),
        T(X(1400), Tx(60), 2),
        T(X(1415), Tx(65)),
        T(X(1500), Tx(1250)),
        NL(1.0),
        T(X(360), PriceName(1), 2),
        T(X(640), PriceName(2), 2),
        T(X(920), PriceName(3), 2),
        T(X(1200), PriceName(4), 2),
        T(X(1500), Tx(80), 2),
        T(WP(), Tx(1330), 2),
    }};
    return t;
}

const LegendTable& ProtZus() {
    static const LegendTable t{{
        T(X(0), Tx(1735)),
        T(X(70), Tx(470)),
        T(X(220), Tx(475)),
        T(X(1000), Tx(1740), 2),
        T(X(1300), Tx(1745), 2),
        T(X(1600), Tx(1750), 2),
    }};
    return t;
}

// The line feed between the two optional groups needs both parameters to be 1. If only parameter 2
// is 1, texts 3020 and 3026 move up into the line the first group would have used, beside text
// 3015.
const LegendTable& AbwAnaly() {
    static const LegendTable t{{
        T(X(0), Tx(45)),
        T(X(330), Tx(50)),
        T(X(1400), Tx(60), 2),
        T(X(1415), Tx(65)),
        T(X(1580), LegText()),
        NL(1.0),
        T(X(500), Tx(3015), 2),
        T(X(1000), Tx(1715), 2).If(ParEq(1, 1)),
        T(WP(), Tx(97401), 2).If(ParEq(1, 1)),
        NL(1.0).If(ParEq(1, 1) && ParEq(2, 1)),
        T(X(1000), Tx(3020), 2).If(ParEq(2, 1)),
        T(WP(), Tx(3026), 2).If(ParEq(2, 1)),
    }};
    return t;
}

// The head line of layouts B and C of "Leg_PV".
const LegendTable& HeadBC() {
    static const LegendTable t{{
        T(X(0), Tx(45)),
        T(X(250), Tx(50)),
        T(X(1300), Tx(60), 2).If(Name(QStringLiteral("Leg_PV"))),
        T(X(1350), Tx(65)).If(Name(QStringLiteral("Leg_PV"))),
        T(X(1420), Tx(1251)).If(Name(QStringLiteral("Leg_PV"))),
    }};
    return t;
}

// Only a definite true passes; any other outcome of the comparison counts as not true.
bool IsTrue(const LegendContext& ctx, int i) { return EqualsTrue(ctx.Par(i)) == Truth::True; }

QString Text(const LegendContext& ctx, int n) { return ctx.Tx(n); }

// Step 5: the caption columns from y1 on; y3 the third row.
void ColumnBlock(LegendCanvas& pp, LegendContext& ctx, qint64 y1, qint64 h) {
    const bool pv = ctx.name == QLatin1String("Leg_PV");
    int columns = ctx.pvSpaltenAnzahl;
    if (columns > kMaxColumns) {
        ctx.Trace(QStringLiteral("Legende %1: %2 Spalten, gedruckt werden %3")
                      .arg(ctx.name)
                      .arg(columns)
                      .arg(kMaxColumns));
        columns = kMaxColumns;
    }
    // With y1 = 100 and h = 40 this gives 180. For Leg_PV each column replaces it with the
    // position actually reached after two captions, so the row captions below line up with the
    // printed third row.
    qint64 y3 = y1 + 2 * h;  // without columns: where the third column row would be
    for (int i = 1; i <= columns; ++i) {
        // Captions end 10 short of the column's right edge. With a start of 800 and a width of 220
        // the first ends at 1010 and the second at 1230.
        const qint64 x = ctx.pvSpaltenStartX + static_cast<qint64>(i) * ctx.pvSpaltenBreite - 10;
        // Each caption below moves on a line, so every column has to return to y1 first.
        pp.SetY(static_cast<double>(y1), 4);
        pp.SetX(static_cast<double>(x));
        // Trailing blanks are cut before fitting and printing; in right-aligned text they would
        // push the visible end away from the column edge.
        QString caption = ctx.PvSpaltenText(i);
        while (caption.endsWith(QLatin1Char(' '))) caption.chop(1);
        if (ctx.pvDruckArt == 2) caption = pp.FitText(caption, 210);
        if (ctx.pvDruckArt == 3) caption = pp.FitText(caption, 190);
        pp.PrintText(static_cast<double>(x), caption, 2, true);
        if (pv) {
            pp.PrintText(static_cast<double>(x), Text(ctx, 1325), 2, true);
            y3 = static_cast<qint64>(pp.GetY(4));
            pp.PrintText(static_cast<double>(x), Text(ctx, 1935), 2, true);
        }
    }
    if (pv) {
        if (IsTrue(ctx, 3)) {
            pp.SetY(static_cast<double>(y3), 4);
            if (ctx.pvDruckArt == 0) pp.PrintText(450, Text(ctx, 480), 2);
            if (ctx.pvDruckArt == 1) pp.PrintText(320, Text(ctx, 480), 2);
        }
        if (ctx.pvDruckArt != 2 && ctx.pvDruckArt != 3 && IsTrue(ctx, 2)) {
            pp.SetY(static_cast<double>(y3), 4);
            pp.PrintText(800, Text(ctx, 1940), 2);
        }
    }
    pp.MoveDown(50);
}

// Step 6: the price-component columns.
void LayoutC(LegendCanvas& pp, LegendContext& ctx) {
    const bool pv = ctx.name == QLatin1String("Leg_PV");
    if (pv) {
        RunTable(HeadBC(), pp, ctx);
        if (IsTrue(ctx, 1)) pp.PrintText(pp.GetPageWidth(), Text(ctx, 1715), 2);
        pp.NewLine(1.0);
    }
    // One row for three components, one for four and one for every other count. The first four
    // entries are the ends of the component names, where 0 means no column; the fifth places text
    // 1325. With three components the names end at 525, 775 and 1025 and the fourth is skipped.
    static const qint64 kX[3][5] = {
        {525, 775, 1025, 0, 1275}, {500, 700, 900, 1100, 1300}, {775, 1025, 0, 0, 1275}};
    const qint64* x = kX[ctx.priceComponents == 3 ? 0 : ctx.priceComponents == 4 ? 1 : 2];
    pp.PrintText(0, Text(ctx, 370), 1);
    pp.PrintText(50, Text(ctx, 1720), 1);
    for (int i = 1; i <= 4; ++i)
        if (x[i - 1] > 0) pp.PrintText(static_cast<double>(x[i - 1]), ctx.PriceComponentName(i), 2);
    if (pv) pp.PrintText(static_cast<double>(x[4]), Text(ctx, 1325), 2);
    pp.PrintText(1525, Text(ctx, 1345), 2);
    pp.PrintText(1675, Text(ctx, 1725), 2);
    pp.PrintText(pp.GetPageWidth(), Text(ctx, 1730), 2, true);
    pp.MoveDown(20);
}

void Comparison(LegendCanvas& pp, LegendContext& ctx) {
    const bool pv = ctx.name == QLatin1String("Leg_PV");
    const qint64 h = RoundEven(pp.TextHeight(QStringLiteral("gÄ")));
    // Print types 0 and 1 need the height from before any caption is printed, because their
    // columns start level with the first head line.
    qint64 y1 = static_cast<qint64>(pp.GetY(4));
    switch (ctx.pvDruckArt) {
        case 0:
        case 1:
            pp.PrintText(0, Text(ctx, 45), 1);
            pp.PrintText(250, Text(ctx, 50), 1);
            if (pv) {
                // The second head line is placed by height and not by a line feed, one text height
                // below y1.
                pp.SetY(static_cast<double>(y1 + h), 4);
                pp.PrintText(380, Text(ctx, 60), 2);
                pp.PrintText(400, Text(ctx, 65), 1);
                pp.PrintText(480, Text(ctx, 1251), 1);
                if (IsTrue(ctx, 1)) pp.PrintText(800, Text(ctx, 1715), 2);
            }
            ColumnBlock(pp, ctx, y1, h);
            break;
        case 2:
        case 3:
            // The table limits its last three captions to Leg_PV, so Leg_PVZus gets just texts 45
            // and 50 here.
            RunTable(HeadBC(), pp, ctx);
            if (pv && IsTrue(ctx, 1)) pp.PrintText(pp.GetPageWidth(), Text(ctx, 1715), 2, true);
            pp.NewLine(1.0);
            // Read again after the line feed so that these columns start below the head line, not
            // beside it.
            y1 = static_cast<qint64>(pp.GetY(4));
            ColumnBlock(pp, ctx, y1, h);
            break;
        case 4: LayoutC(pp, ctx); break;
        // An unknown print type paints nothing.
        default: break;
    }
}

}  // namespace PreisvergleichTafeln

void PaintLegPV(LegendCanvas& pp, LegendContext& ctx) {
    namespace P = PreisvergleichTafeln;
    // Both names share one routine, which leaves out the additional captions when the name is
    // Leg_PVZus.
    if (ctx.name == QLatin1String("Leg_PV") || ctx.name == QLatin1String("Leg_PVZus")) {
        P::Comparison(pp, ctx);
        return;
    }
    static const TablesByName t{
        {QStringLiteral("Leg_PV_PROT"), &P::Prot},
        {QStringLiteral("Leg_PV_PROTZUS"), &P::ProtZus},
        {QStringLiteral("Leg_PV_AbwAnaly"), &P::AbwAnaly},
    };
    RunByName(t, pp, ctx);
}

}  // namespace zk::legends
