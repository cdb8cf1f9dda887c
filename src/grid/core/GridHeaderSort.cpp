/*
 * Sorts by one column and turns the order round for the next call.
 */
#include "grid/core/GridHeaderSort.h"

#include <algorithm>

#include "grid/core/GridModel.h"

namespace zk::grid {

void GridHeaderSort::sort(GridModel& grid, int col) { sort(grid, col, grid.maxRows()); }

void GridHeaderSort::sort(GridModel& grid, int col, int lastRow) {
    if (col < 1 || col > grid.maxCols()) return;
    const bool redraw = grid.redraw();
    grid.setRedraw(false);
    grid.sortRows({SortKey{col, order_}}, 1, std::min(lastRow, grid.maxRows()));
    order_ = order_ == 2 ? 1 : 2;
    grid.markOnly(grid.activeRow());
    // Brings back the caller's setting; if that was on, the whole grid is announced once, before
    // headerSorted goes out.
    grid.setRedraw(redraw);
    emit grid.headerSorted(col, grid.activeRow());
}

}  // namespace zk::grid
