// The frame around the legend painters at the events of a list page: at a
// page end the legend text, the legend font and first line, the painters of
// the legend name, underlining off and the step of the "Leg_LV" legends; at
// a new page the page texts and sheet counting of a few legends.
//
// A painter that fails (an exception) is traced with the legend's name; the
// steps after it still run.
#pragma once

#include <QString>

#include <functional>

namespace zk::legends {

class LegendCanvas;
struct LegendContext;

// A legend painter: prints the legend ctx.name asks for, nothing for a name
// it does not serve.
using LegendPainter = void (*)(LegendCanvas& pp, LegendContext& ctx);

struct LegendFrameSteps {
    // The print framework's own painters: true when one served the name.
    std::function<bool(LegendCanvas&)> ownPainter;
    // Called for a name beginning "Leg_LV" after the painters.
    std::function<void()> afterLegLV;
};

// The page end of a page of kind `pageKind` (only 0 paints).
void LegendPageEnd(LegendCanvas& pp, LegendContext& ctx, int pageKind, const LegendFrameSteps& steps = {});
// The new page of kind `pageKind` (only 0 does anything).
void LegendNewPage(LegendCanvas& pp, LegendContext& ctx, int pageKind);

}  // namespace zk::legends
