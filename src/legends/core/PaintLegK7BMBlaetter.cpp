// The costing-sheet legends of the K6, K5 and K4 sheets, the labour,
// material and other-cost lists and the group, conversion and check lists.
#include "legends/core/LegendCanvas.h"
#include "legends/core/LegendContext.h"
#include "legends/core/PaintLegK7BMTafeln.h"

namespace zk::legends::K7BMTafeln {

void AddSheetTables(TablesByName& tables) { (void)tables; }

}  // namespace zk::legends::K7BMTafeln
