// The sort of a list by a click on a column caption: one key, the clicked
// column. The first click after loading sorts descending, each further click
// the other way, whatever column is clicked. Afterwards only the row of the
// active cell is marked, and the grid raises its row event for the active
// row (GridModel::headerSorted), as the grid does after a user's sort.
#pragma once

namespace zk::grid {

class GridModel;

class GridHeaderSort {
public:
    // The order of the next click: 1 ascending, 2 descending.
    int order() const { return order_; }
    // Back to the order after loading (descending).
    void reset() { order_ = 2; }
    // Sorts every row by `col` in the next order, with redrawing off, flips
    // the order, unmarks all rows and marks the active row. A column outside
    // the grid sorts nothing and keeps the order.
    void sort(GridModel& grid, int col);
    // The same over rows 1..lastRow only (the rows below keep their place).
    void sort(GridModel& grid, int col, int lastRow);

private:
    int order_ = 2;
};

}  // namespace zk::grid
