// The tender-list legends "Leg_AS_01" and "Leg_AS_02": one line; the
// second list has one column more.
#include "legends/core/LegendCanvas.h"
#include "legends/core/LegendContext.h"
#include "legends/core/LegendPainters.h"
#include "legends/core/LegendTable.h"

namespace zk::legends {

void PaintLegAS(LegendCanvas& pp, LegendContext& ctx) {
    if (ctx.name != QLatin1String("Leg_AS_01") && ctx.name != QLatin1String("Leg_AS_02")) return;
    static const LegendTable t{{
        PrintFontRow(8, false, false, true),
        T(X(0), Tx(45), 1),
        T(X(250), Tx(50), 1),
        T(X(1000), Tx(1250), 3),
        T(X(1280), Tx(1255), 2),
        T(X(1500), Tx(1260), 2).If(Name(QStringLiteral("Leg_AS_02"))),
        T(X(1720), Tx(1265), 2),
        T(WP(), Tx(65), 2, true),
    }};
    RunTable(t, pp, ctx);
}

}  // namespace zk::legends
