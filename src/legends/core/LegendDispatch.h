// The one table from legend name to its painters, names compared exactly,
// case included. A name may have a second painter that follows the first
// (the footer of the measurement-sheet legends).
#pragma once

#include <QString>

#include "legends/core/LegendFrame.h"

namespace zk::legends {

struct LegendPainters {
    LegendPainter first = nullptr;
    LegendPainter second = nullptr;
};

// The painters of `name`; nullptr for a name no painter serves.
const LegendPainters* FindLegendPainters(const QString& name);

}  // namespace zk::legends
