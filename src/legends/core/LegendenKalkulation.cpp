// The costing legends: cost and price lists, the ABC analyses and the
// joint-venture cost list with one ruled column per partner firm.
#include "legends/core/LegendCanvas.h"
#include "legends/core/LegendContext.h"
#include "legends/core/LegendPainters.h"
#include "legends/core/LegendTable.h"

namespace zk::legends {

namespace KalkulationTafeln {

// Paints the headings of the costing lists, most of them from fixed row tables picked by legend
// name. The joint-venture legend is drawn by direct canvas calls instead, because the number of
// its columns and their width come from the context's parameters. That path also writes to the
// context: it replaces the partner names with versions cut to the column width, so painting it has
// an effect beyond the page.
constexpr int kMaxPartners = 10;

const LegendTable& WkKo() {
    // The two conditions are opposites, so the columns left of the last one come in one of two
    // arrangements: a single 485/65 caption at 1520, or three captions placed with WM.
    static const Cond f = ParFalse(1);
    static const Cond nf = !ParFalse(1);
    static const LegendTable t{{
        T(X(0), Tx(1350)),
        T(X(300), Tx(1355)),
        T(X(1220), Tx(60), 2),
        T(X(1230), Tx(65)),
        T(X(1520), Tx(485) + "/" + Tx(65), 2).If(f),
        T(WM(900), Tx(480) + "/" + Tx(65), 2).If(nf),
        T(WM(600), Tx(485) + "/" + Tx(65), 2).If(nf),
        T(WM(300), Tx(1565), 2).If(nf),
        T(WP(), Tx(1570), 2),
    }};
    return t;
}

const LegendTable& WkGr() {
    static const LegendTable t{{
        T(X(0), Tx(1555)),
        T(X(300), Tx(1560)),
        NL(1.0),
        T(X(0), Tx(1350)),
        T(X(300), Tx(1355)),
        NL(1.0),
        T(X(600), Tx(60), 2),
        T(X(610), Tx(65)),
        T(X(970), Tx(480) + "/" + Tx(65), 2),
        T(X(1250), Tx(485) + "/" + Tx(65), 2),
        T(X(1520), Tx(1565), 2),
        T(WP(), Tx(1570), 2),
    }};
    return t;
}

const LegendTable& WkGrZuSt() {
    static const LegendTable t{{
        T(X(0), Tx(1555)),
        T(X(130), Tx(1560)),
        T(X(1200), Tx(485), 2),
        T(X(1500), Tx(1575) + " %", 2),
    }};
    return t;
}

// Five legend names share this table. The three conditional rows all end at 1380 and their name
// lists do not overlap, so just one of them prints for each of the five.
const LegendTable& Abc() {
    static const LegendTable t{{
        T(X(0), Tx(470)),
        T(X(270), Tx(475)),
        T(X(1090), Tx(60), 2),
        T(X(1100), Tx(65)),
        T(X(1380), Tx(480) + " " + Tx(495), 2).If(NameIn({"Leg_ABC_BM_Kosten", "Leg_ABC_LV_Kosten"})),
        T(X(1380), Tx(485) + " " + Tx(495), 2).If(NameIn({"Leg_ABC_BM_Preis", "Leg_ABC_LV_Preis"})),
        T(X(1380), Tx(490) + " " + Tx(495), 2).If(Name(QStringLiteral("Leg_ABC_LV_Stunden"))),
        T(X(1600), Tx(500), 2),
        T(X(1700), Tx(505), 2),
        T(WP(), Tx(510), 2),
    }};
    return t;
}

// A parameter as a whole number; a text that is not one counts as 0, traced.
qint64 Whole(const LegendContext& ctx, int i) {
    const std::optional<double> v = NumberOf(ctx.Par(i));
    if (!v) {
        ctx.Trace(QStringLiteral("Legende %1: Parameter %2 ist keine Zahl").arg(ctx.name).arg(i));
        return 0;
    }
    return RoundEven(*v);
}

void Arge(LegendCanvas& pp, LegendContext& ctx) {
    const bool p8False = EqualsFalse(ctx.Par(8)) == Truth::True;
    // Count, position and the flag from parameter 8 are copied to locals before the loop below,
    // which overwrites parameters 1 to n. From seven partners on, that range includes parameter 7
    // itself.
    qint64 n = Whole(ctx, 7);
    const qint64 p = Whole(ctx, 10);
    const double pd = static_cast<double>(p);
    pp.PrintText(10, ctx.Tx(42), 1);
    pp.PrintText(240, ctx.Tx(50), 1);
    pp.PrintText(pd - 275, ctx.Tx(1115), 2);
    pp.PrintText(pd - 265, ctx.Tx(65), 1);
    if (p8False) pp.PrintText(pd - 10, ctx.Tx(490) + QLatin1Char('/') + ctx.Tx(65), 2);
    // The trace comes before the cap so that it still reports the requested number.
    if (n > kMaxPartners) {
        ctx.Trace(QStringLiteral("Legende %1: %2 Partner, gedruckt werden %3")
                      .arg(ctx.name)
                      .arg(n)
                      .arg(kMaxPartners));
        n = kMaxPartners;
    }
    pp.SetLineStyle(1, 0, 1);
    if (n > 0) {
        // The space right of p is shared equally, and the test for n above 0 keeps the division
        // valid. With a page width of 2000, p = 1200 and n = 4, w is 200: the rules stand at 1200,
        // 1400, 1600 and 1800, and each name is fitted to 185.
        const qint64 w = RoundEven((pp.GetPageWidth() - pd) / static_cast<double>(n));
        for (qint64 i = 1; i <= n; ++i) {
            const double x = static_cast<double>(p + (i - 1) * w);
            pp.DrawLine(x, 0, x, pp.RuleBottom(), 2);
            const int k = static_cast<int>(i);
            if (!HasTextForm(ctx.Par(k)))
                ctx.Trace(QStringLiteral("Legende %1: Parameter %2 hat keinen Text").arg(ctx.name).arg(k));
            // The fitted names go back into the parameters: the list printer finds them there.
            const QString fitted =
                pp.FitText(TextForm(ctx.Par(k), ctx.decimalSeparator), static_cast<double>(w - 15));
            ctx.SetPar(k, fitted);
            pp.PrintText(x + 8, fitted, 1);
        }
    }
    // The partner rules above used another style, so the frame needs its own set first. Its side
    // lines run 40 further down than those rules.
    pp.SetLineStyle(1, 0, 2);
    pp.DrawLine(0, 0, pp.GetPageWidth(), 0, 2);
    pp.DrawLine(0, 0, 0, pp.RuleBottom() + 40, 2);
    pp.DrawLine(pp.GetPageWidth(), 0, pp.GetPageWidth(), pp.RuleBottom() + 40, 2);
    pp.NewLine(1.0);
    pp.PrintText(80, ctx.Tx(1625), 2);
    const int components = ctx.priceComponents;
    // Captions end 225 apart, the first at 300. The caption after the loop takes the next place:
    // with four components these end at 300 to 975 and text 80 at 1200; with none, text 80 moves
    // to 300.
    for (int i = 1; i <= components; ++i) pp.PrintText(75 + 225.0 * i, ctx.PriceComponentName(i), 2);
    pp.PrintText(75 + 225.0 * (components + 1), ctx.Tx(80), 2);
    pp.PrintText(pd - 200, ctx.Tx(75), 2);
    if (p8False) pp.PrintText(pd - 10, ctx.Tx(1302), 2);
}

}  // namespace KalkulationTafeln

void PaintLegWKABC(LegendCanvas& pp, LegendContext& ctx) {
    namespace K = KalkulationTafeln;
    // Handled ahead of the map because Arge draws directly and has no table to return.
    if (ctx.name == QLatin1String("Leg_ARGE")) {
        K::Arge(pp, ctx);
        return;
    }
    static const TablesByName t{
        {QStringLiteral("Leg_WK_KO"), &K::WkKo},          {QStringLiteral("Leg_WK_GR"), &K::WkGr},
        {QStringLiteral("Leg_WK_GR_ZuSt"), &K::WkGrZuSt}, {QStringLiteral("Leg_ABC_BM_Kosten"), &K::Abc},
        {QStringLiteral("Leg_ABC_BM_Preis"), &K::Abc},    {QStringLiteral("Leg_ABC_LV_Kosten"), &K::Abc},
        {QStringLiteral("Leg_ABC_LV_Preis"), &K::Abc},    {QStringLiteral("Leg_ABC_LV_Stunden"), &K::Abc},
    };
    RunByName(t, pp, ctx);
}

}  // namespace zk::legends
