// The sum of the amounts of the marked rows of the quote and invoice lists,
// shown as the status-bar comment.
#pragma once

#include <QString>

#include <optional>

namespace zk::grid {
class GridModel;
}

namespace modZk4_01 {

// Adds the amounts in column `spalte` of the marked rows that are not hidden
// and, when more than one row is marked, shows "Summe aller markierten " +
// `mehrzahl` + ": " + the sum as the status-bar comment and returns the sum.
// One or no marked row shows nothing. The grid's active cell stays where it was.
std::optional<double> SummeMarkierte(zk::grid::GridModel& grid, int spalte, const QString& mehrzahl);

}  // namespace modZk4_01
