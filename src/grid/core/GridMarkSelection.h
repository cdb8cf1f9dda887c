// A selection of rows made by the user, kept as the grid's marks.
//
// The grid widget's view holds a window of the grid's rows, so the rows a
// selection covers (a shift-click from row 10 to row 900,000, a drag that
// scrolls) are marked in the grid, never in the view. A request is an item
// view's: Clear empties every mark; Select, Deselect or Toggle works on the
// given rows; Current makes the rows replace those of the request before it
// (a shift-extension growing and shrinking) instead of starting anew, so
// the marks under the rows it leaves come back as they stood.
#pragma once

#include <QItemSelectionModel>
#include <vector>

#include "grid/core/GridModel.h"

namespace zk::grid {

struct MarkedSpan {
    int first = 0;  // grid rows, 1-based, first <= last
    int last = 0;
    bool operator==(const MarkedSpan&) const = default;
};

class GridMarkSelection {
public:
    // Applies one request to the grid's marks; one markedChanged for all of it.
    void select(GridModel& grid, const std::vector<MarkedSpan>& spans,
                QItemSelectionModel::SelectionFlags command);
    // The rows of the last request are taken as they stand (the marks were
    // set from elsewhere, or the rows moved): a Current request after this
    // starts anew.
    void forget();
    bool applying() const { return applying_; }

private:
    std::vector<MarkedSpan> spans_;       // of the request that may still be replaced
    std::vector<std::vector<bool>> was_;  // the marks under them before it
    bool applying_ = false;
};

}  // namespace zk::grid
