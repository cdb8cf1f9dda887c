/*
 * Carries out selection requests on the marks of a grid and remembers what stood under them, so
 * that the next request can take them back. spans_ and was_ run in parallel: was_[i] holds the
 * earlier marks of spans_[i].
 */
#include "grid/core/GridMarkSelection.h"

#include <algorithm>

namespace zk::grid {

void GridMarkSelection::forget() {
    spans_.clear();
    was_.clear();
}

void GridMarkSelection::select(GridModel& grid, const std::vector<MarkedSpan>& spans,
                               QItemSelectionModel::SelectionFlags command) {
    applying_ = true;
    {
        const GridModel::MarkingBatch batch(grid);
        // Undone last span first: if two spans share row 5, the later one saved the mark the
        // earlier one had set, and only the earlier one knows the original.
        if (command & QItemSelectionModel::Current) {
            // The request before is replaced: its rows get their marks back.
            for (size_t i = spans_.size(); i-- > 0;)
                for (int r = spans_[i].first; r <= spans_[i].last; ++r)
                    grid.setMarked(r, was_[i][static_cast<size_t>(r - spans_[i].first)]);
        }
        forget();
        if (command & QItemSelectionModel::Clear) grid.unmarkAll();
        const bool toggle = command & QItemSelectionModel::Toggle;
        const bool select = command & QItemSelectionModel::Select;
        const bool deselect = command & QItemSelectionModel::Deselect;
        if (toggle || select || deselect) {
            for (MarkedSpan s : spans) {
                s.first = std::max(1, s.first);
                s.last = std::min(s.last, grid.maxRows());
                if (s.first > s.last) continue;
                std::vector<bool> before(static_cast<size_t>(s.last - s.first + 1));
                for (int r = s.first; r <= s.last; ++r) {
                    const bool m = grid.marked(r);
                    before[static_cast<size_t>(r - s.first)] = m;
                    // Toggle goes before Select, and Deselect alone leaves `select` false, which
                    // unmarks.
                    grid.setMarked(r, toggle ? !m : select);
                }
                spans_.push_back(s);
                was_.push_back(std::move(before));
            }
        }
    }
    // Reset only after the batch has ended, so receivers of its markedChanged still see applying()
    // as true.
    applying_ = false;
}

}  // namespace zk::grid
