/*
 * Drives the painters at page events and keeps one failing painter from stopping the rest.
 * LegendPageEnd prepares the text, font and position, offers the name to the caller's own painter,
 * then falls back to the dispatch table. LegendNewPage sets page texts and advances the sheet
 * number in parameter 2, which goes through the context to wherever its parameters live.
 */
#include "legends/core/LegendFrame.h"

#include <exception>

#include "legends/core/LegendCanvas.h"
#include "legends/core/LegendContext.h"
#include "legends/core/LegendDispatch.h"
#include "legends/core/LegendValue.h"

namespace zk::legends {

namespace {

// `step` is taken as it is (no std::function around it): a page end runs
// several, and one that captures three references would be put on the heap.
template <typename Step>
void RunGuarded(const LegendContext& ctx, const Step& step) {
    // What the step drew or set on the canvas before it threw stays.
    try {
        step();
    } catch (const std::exception& e) {
        ctx.Trace(QStringLiteral("Legende %1: %2").arg(ctx.name, QString::fromUtf8(e.what())));
    } catch (...) {
        ctx.Trace(QStringLiteral("Legende %1: unbekannter Fehler").arg(ctx.name));
    }
}

// Parameter 2 counted on by one; a text that is not a number counts as 0.
void CountSheet(LegendContext& ctx) {
    // `v` refers to the very slot SetPar overwrites, so it is read for the last time before that.
    const QVariant& v = ctx.Par(2);
    std::optional<double> n = NumberOf(v);
    if (!n) {
        ctx.Trace(
            QStringLiteral("Legende %1: Blattnummer \"%2\" ist keine Zahl").arg(ctx.name, v.toString()));
        n = 0.0;
    }
    const double next = *n + 1;
    // Whole results are stored as integers and others as doubles: 3 becomes 4, 2.5 becomes 3.5.
    if (next == static_cast<double>(static_cast<qint64>(next)))
        ctx.SetPar(2, QVariant::fromValue(static_cast<qint64>(next)));
    else
        ctx.SetPar(2, next);
}

}  // namespace

void LegendPageEnd(LegendCanvas& pp, LegendContext& ctx, int pageKind, const LegendFrameSteps& steps) {
    if (pageKind != 0) return;
    // Set before any painter runs, since captions may read it.
    ctx.legendText = ctx.Tx(1245);
    pp.SetFont(ctx.printFont, 8, false, false, true);
    pp.SetY(10, 2);
    // Stays false when the own painter throws, so the table's painters then get their turn.
    bool own = false;
    if (steps.ownPainter) RunGuarded(ctx, [&] { own = steps.ownPainter(pp); });
    if (!own) {
        if (const LegendPainters* p = FindLegendPainters(ctx.name)) {
            if (p->first) RunGuarded(ctx, [&] { p->first(pp, ctx); });
            // Guarded separately: the footer prints even when the column legend failed.
            if (p->second) RunGuarded(ctx, [&] { p->second(pp, ctx); });
        }
    }
    // Takes back the underlining switched on above; name, size, bold and italic stay as the
    // painters left them.
    pp.SetFont(std::nullopt, std::nullopt, std::nullopt, std::nullopt, false);
    // Runs whichever painter served the name, and also when none did.
    if (ctx.name.startsWith(QLatin1String("Leg_LV")) && steps.afterLegLV) RunGuarded(ctx, steps.afterLegLV);
}

void LegendNewPage(LegendCanvas& pp, LegendContext& ctx, int pageKind) {
    if (pageKind != 0) return;
    const QString& name = ctx.name;
    if (name == QLatin1String("Leg_K7_Buch")) {
        pp.SetPageText(3, ctx.Tx(90) + QStringLiteral(": ") + QString::number(pp.PageNumber()));
        return;
    }
    const bool ambl = name == QLatin1String("Leg_Ambl01") || name == QLatin1String("Leg_Ambl01P");
    const bool reb = name == QLatin1String("Leg_Ambl01REB");
    if (!ambl && !reb) return;
    if (!GreaterThanEmpty(ctx.Par(3))) return;
    const QString blatt = TextForm(ctx.Par(3), ctx.decimalSeparator);
    // With parameter 3 "A" and parameter 2 at 3 the text is "A.3". A REB sheet whose parameter 3
    // equals text 2790, apart from case and outer blanks, prints without the number.
    if (reb && blatt.trimmed().toUpper() == ctx.Tx(2790).trimmed().toUpper())
        pp.SetPageText(7, blatt);
    else
        pp.SetPageText(7, blatt + QLatin1Char('.') + TextForm(ctx.Par(2), ctx.decimalSeparator));
    // Counted after the text is set, so this page shows the old number; the count also moves on
    // when the number was left out.
    CountSheet(ctx);
}

}  // namespace zk::legends
