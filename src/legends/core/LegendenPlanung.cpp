// The planning legend: the head of a bar chart with three text columns, a
// frame and a time scale of months (initial letters, years centred over
// their months, grid lines down through the body, heavier at quarters and
// years).
#include <cmath>

#include "legends/core/LegendCanvas.h"
#include "legends/core/LegendContext.h"
#include "legends/core/LegendPainters.h"
#include "legends/core/LegendValue.h"

namespace zk::legends {

namespace PlanungTafeln {

double Bottom(const LegendCanvas& pp) { return pp.RuleBottom(); }

qint64 RoundHalfEven(double v) { return RoundEven(v); }

void Balkenplan(LegendCanvas& pp, LegendContext& ctx) {
    const qint64 h = RoundEven(pp.TextHeight(QStringLiteral("Äg")));
    // Elements 2 to 4 are read as element 1 is: the number their text begins with.
    const qint64 s = RoundEven(NumericValue(ctx.Par(3)));
    const qint64 n = RoundEven(NumericValue(ctx.Par(2)));
    const QString start = TextForm(ctx.Par(1), ctx.decimalSeparator);
    const qint64 w = RoundEven(NumericValue(ctx.Par(4)));
    qint64 m = RoundEven(NumericValue(QVariant(start.left(2))) - 1);
    qint64 year = RoundEven(NumericValue(QVariant(start.right(4))));

    pp.PrintText(10, ctx.Tx(8570), 1);
    pp.PrintText(80, ctx.Tx(45), 1);
    pp.PrintText(410, ctx.Tx(50), 1);
    pp.SetY(0, 4);
    // The frame in a style of its own, not the one the previous page left.
    pp.SetLineStyle(0, 0, 7);
    double y = pp.GetY(4);
    pp.DrawLine(0, y, pp.GetPageWidth(), y, 2);
    for (double x : {0.0, 70.0, 400.0, static_cast<double>(s)}) pp.DrawLine(x, pp.GetY(4), x, Bottom(pp), 2);
    pp.SetLineStyle(0, 0, 7);
    pp.DrawLine(static_cast<double>(s), pp.GetY(4), static_cast<double>(s), Bottom(pp), 2);
    pp.NewLine(1.0);
    y = pp.GetY(4);
    pp.DrawLine(0, y + static_cast<double>(h), pp.GetPageWidth(), y + static_cast<double>(h), 2);
    pp.SetY(pp.GetLegendBottom(), 1);

    static const char* const kLetters[12] = {"J", "F", "M", "A", "M", "J", "J", "A", "S", "O", "N", "D"};
    QString letter;
    qint64 p = s;
    for (qint64 i = 1; i <= n; ++i) {
        ++m;
        if (m > 12) {
            m = 1;
            ++year;
        }
        if (m >= 1 && m <= 12) letter = QString::fromLatin1(kLetters[m - 1]);
        const qint64 x = s + (i - 1) * w;
        const double xd = static_cast<double>(x);
        pp.SetY(static_cast<double>(h), 2);
        pp.PrintText(static_cast<double>(RoundHalfEven(xd + static_cast<double>(w) / 2.0)), letter, 3);
        if (m == 1) {
            pp.SetLineStyle(3, 0, 7);
            pp.DrawLine(xd, 0, xd, Bottom(pp), 2);
            const double c = (xd - static_cast<double>(p)) / 2.0 + static_cast<double>(p);
            if (c > static_cast<double>(s)) {
                pp.SetY(0, 2);
                pp.PrintText(static_cast<double>(RoundHalfEven(c)), QString::number(year - 1), 3);
                pp.SetY(static_cast<double>(h), 2);
            }
            p = x;
        } else if (m == 4 || m == 7 || m == 10) {
            pp.SetLineStyle(3, 0, 3);
            pp.DrawLine(xd, static_cast<double>(h), xd, Bottom(pp), 2);
        } else {
            pp.SetLineStyle(3, 0, 1);
            pp.DrawLine(xd, static_cast<double>(h), xd, Bottom(pp), 2);
        }
    }
    const qint64 e = s + (n < 1 ? 0 : n) * w;
    pp.SetY(0, 2);
    pp.PrintText(
        static_cast<double>(RoundHalfEven(static_cast<double>(e - p) / 2.0 + static_cast<double>(p))),
        QString::number(year), 3);
}

}  // namespace PlanungTafeln

void PaintLegPlanung(LegendCanvas& pp, LegendContext& ctx) {
    if (ctx.name == QLatin1String("Planung_Balkenplan")) PlanungTafeln::Balkenplan(pp, ctx);
    // "Leg_PL" paints nothing.
}

}  // namespace zk::legends
