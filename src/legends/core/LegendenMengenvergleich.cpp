// The quantity-comparison legends: two lines each, the second reached by
// the advance of the first line's last caption.
#include "legends/core/LegendCanvas.h"
#include "legends/core/LegendContext.h"
#include "legends/core/LegendPainters.h"
#include "legends/core/LegendTable.h"

namespace zk::legends {

namespace MengenvergleichTafeln {

// Supplies three two-line headings for the quantity comparisons and hands them to the shared
// painter by legend name. No table has a line-feed row: the fourth argument of a caption moves on
// to the next line, so the row carrying it must stay the last of its line. A caption added after
// it would land in the second line.
const LegendTable& MgVgl() {
    static const LegendTable t{{
        T(X(0), Tx(45)),
        T(X(230), Tx(50)),
        T(X(975), Tx(1120), 2),
        T(X(985), Tx(65)),
        T(X(1200), Tx(1125), 2),
        T(X(1425), Tx(1130), 2),
        T(WP(), Tx(1670), 2, true),
        T(X(0), Tx(46)),
        T(X(230), LegText()),
        T(X(750), Tx(80), 2),
        T(X(975), Tx(1675), 2),
        T(X(1200), Tx(1680), 2),
        T(X(1425), Tx(1685), 2),
    }};
    return t;
}

// Here the row that ends the first line stands at 2300 and not at the page edge; only the second
// line has a caption at WP.
const LegendTable& MgAbw() {
    static const LegendTable t{{
        T(X(0), Tx(45)),
        T(X(300), Tx(50)),
        T(X(1075), Tx(1120), 2),
        T(X(1100), Tx(65)),
        T(X(1375), Tx(1125), 2),
        T(X(1625), Tx(1130), 2),
        T(X(1850), Tx(1670), 3),
        T(X(2300), Tx(3600), 2, true),
        T(X(0), Tx(46)),
        T(X(300), LegText()),
        T(X(750), Tx(80), 2),
        T(X(1075), Tx(1675), 2),
        T(X(1375), Tx(1680), 2),
        T(X(1625), Tx(1685), 2),
        T(WP(), Tx(3605), 2),
    }};
    return t;
}

// The second line holds the first four price components, ending 250 apart from 450 to 1200. Its
// last caption advances as well, so this legend, unlike the other two, leaves the position below
// its second line.
const LegendTable& MgArVgl() {
    static const LegendTable t{{
        T(X(0), Tx(45)),
        T(X(300), Tx(50)),
        T(X(1000), LegText()),
        T(X(1800), Tx(1120), 2),
        T(X(1820), Tx(65)),
        T(X(2100), Tx(1125), 2),
        T(X(2350), "+/- " + Tx(60), 2, true),
        T(X(0), Tx(46)),
        T(X(450), PriceName(1), 2),
        T(X(700), PriceName(2), 2),
        T(X(950), PriceName(3), 2),
        T(X(1200), PriceName(4), 2),
        T(X(1500), Tx(80), 2),
        T(X(1800), Tx(1675), 2),
        T(X(2100), Tx(1680), 2),
        T(X(2350), "+/- " + Tx(480), 2),
        T(WP(), Lit(QStringLiteral("+/- %")), 2, true),
    }};
    return t;
}

const TablesByName& Tables() {
    static const TablesByName t{
        {QStringLiteral("Leg_MgVgl"), &MgVgl},
        {QStringLiteral("Leg_MgAbw"), &MgAbw},
        {QStringLiteral("Leg_MgArVgl"), &MgArVgl},
    };
    return t;
}

}  // namespace MengenvergleichTafeln

namespace families {

bool Mengenvergleich(LegendCanvas& pp, LegendContext& ctx, qint64) {
    return RunByName(MengenvergleichTafeln::Tables(), pp, ctx);
}

}  // namespace families

}  // namespace zk::legends
