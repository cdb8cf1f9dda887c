// The K4 sheet legends of the costing sheets: the plain and price-list
// layouts by gBMLKopfFlag, the 2020 grid and the ruled 1999 sheet.
#include "legends/core/LegendCanvas.h"
#include "legends/core/LegendContext.h"
#include "legends/core/PaintLegK7BMTafeln.h"

namespace zk::legends::K7BMTafeln {

namespace {

// Two independent choices meet here: compact or wide by setting, and WaLi or plain by name. The
// name matters in the compact layout only; the wide block prints the same captions for both names.
const LegendTable& K4() {
    static const Cond wide = MatMitProzent();
    // Built as the negation of wide, so the compact and the wide blocks exclude each other. Were
    // both to apply, their captions would be printed in the same legend.
    static const Cond compact = !MatMitProzent();
    static const Cond waLi = Name(QStringLiteral("Leg_BM_K4_WaLi"));
    // Any name other than the WaLi one counts as plain, so a further name entered for this table
    // gets the short first line in the compact layout.
    static const Cond plain = !waLi;
    // Compact takes one of two first lines and then a common second one. For "Leg_BM_K4" the first
    // line is Tx(1355) at 0 and Tx(65) at 900; for "Leg_BM_K4_WaLi" it is 1350, 1355, 65 and 1395
    // at 0, 300, 1200 and W. Neither first block ends its line: the NL that opens the common block
    // does so for both.
    static const LegendTable t{Concat({
        Only(compact && waLi,
             {
                 T(X(0), Tx(1350), 1),
                 T(X(300), Tx(1355), 1),
                 T(X(1200), Tx(65), 1),
                 T(WP(), Tx(1395), 2),
             }),
        Only(compact && plain,
             {
                 T(X(0), Tx(1355), 1),
                 T(X(900), Tx(65), 1),
             }),
        Only(compact,
             {
                 NL(1),
                 T(X(0), Tx(1385), 1),
                 T(X(470), Tx(1410), 2),
                 T(X(700), Tx(1415), 2),
                 T(X(980), Tx(245), 2),
                 T(X(1150), Tx(1420), 2),
                 T(X(1300), Tx(1425) + "%", 2),
                 T(X(1550), Tx(255), 2),
                 T(WP(), Tx(1430), 2, true),
             }),
        Only(wide,
             {
                 T(X(0), Tx(1350), 1),
                 T(X(300), Tx(1355), 1),
                 T(X(1200), Tx(65), 1),
                 T(X(1700), Tx(1385), 1),
                 T(WP(), Tx(1395), 2),
                 NL(1),
                 T(X(700), Tx(1410), 2),
                 T(X(950), Tx(1415), 2),
                 T(X(1200), Tx(295) + "-", 2),
                 T(X(1450), Tx(10735), 2),
                 T(X(1700), Tx(10740), 2),
                 T(X(1950), Tx(1425), 2),
                 T(X(2250), Tx(255), 2),
                 T(WP(), Tx(1430), 2),
                 NL(1),
                 T(X(1200), Tx(10745), 2),
                 T(X(1450), Tx(245), 2),
                 NL(1),
             }),
    })};
    return t;
}

// From the second line on, the columns follow a grid of 240 units: 385, 625, 865 and so on up to
// 2545. A changed column should stay on that step.
const LegendTable& K4_2020() {
    // Split headings end in a hyphen on the second line and go on in the same column below:
    // Tx(295) with "-" at 1105 continues as Tx(10745), and Tx(1345) with "-" at 2305 as Tx(1367).
    // The last column is fixed at 2545 and does not follow W.
    static const LegendTable t{{
        T(X(50), Tx(3080), 3),
        T(X(105), Tx(475), 1),
        T(X(1400), Tx(10725), 1),
        T(X(1700), Tx(3085), 1),
        T(X(2180), Tx(1366), 1),
        NL(1),
        T(X(385), Tx(3110), 2),
        T(X(625), Tx(10730), 2),
        T(X(865), Tx(3100), 2),
        T(X(1105), Tx(295) + "-", 2),
        T(X(1345), Tx(10735), 2),
        T(X(1585), Tx(10740), 2),
        T(X(1825), Tx(1425), 2),
        T(X(2065), Tx(3100), 2),
        T(X(2305), Tx(1345) + "-", 2),
        T(X(2545), Tx(3105), 2),
        NL(1),
        T(X(625), Tx(481), 2),
        T(X(865), Tx(1545), 2),
        T(X(1105), Tx(10745), 2),
        T(X(1345), Tx(245), 2),
        T(X(2305), Tx(1367), 2),
        NL(1),
    }};
    return t;
}

// Four caption lines, each closed by the row at WM(5), come before the rules. Captions stand 5
// units left of their rule, as 1445 does for 1450 and 2045 for 2050. The horizontal rule at 45
// spans 1250 to 2050; the rules at 1450 and 1850 start beneath it, so the headings above them are
// not cut, while 1650 runs from the top and parts the two groups. The horizontal rule at 150 is a
// fixed value, so a fifth caption line would need it moved.
const LegendTable& K4_1999() {
    static const LegendTable t{{
        T(X(50), Tx(3080), 3),
        T(X(105), Tx(475) + " / " + Tx(1385), 1),
        T(X(1150), Tx(3085), 1),
        T(X(1260), Tx(3090), 1),
        T(X(1800), Tx(3095), 1),
        T(X(2295), Tx(3100), 2),
        T(WM(5), Tx(3105), 2, true),
        T(X(750), Tx(3110), 2),
        T(X(1000), Tx(3115), 2),
        T(X(1245), Tx(3100), 2),
        T(X(1445), Tx(3120), 2),
        T(X(1645), Tx(3125), 2),
        T(X(1845), Lit(QStringLiteral("% ")), 2),
        T(X(2045), Tx(3125), 2),
        T(X(2295), Tx(1280), 2),
        T(WM(5), Tx(1280), 2, true),
        T(X(1000), Tx(3130), 2),
        T(X(1245), Tx(1545), 2),
        T(X(2045), Tx(1280), 2),
        T(X(2295), Tx(1285), 2),
        T(WM(5), Tx(1285), 2, true),
        T(X(2045), Tx(1285), 2),
        T(X(2295), Tx(1345), 2),
        T(WM(5), Tx(1345), 2, true),
        PenRow(0, 0, 0),
        Ln(X(1250), X(45), X(2050), X(45), 2),
        PenRow(0, 0, 5),
        Ln(X(0), X(0), WP(), X(0), 2),
        Ln(X(0), X(150), WP(), X(150), 2),
        Ln(X(0), X(0), X(0), RB(40), 2),
        PenRow(0, 0, 3),
        Ln(X(100), X(0), X(100), RB(), 2),
        Ln(X(1250), X(0), X(1250), RB(), 2),
        Ln(X(1450), X(45), X(1450), RB(), 2),
        Ln(X(1650), X(0), X(1650), RB(), 2),
        Ln(X(1850), X(45), X(1850), RB(), 2),
        Ln(X(2050), X(0), X(2050), RB(), 2),
        Ln(X(2300), X(0), X(2300), RB(), 2),
        PenRow(0, 0, 5),
        Ln(WP(), X(0), WP(), RB(40), 2),
    }};
    return t;
}

}  // namespace

// The first two names lead to the same function, which separates them by its own WaLi condition.
// Without the second entry that condition could not be met through this map.
void AddK4Tables(TablesByName& tables) {
    tables.insert(QStringLiteral("Leg_BM_K4"), &K4);
    tables.insert(QStringLiteral("Leg_BM_K4_WaLi"), &K4);
    tables.insert(QStringLiteral("Leg_BM_K4_2020"), &K4_2020);
    tables.insert(QStringLiteral("Leg_BM_K4_1999"), &K4_1999);
}

}  // namespace zk::legends::K7BMTafeln
