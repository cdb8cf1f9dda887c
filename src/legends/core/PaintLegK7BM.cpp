// The costing-sheet legends: the K7 sheets, the surcharge lists, the sheet
// legends "Leg_BM_…" and the group, conversion and check lists. One table
// per layout; names that share a layout choose their variant by name.
#include "documents/core/Platzhalter.h"
#include "legends/core/LegendCanvas.h"
#include "legends/core/LegendContext.h"
#include "legends/core/LegendPainters.h"
#include "legends/core/LegendTable.h"
#include "legends/core/PaintLegK7BMTafeln.h"

namespace zk::legends {

namespace K7BMTafeln {

// The table is a function-local static: its rows are built on the first call and later calls
// return the same object. Two caption lines come from one row list. The row with Tx(80) closes the
// first line through its last argument, and the positions then start again at X(50).
const LegendTable& K7Rck() {
    static const LegendTable t{{
        T(X(0), Tx(45), 1),
        T(X(300), Tx(50), 1),
        T(X(1100), Tx(65), 1),
        T(X(1550), Tx(1115), 2),
        T(WP(), Tx(80), 2, true),
        T(X(50), Tx(1580), 1),
        T(X(1080), Tx(1115), 2),
        T(X(1325), Tx(1585), 2),
        T(X(1550), Tx(1585) + "*" + Tx(60), 2),
        T(WP(), Tx(500), 2, true),
    }};
    return t;
}

// Prints two to four lines. The first and last lines are unconditional; the two between depend on
// the parameters. With parameter 1 true and parameter 2 false, the captions 1850 and 1855 fill the
// second line and 1840 onwards moves to the third.
const LegendTable& ChkK7() {
    // The conditions are tested for the legend being painted, not when the table is built, so one
    // static table serves differing parameters. Each optional line carries its own NL under the
    // same condition; an unguarded NL would leave a blank line when the captions are absent.
    static const Cond a = ParTrue(1);
    static const Cond b = ParTrue(2);
    static const LegendTable t{{
        T(X(0), Tx(45), 1),
        T(X(300), Tx(50), 1),
        T(X(1300), Tx(1250), 1),
        T(X(1710), Tx(1115), 2),
        T(X(1720), Tx(65), 1),
        NL(1),
        T(X(300), Tx(1850), 1).If(a),
        T(X(500), Tx(1855), 1).If(a),
        NL(1).If(a),
        T(X(300), Tx(2435), 1).If(b),
        NL(1).If(b),
        T(X(100), Tx(1840), 2),
        T(X(300), Tx(1781), 1),
        T(X(500), Tx(1610), 1),
        T(X(1500), Tx(1860), 2, true),
    }};
    return t;
}

// Four names lead here, but conditions exist for L, M and G only. "Leg_BmZuM" gets Tx(1560) at
// 1400 and Tx(4690) at W, "Leg_BmZuG" gets Tx(4695) and Tx(4700) there, and "Leg_BmZuA" matches no
// condition, so those two columns stay empty on its first line.
const LegendTable& BmZu() {
    static const Cond l = Name(QStringLiteral("Leg_BmZuL"));
    static const Cond m = Name(QStringLiteral("Leg_BmZuM"));
    static const Cond g = Name(QStringLiteral("Leg_BmZuG"));
    static const LegendTable t{{
        T(X(0), Tx(470), 1),
        T(X(300), Tx(475), 1),
        T(X(850), Tx(65), 1),
        T(X(1050), Tx(1365), 1),
        T(X(1230), Tx(1380), 1),
        T(X(1400), Tx(1560), 1).If(l),
        T(WP(), Tx(1360), 2).If(l),
        T(X(1400), Tx(1560), 1).If(m),
        T(WP(), Tx(4690), 2).If(m),
        T(X(1400), Tx(4695), 1).If(g),
        T(WP(), Tx(4700), 2).If(g),
        NL(1),
        T(X(950), Tx(1840), 2),
        T(X(1000), Tx(1610), 1),
        T(WP(), Tx(1845), 2),
    }};
    return t;
}

// The further line of the equipment sheets with further costs.
std::vector<Row> GeWeitKos() {
    // These rows hold no line feed and no font size of their own, so the calling table must start
    // a new line before them. They also carry no condition; both callers wrap them in Only.
    return {
        T(X(0), Tx(1780), 1),   T(X(300), Tx(475) + " / " + Tx(1585), 1),
        T(X(1180), Tx(880), 2), T(X(1185), Tx(65), 1),
        T(X(1400), Tx(490), 2), T(X(1600), Tx(480), 2),
        T(WP(), Tx(485), 2),
    };
}

// Serves the plain name and the further-cost name. The plain sheet has three lines; the
// further-cost sheet has four, with the GeWeitKos line third, before the captions 10310 to 10320.
const LegendTable& Ge() {
    // This must match the key in PaintLegK7BM letter for letter. If the two differ, the
    // further-cost name still finds this table but prints the plain layout.
    static const Cond weit = Name(QStringLiteral("Leg_BM_GE_WeitKos"));
    static const LegendTable t{Concat({
        {
            T(X(0), Tx(1350), 1),
            T(X(270), Tx(1355), 1),
            T(X(900), Tx(65), 1),
            T(X(970), Tx(1366), 1),
            T(X(1350), Tx(1435), 2),
            T(X(1520), Tx(1440), 2),
            T(WP(), Tx(1395), 2, true),
            T(X(100), Tx(1445), 1),
            T(X(480), Tx(1450), 2),
            T(X(680), Tx(1455), 2),
            T(X(880), Tx(1460), 2),
            T(X(1120), Tx(1465), 2),
            T(X(1360), Tx(1470), 2),
            T(X(1580), Tx(1475), 2),
            T(WP(), Tx(1480) + "/" + Tx(65), 2),
            NL(1).If(weit),
            Size(8).If(weit),
        },
        Only(weit, GeWeitKos()),
        {
            NL(1),
            T(X(1120), Tx(10310), 2),
            T(X(1360), Tx(10315), 2),
            T(X(1580), Tx(10320), 2),
        },
    })};
    return t;
}

// The headings are stacked over several lines at nearly equal positions: Tx(10760) at 630,
// Tx(10795) at 600 and Tx(10810) at 600 belong to one column. Moving a column therefore means
// changing each of its rows.
const LegendTable& Ge2020() {
    static const Cond weit = Name(QStringLiteral("Leg_BM_GE_WeitKos_2020"));
    // The NL before MD(10) applies to both names, so the GeWeitKos rows start on a fresh line
    // without a feed of their own. Only the MD row and those rows depend on the name.
    static const LegendTable t{Concat({
        {
            T(X(0), Tx(1350), 1),
            T(X(270), Tx(1355), 1),
            T(X(1850), Tx(65), 1),
            T(X(2050), Tx(1366), 1),
            T(WP(), Tx(1395), 2),
            NL(1),
            Size(7),
            T(X(390), Tx(1450), 2),
            T(X(630), Tx(10760), 2),
            T(X(1020), Tx(10765), 2),
            T(X(1260), Tx(10770), 2),
            T(X(1650), Tx(10775), 2),
            T(X(1890), Tx(10780), 2),
            T(X(2130), Tx(1480), 2),
            T(X(2280), Tx(1345) + "-", 2),
            T(WP(), Tx(10785), 2),
            NL(1),
            T(X(200), Tx(10790), 3),
            T(X(600), Tx(10795), 2),
            T(X(1260), Tx(10800), 2),
            T(X(2280), Tx(1367), 2),
            NL(1),
            T(X(200), Tx(10805), 3),
            NL(1),
            Size(8),
            T(X(150), Lit(QStringLiteral("%")), 2),
            T(X(390), Tx(10810), 2),
            T(X(600), Tx(10810), 2),
            T(X(750), Lit(QStringLiteral("%")), 2),
            T(X(1000), Tx(10810), 2),
            T(X(1250), Tx(10810), 2),
            T(X(1400), Lit(QStringLiteral("%")), 2),
            T(X(1650), Tx(10810), 2),
            T(X(1900), Tx(10810), 2),
            T(X(2150), Tx(10810), 2),
            T(X(2300), Tx(10815), 2),
            T(WP(), Tx(10810), 2),
            NL(1),
            T(X(270), Tx(10310), 1),
            T(X(470), Tx(10315), 1),
            T(X(670), Tx(10320), 1),
            T(X(1070), Tx(1510), 2),
            T(X(1270), Tx(1515), 2),
            NL(1),
            MD(10).If(weit),
        },
        Only(weit, GeWeitKos()),
    })};
    return t;
}

}  // namespace K7BMTafeln

void PaintLegK7BM(LegendCanvas& pp, LegendContext& ctx) {
    namespace K = K7BMTafeln;
    // These two names are handled before the tables are consulted: they call Platzhalter01 and
    // return, so no table is run for them.
    if (ctx.name == QLatin1String("Leg_K7") || ctx.name == QLatin1String("Leg_K7_Buch")) {
        modZk4_01::Platzhalter01();
        return;
    }
    // The map is filled once, by a lambda run at the first call that gets this far, and is
    // constant afterwards. It holds function addresses, so entering a name does not build its
    // table.
    static const TablesByName t = [] {
        TablesByName m{
            {QStringLiteral("Leg_K7Rck"), &K::K7Rck},
            {QStringLiteral("Leg_ChkK7"), &K::ChkK7},
            {QStringLiteral("Leg_BM_GE"), &K::Ge},
            {QStringLiteral("Leg_BM_GE_WeitKos"), &K::Ge},
            {QStringLiteral("Leg_BM_GE_2020"), &K::Ge2020},
            {QStringLiteral("Leg_BM_GE_WeitKos_2020"), &K::Ge2020},
        };
        // The four names share one function, which tells them apart by name while painting. A
        // fifth variant needs a name here and, for captions of its own, a condition in BmZu.
        for (const char* n : {"Leg_BmZuL", "Leg_BmZuM", "Leg_BmZuG", "Leg_BmZuA"})
            m.insert(QString::fromUtf8(n), &K::BmZu);
        // The three calls add to the same map, so a name should be entered in one place only. A
        // new sheet legend is registered in the Add function beside its table.
        K::AddSheetTables(m);
        K::AddLabourMaterialTables(m);
        K::AddK4Tables(m);
        return m;
    }();
    // The material legends are tried first because their names are not in the map; they need
    // positions that RunByName is not given. A true result means the legend is painted and the
    // lookup must not follow.
    if (!K::PaintMaterial(pp, ctx)) RunByName(t, pp, ctx);
}

}  // namespace zk::legends
