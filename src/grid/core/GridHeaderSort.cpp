#include "grid/core/GridHeaderSort.h"

#include "grid/core/GridModel.h"

namespace zk::grid {

void GridHeaderSort::sort(GridModel& grid, int col) {
    if (col < 1 || col > grid.maxCols()) return;
    const bool redraw = grid.redraw();
    grid.setRedraw(false);
    grid.sortRows({SortKey{col, order_}}, 1, grid.maxRows());
    order_ = order_ == 2 ? 1 : 2;
    for (int r : grid.markedRows()) grid.setMarked(r, false);
    if (grid.activeRow() >= 1 && grid.activeRow() <= grid.maxRows()) grid.setMarked(grid.activeRow(), true);
    grid.setRedraw(redraw);
}

}  // namespace zk::grid
