// The bill-of-quantities legends "Leg_LV_01" to "Leg_LV_13", "Leg_LV_20" to
// "Leg_LV_24", "Leg_WesPos", "Leg_NU" and "Leg_ZAExport". The painter reads
// the page width once; most layouts end with the optional heading line.
#include "legends/core/LegendCanvas.h"
#include "legends/core/LegendContext.h"
#include "legends/core/LegendPainters.h"
#include "legends/core/LegendTable.h"

namespace zk::legends {

namespace {

// A parameter compared with the text "3": a text exactly, a number as a
// number; Null has no truth value.
Cond ParIsText3(int i) {
    // Null is tested first, so it gives None rather than False. A text must match "3" exactly: "3"
    // is True, " 3" and "3.0" are False. Empty gives False, and what is left, such as the integer
    // 3, is compared as a number. The index is captured by value because the condition lives on in
    // a static table long after this call.
    return Cond([i](const LegendEnv& e) {
        const QVariant& v = e.ctx.Par(i);
        if (IsNull(v)) return Truth::None;
        if (v.typeId() == QMetaType::QString) return TruthOf(v.toString() == QLatin1String("3"));
        if (IsEmpty(v)) return Truth::False;
        return EqualsNumber(v, 3);
    });
}

std::vector<Row> Rows(const char* name) {
    const Cond p1 = ParFalse(1);
    // The conditions are built here but tested when a table runs, against the parameters of that
    // moment. The lambda in ParIsText3 reads e.ctx at that time, so these tables can be shared by
    // all contexts.
    const Cond p1p2 = p1 && ParIsText3(2);
    const Cond p1k = p1 && KennzeichenIs(QStringLiteral("3"));
    // Wrapping the pointer makes the comparisons below compare characters; comparing two const
    // char pointers would compare addresses.
    const QLatin1String n(name);
    if (n == QLatin1String("Leg_LV_01"))
        return {T(X(0), Tx(45), 1).If(p1),
                T(X(310), Tx(46), 2).If(p1),
                T(X(330), Tx(50), 1),
                T(X(1330), LegText(), 1),
                NL(1),
                T(X(0), Tx(55), 1).If(p1p2),
                T(X(580), Tx(60), 2),
                T(X(600), Tx(65), 1),
                T(X(1330), Tx(70), 2),
                T(WP(), Tx(75), 2, true)};
    if (n == QLatin1String("Leg_LV_02") || n == QLatin1String("Leg_LV_03")) {
        // These seven rows are common to both names. The row ending in true advances to the next
        // line, so caption 55 at x 0 already belongs to line two and no NL row is needed.
        std::vector<Row> rows{T(X(0), Tx(45), 1).If(p1), T(X(310), Tx(46), 2).If(p1),
                              T(X(330), Tx(50), 1),      T(X(1200), LegText(), 1),
                              T(X(1720), Tx(60), 2),     T(WP(), Tx(65), 2, true),
                              T(X(0), Tx(55), 1).If(p1k)};
        // Line two is where the two names differ: Leg_LV_02 lists up to three price names, the
        // second and third dependent on the number of price components, while Leg_LV_03 has
        // caption 70 at 950 instead. Both end with captions 80 and 75.
        const std::vector<Row> line2 =
            n == QLatin1String("Leg_LV_02")
                ? std::vector<Row>{T(X(600), PriceName(1), 2),
                                   T(X(890), PriceName(2), 2).If(PriceComponentsAtLeast(2)),
                                   T(X(1180), PriceName(3), 2).If(PriceComponentsAtLeast(3)),
                                   T(X(1450), Tx(80), 2), T(WP(), Tx(75), 2, true)}
                : std::vector<Row>{T(X(950), Tx(70), 2), T(X(1405), Tx(80), 2), T(WP(), Tx(75), 2, true)};
        rows.insert(rows.end(), line2.begin(), line2.end());
        return rows;
    }
    if (n == QLatin1String("Leg_LV_04"))
        return {T(X(0), Tx(45), 1).If(p1), T(X(330), Tx(50), 1),
                T(X(1580), LegText(), 1),  NL(1),
                T(X(580), Tx(60), 2),      T(X(600), Tx(65), 1),
                T(X(1080), Tx(70), 2),     T(X(1450), Tx(1270), 2),
                T(WP(), Tx(75), 2, true)};
    if (n == QLatin1String("Leg_LV_05"))
        return {T(X(0), Tx(45), 1).If(p1), T(X(330), Tx(50), 1),
                T(X(1250), LegText(), 1),  NL(1),
                T(X(580), Tx(60), 2),      T(X(600), Tx(65), 1),
                T(X(1180), Tx(80), 2),     T(WP(), Tx(75), 2, true)};
    if (n == QLatin1String("Leg_ZAExport"))
        return {T(X(0), Tx(45), 1).If(p1), T(X(330), Tx(50), 1), NL(1),
                T(X(580), Tx(60), 2),      T(X(600), Tx(65), 1), T(X(1180), Tx(80), 2)};
    if (n == QLatin1String("Leg_LV_06"))
        return {T(X(0), Tx(45), 1).If(p1), T(X(240), Tx(50), 1),     T(X(1000), Tx(60), 2),
                T(X(1015), Tx(65), 1),     T(X(1100), LegText(), 1), T(X(1525), Tx(80), 2),
                T(WP(), Tx(75), 2, true)};
    if (n == QLatin1String("Leg_LV_08"))
        return {T(X(0), Tx(45), 1).If(p1),   T(X(240), Tx(50), 1),    T(X(940), Tx(60), 2),
                T(X(965), Tx(65), 1),        T(X(1015), Tx(1275), 1), T(X(1200), PriceName(1), 2),
                T(X(1400), PriceName(2), 2), T(X(1600), Tx(80), 2),   T(WP(), Tx(75), 2, true)};
    // Both names share one layout and differ only in the x of the legend text: 1200 for Leg_LV_07,
    // 1250 for Leg_LV_10.
    if (n == QLatin1String("Leg_LV_07") || n == QLatin1String("Leg_LV_10"))
        return {T(X(0), Tx(45), 1).If(p1), T(X(330), Tx(50), 1),
                T(X(n == QLatin1String("Leg_LV_07") ? 1200 : 1250), LegText(), 1), T(X(1720), Tx(60), 2),
                T(WP(), Tx(65), 2, true)};
    if (n == QLatin1String("Leg_LV_11"))
        return {T(X(0), Tx(45), 1).If(p1), T(X(330), Tx(50), 1), T(X(1250), LegText(), 1),
                T(WP(), Tx(75), 2, true)};
    if (n == QLatin1String("Leg_LV_09")) return {T(X(0), Tx(45), 1).If(p1), T(X(330), Tx(50), 1)};
    if (n == QLatin1String("Leg_LV_12"))
        return {T(X(0), Tx(45), 1).If(p1), T(X(330), Tx(50), 1), T(WP(), Tx(75), 2)};
    if (n == QLatin1String("Leg_LV_13"))
        return {T(X(0), Tx(45), 1).If(p1), T(X(300), Tx(50), 1), T(X(1100), Tx(65), 2),
                T(X(1400), Tx(80) + " " + Tx(82), 2), T(X(1700), Tx(80) + " " + Tx(83), 2, true)};
    if (n == QLatin1String("Leg_LV_20") || n == QLatin1String("Leg_LV_21"))
        return {T(X(0), Tx(45), 1),
                T(X(330), Tx(50), 1),
                T(X(1300), n == QLatin1String("Leg_LV_20") ? Tx(1115) : Tx(1290), 2),
                T(X(1310), Tx(65), 1),
                T(X(1580), Tx(1295), 2),
                T(WP(), Tx(1300), 2)};
    if (n == QLatin1String("Leg_LV_22"))
        return {T(X(0), Tx(1020), 1),   T(X(330), Tx(1025), 1),  T(X(1000), Tx(1027), 1),
                T(X(1300), Tx(705), 1), T(X(1400), Tx(1040), 1), T(WP(), Tx(1300), 2)};
    if (n == QLatin1String("Leg_LV_23"))
        return {T(X(0), Tx(42), 1),      T(X(250), Tx(50), 1),    T(X(930), Tx(1250), 1),
                T(X(1200), Tx(1255), 2), T(X(1450), Tx(1260), 2), T(X(1700), Tx(1265), 2),
                T(WP(), Tx(65), 2)};
    // The rows after NL(1) form a second line. Its captions at 1670 and 2190 use the same x and
    // alignment as two captions of the first line, so a change to one of these columns has to be
    // made in both places.
    if (n == QLatin1String("Leg_LV_24"))
        return {T(X(0), Tx(42), 1),
                T(X(270), Tx(50), 1),
                T(X(1000), Tx(1115), 2),
                T(X(1030), Tx(65), 1),
                T(X(1100), Tx(1065), 1),
                T(X(1670), Tx(3330) + " " + ParText(1), 2),
                T(X(2190), Tx(1315) + " " + ParText(2), 2),
                T(WNow(), Tx(1321) + " " + ParText(2), 2),
                NL(1),
                T(X(1400), Tx(1325), 2),
                T(X(1670), Tx(1330), 2),
                T(X(1940), Tx(1325), 2),
                T(X(2190), Tx(1330), 2)};
    // The rows are not in order of x: the text at 1580 comes before the captions at 1400 and 1415.
    // Each row carries its own absolute x, so this sets the order of the calls, not the places on
    // the page.
    if (n == QLatin1String("Leg_WesPos"))
        return {T(X(0), Tx(45), 1), T(X(330), Tx(50), 1), T(X(1580), LegText(), 1), T(X(1400), Tx(60), 2),
                T(X(1415), Tx(65), 1)};
    if (n == QLatin1String("Leg_NU"))
        return {T(X(0), Tx(1760), 1), T(X(330), Tx(475), 1), T(WNow(), Tx(65), 2)};
    // A name without a branch gets an empty table. If it is entered in Layouts() all the same, it
    // counts as known there and prints no columns, so a new legend needs both a branch here and an
    // entry in that list.
    return {};
}

struct LvLayout {
    LegendTable table;
    int heading = 0;  // the heading line's n; 0: none
};

const QHash<QString, LvLayout>& Layouts() {
    // Built on the first call and kept for the whole run, so nothing taken from one context may be
    // stored in it. Callers may hold iterators and references into it because it is not changed
    // afterwards.
    static const QHash<QString, LvLayout> layouts = [] {
        QHash<QString, LvLayout> m;
        // The number beside each name goes to PaintLegLVZeile: 1 and 2 choose the heading's x
        // positions, 0 means no heading. Each layout with 1 or 2 ends in a row that advances, so
        // its heading starts on a fresh line.
        const std::pair<const char*, int> names[] = {
            {"Leg_LV_01", 1},    {"Leg_LV_02", 1}, {"Leg_LV_03", 1}, {"Leg_LV_04", 1},  {"Leg_LV_05", 1},
            {"Leg_LV_06", 2},    {"Leg_LV_07", 1}, {"Leg_LV_08", 2}, {"Leg_LV_09", 0},  {"Leg_LV_10", 1},
            {"Leg_LV_11", 0},    {"Leg_LV_12", 0}, {"Leg_LV_13", 1}, {"Leg_LV_20", 0},  {"Leg_LV_21", 0},
            {"Leg_LV_22", 0},    {"Leg_LV_23", 0}, {"Leg_LV_24", 0}, {"Leg_WesPos", 0}, {"Leg_NU", 0},
            {"Leg_ZAExport", 0},
        };
        for (const auto& [name, heading] : names)
            m.insert(QString::fromUtf8(name), LvLayout{LegendTable{Rows(name), true}, heading});
        return m;
    }();
    return layouts;
}

}  // namespace

void PaintLegLVZeile(LegendCanvas& pp, LegendContext& ctx, int n) {
    // Anything but a definite True ends the call, so a comparison without a truth value prints no
    // heading, just like False.
    if (EqualsTrue(ctx.Par(3)) != Truth::True) return;
    // For n = 1 the captions stand at 330, 1520 and 1550, for n = 2 at 230, 1420 and 1450. Any
    // other n would put them at 0, 0 and 30, so callers should pass just 1 or 2.
    const double a = n == 1 ? 330 : n == 2 ? 230 : 0;
    const double b = n == 1 ? 1520 : n == 2 ? 1420 : 0;
    pp.PrintText(a, ctx.Tx(4705), 1);
    pp.PrintText(b, ctx.Tx(880), 2);
    pp.PrintText(b + 30, ctx.Tx(4710), 1);
}

void PaintLegLV(LegendCanvas& pp, LegendContext& ctx) {
    const auto it = Layouts().constFind(ctx.name);
    if (it == Layouts().cend()) {
        (void)pp.GetPageWidth();  // the painter reads W first, for every name
        return;
    }
    RunTable(it->table, pp, ctx);
    // The heading has to follow the table because it prints at the height the table left behind.
    // The check for 0 is needed, since PaintLegLVZeile would not skip that value by itself.
    if (it->heading) PaintLegLVZeile(pp, ctx, it->heading);
}

}  // namespace zk::legends
