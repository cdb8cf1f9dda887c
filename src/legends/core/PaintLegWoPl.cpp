// The weekly-plan legend "Leg_WoPl" with its grid of twelve columns at the
// right edge, and the hour post-calculation legends "Leg_StdNaKa" and
// "Leg_StdNaKamBAS".
#include "legends/core/LegendCanvas.h"
#include "legends/core/LegendContext.h"
#include "legends/core/LegendPainters.h"
#include "legends/core/LegendTable.h"

namespace zk::legends {

namespace {

// Width of one grid strip. The 1260 taken from the page width in WoPl is 14 x 90: the "Res" strip,
// twelve columns and the last strip. The fixed offsets 45, 90 and 630 there rest on the same 90,
// so change them together.
constexpr double kGridColumn = 90;

// The page width is read once; the grid's rules run from above the legend
// to below the body.
void WoPl(LegendCanvas& pp, LegendContext& ctx) {
    const double w = pp.GetPageWidth();
    const double d = w - 1260;
    pp.PrintText(8, ctx.Tx(470), 1);
    pp.PrintText(330, ctx.Tx(475), 1);
    pp.PrintText(1190, ctx.Tx(1830), 2);
    pp.PrintText(1200, ctx.Tx(65), 1);
    pp.PrintText(d + 45, QStringLiteral("Res"), 3);
    const QString columns = ctx.Tx(1825);
    // Caption 1825 packs twelve labels of two characters each: i = 1 takes characters 0 and 1, i =
    // 12 takes 22 and 23. A shorter text leaves the last labels short or empty. At width 1900, d
    // is 640 and the labels are centred from 775 to 1765.
    for (int i = 1; i <= 12; ++i) pp.PrintText(d + kGridColumn * i + 45, columns.mid(2 * (i - 1), 2), 3);
    pp.PrintText(w - 80, ctx.Tx(1835), 1);
    pp.MoveDown(30);
    const double top = -(pp.LegendHeight() + 50);
    const double bottom = pp.GetPageHeight() + 50;
    pp.SetPen(1, 0, 1);
    for (int j = 1; j <= 12; ++j) pp.DrawLine(d + kGridColumn * j, top, d + kGridColumn * j, bottom, 4);
    pp.SetPen(1, 0, 3);
    // These rules go over the thin ones with the changed pen: the left edge of the grid, the end
    // of "Res", the middle after six columns (d + 630) and the start of the last strip. At width
    // 1900 they stand at 640, 730, 1270 and 1810.
    for (double x : {d, d + 90, d + 630, w - 90}) pp.DrawLine(x, top, x, bottom, 4);
    pp.DrawLine(0, top, 0, pp.GetPageHeight() + 90, 4);
    pp.DrawLine(w, top, w, pp.GetPageHeight() + 90, 4);
    pp.NewLine(1.0);
}

const LegendTable& StdNaKa() {
    // One table serves both names. The five rows with this condition form a line of their own, and
    // the advance sits on the last of them, so the other name gets no blank line in their place.
    static const Cond bas = Name(QStringLiteral("Leg_StdNaKamBAS"));
    static const LegendTable t{{
        T(X(0), Tx(45), 1),
        T(X(325), Tx(50), 1),
        T(X(1640), Tx(1865), 2),
        T(X(1950), Tx(1870), 2, true),
        T(X(325), Tx(370), 1).If(bas),
        T(X(425), Tx(1875), 1).If(bas),
        T(X(1100), Tx(1880), 2).If(bas),
        T(X(1325), Tx(1100), 2).If(bas),
        T(X(1640), Tx(1885), 2, true).If(bas),
        T(X(650), Tx(1115), 2),
        T(X(1000), Tx(1290), 2),
        T(X(1330), Tx(1890), 2),
        T(X(1640), Tx(1866), 2),
        T(X(1950), Tx(1895), 2),
        T(X(2125), Tx(1900), 2),
        T(X(2300), Tx(1100), 2),
        T(WP(), Tx(1905), 2, true),
    }};
    return t;
}

}  // namespace

void PaintLegWoPl(LegendCanvas& pp, LegendContext& ctx) {
    if (ctx.name == QLatin1String("Leg_WoPl")) {
        WoPl(pp, ctx);
        return;
    }
    // The names must be checked here because most rows of the table carry no condition and would
    // print for any name.
    if (ctx.name == QLatin1String("Leg_StdNaKa") || ctx.name == QLatin1String("Leg_StdNaKamBAS"))
        RunTable(StdNaKa(), pp, ctx);
}

}  // namespace zk::legends
