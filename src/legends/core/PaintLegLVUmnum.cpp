// The legend of the renumbering list of a bill of quantities: one line,
// then one more line down.
#include "legends/core/LegendCanvas.h"
#include "legends/core/LegendContext.h"
#include "legends/core/LegendPainters.h"
#include "legends/core/LegendTable.h"

namespace zk::legends {

void PaintLegLVUmnum(LegendCanvas& pp, LegendContext& ctx) {
    static const LegendTable t{{
        T(X(0), Tx(7330), 1),
        T(X(300), "(" + Tx(7335) + ")", 1),
        T(X(600), Tx(1110), 1),
        T(WP(), Tx(7340), 2, true),
        NL(1),
    }};
    RunTable(t, pp, ctx);
}

}  // namespace zk::legends
