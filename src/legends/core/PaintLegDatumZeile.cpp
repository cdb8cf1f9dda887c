// The footer of the measurement-sheet legends: the sheet caption, the box
// with the date line and the two logos, and the project, sheet-page, print
// stamp and version lines under it.
#include <QtMath>

#include <limits>

#include "base/core/DateUtil.h"
#include "base/core/PathSplit.h"
#include "legends/core/LegendCanvas.h"
#include "legends/core/LegendContext.h"
#include "legends/core/LegendPainters.h"
#include "legends/core/LegendValue.h"
#include "printengine/core/PageHeaderFooter.h"

namespace zk::legends {

namespace {

// Paints the footer from top to bottom on the canvas, whose current font and vertical position
// carry over from call to call, so the order of the calls matters. PaintLegDatumZeile sets the
// font, measures a text height from it and places box, dates and logos relative to that height. It
// then closes with one of two endings, chosen by ctx.amblStandFuss, which share the same print
// stamp and version text.
double Nearest(double v) { return static_cast<double>(RoundEven(v)); }

// The sheet's date: the day number of parameter 9; a parameter that is not
// a number gives the empty date, traced.
QString SheetDate(const LegendContext& ctx) {
    const std::optional<double> day = NumberOf(ctx.Par(9));
    if (!day) {
        ctx.Trace(QStringLiteral("Legende %1: Datum (Parameter 9) ist keine Zahl").arg(ctx.name));
        return QString();
    }
    const qint64 n = RoundEven(*day);
    // Checked before the cast, which would otherwise turn a large number into some other day.
    // 3000000000 exceeds the int range and gives ten blanks, while a parameter that is no number
    // gives an empty text.
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        return QString(10, QLatin1Char(' '));
    return BIBModul01::NumToDate(static_cast<int>(n));
}

// A logo name that names a picture: trimmed not empty and not text 2800.
bool NamesLogo(const LegendContext& ctx, const QString& name) {
    const QString t = name.trimmed();
    // Both sides are trimmed, so blanks around either text do not matter; upper and lower case do.
    return !t.isEmpty() && t != ctx.Tx(2800).trimmed();
}

}  // namespace

// The minor version is padded to two digits: 3 and 7 give "3.07", 3 and 12 give "3.12". The caller
// chooses what stands between Tx(95) and the program name.
QString LegendVersionText(const LegendContext& ctx, const QString& between) {
    // The program always shows its title prefix: a blank and the addition follow.
    return ctx.Tx(95) + between + ctx.progName + QLatin1Char(' ') + ctx.Tx(16345) + QLatin1Char(' ') +
           QString::number(ctx.versionMajor) + QLatin1Char('.') +
           QStringLiteral("%1").arg(ctx.versionMinor, 2, 10, QLatin1Char('0')) + QLatin1Char(' ') +
           ctx.titelZusatz;
}

void PaintLegDatumZeile(LegendCanvas& pp, LegendContext& ctx) {
    pp.SetFont(ctx.printFont, 10, false, false, false);
    // Parameter 2 counts as 0 when it is no number, which drops the caption. With 4 in parameter 3
    // and 2 in parameter 2 the caption ends in "4.2".
    if (GreaterThanEmpty(ctx.Par(3)) && NumberOf(ctx.Par(2)).value_or(0) >= 1) {
        pp.SetY(0, 3);
        pp.PrintText(Nearest(pp.GetPageWidth() / 2),
                     ctx.Tx(1235) + QLatin1Char(' ') + TextForm(ctx.Par(3), ctx.decimalSeparator) +
                         QLatin1Char('.') + TextForm(ctx.Par(2), ctx.decimalSeparator),
                     3);
    }
    pp.SetPen(1, 0, 2);
    // Measured in the size 10 font set above; a font change before this line would shift
    // everything below. With h = 40 the box spans 40 to 270, the logos 50 to 210, and the date
    // line starts at 220.
    const double h = Nearest(pp.TextHeight(QStringLiteral("Äg")));
    pp.DrawBox(0, h, pp.GetPageWidth(), h + 230, 3);
    pp.DrawLine(Nearest(pp.GetPageWidth() / 2), h, Nearest(pp.GetPageWidth() / 2), h + 230, 3);
    pp.SetY(h + 180, 3);
    pp.PrintText(20, ctx.Tx(715) + QLatin1Char(' ') + SheetDate(ctx), 1);
    pp.PrintText(500, ctx.Tx(720), 1);
    pp.PrintText(Nearest(pp.GetPageWidth() / 2 + 20),
                 ctx.Tx(710).toLower() + QStringLiteral(" _ _ . _ _ . _ _ _ _"), 1);
    pp.PrintText(1400, ctx.Tx(730), 1);
    // Only a definite True for the value 3 leaves the logos out; any other outcome goes on to test
    // each logo by itself.
    if (EqualsNumber(ctx.Par(10), 3) != Truth::True) {
        if (NamesLogo(ctx, ctx.logoLinks))
            pp.TextInBox(10, h + 10, Nearest(pp.GetPageWidth() / 2 - 10), h + 170, ctx.exePf + ctx.logoLinks,
                         3, 11);
        if (NamesLogo(ctx, ctx.logoRechts))
            pp.TextInBox(Nearest(pp.GetPageWidth() / 2 + 10), h + 10, pp.GetPageWidth() - 10, h + 170,
                         ctx.exePf + ctx.logoRechts, 3, 11);
    }
    const QString version = LegendVersionText(ctx, QStringLiteral(" "));
    // A stamp set in the context wins over a newly made one.
    const QString stempel = ctx.druckStempel ? *ctx.druckStempel : BIBModul01::DruckStempel();
    if (ctx.amblStandFuss) {
        pp.SetFont(ctx.printFont, 10, false, false, false);
        pp.SetY(h + 230, 3);
        pp.PrintText(0, ctx.Tx(10) + QStringLiteral(": ") + ctx.projekt, 1);
        // Page numbers continue from the sheet's first number: with 5 as the first, page 1 shows 5
        // and page 3 shows 7.
        pp.PrintText(pp.GetPageWidth(),
                     ctx.Tx(2280) + QStringLiteral(": ") +
                         QString::number(static_cast<qint64>(ctx.amblNrSeite1) + pp.PageNumber() - 1),
                     2, true);
        pp.DrawHLine(1, 0, 0, 0, 4);
        pp.SetFont(std::nullopt, 6);
        pp.PrintText(0, stempel, 1);
        pp.PrintText(pp.GetPageWidth(), version, 2, true);
        return;
    }
    // The small font must be set before the height is measured, since the line is placed exactly
    // one text height above the footer's end.
    pp.SetFont(std::nullopt, 6);
    pp.SetY(Nearest(pp.FooterHeight() - pp.TextHeight(QStringLiteral("Äg"))), 3);
    pp.PrintText(0, stempel, 1);
    // The project text starts at 275 and is fitted to 650, so it should end by 925, short of the
    // version text set from the right edge.
    if (ctx.drPrj)
        pp.PrintText(
            275, pp.FitText(ctx.Tx(85) + QStringLiteral(": ") + BIBModul01::PfadKuerzen(ctx.projekt), 650),
            1);
    pp.PrintText(pp.GetPageWidth(), version, 2, true);
}

}  // namespace zk::legends
