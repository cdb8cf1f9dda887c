// The grid widget's selection: what the user selects is taken into rows of
// the grid (its marks, GridMarkSelection) and shown again in the window.
#include <QMouseEvent>

#include "grid/ui/GridSelectionModel.h"
#include "grid/ui/GridWidget.h"

namespace zk::grid {

void GridWidget::userSelect(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command) {
    if (!grid_) return;
    if (placing_ || windowBusy_ > 0) {
        // The view's own keeping of its rows as the window moves.
        selection_->pass(selection, command);
        return;
    }
    // A selection of the grid's indexes stands for the grid's rows as they
    // are; one of the view's for the rows in the window.
    const auto toGrid = [this](const QModelIndex& i) {
        return i.model() == window_.get() ? window_->toGrid(i) : i.model() == grid_ ? i : QModelIndex();
    };
    if (grid_->operationMode() < OperationMode::Single) {
        // One cell at most, in the window: the view keeps it, the widget
        // remembers which cell of the grid it is.
        QItemSelection inView;
        for (const QItemSelectionRange& range : selection) {
            const QModelIndex a = window_->fromGrid(toGrid(range.topLeft()));
            const QModelIndex b = window_->fromGrid(toGrid(range.bottomRight()));
            if (a.isValid() && b.isValid()) inView.select(a, b);
        }
        // The blocks out of the window stay unless the request clears them.
        std::vector<CellBlock> kept;
        const int top = window_->first() + 1, bottom = window_->first() + window_->count();
        if (!(command & QItemSelectionModel::Clear)) {
            for (const CellBlock& b : cellSel_) {
                if (b.row < top) kept.push_back({b.row, b.col, std::min(b.row2, top - 1), b.col2});
                if (b.row2 > bottom) kept.push_back({std::max(b.row, bottom + 1), b.col, b.row2, b.col2});
            }
        }
        selection_->pass(inView, command);
        for (const QItemSelectionRange& range : selectionModel()->selection()) {
            const QModelIndex a = window_->toGrid(range.topLeft()), b = window_->toGrid(range.bottomRight());
            if (a.isValid() && b.isValid())
                kept.push_back({a.row() + 1, a.column() + 1, b.row() + 1, b.column() + 1});
        }
        cellSel_ = std::move(kept);
        return;
    }
    std::vector<MarkedSpan> spans;
    for (const QItemSelectionRange& range : selection) {
        const QModelIndex a = toGrid(range.topLeft()), b = toGrid(range.bottomRight());
        if (a.isValid() && b.isValid()) spans.push_back({a.row() + 1, b.row() + 1});
    }
    // A new selection of one row is where the next shift-extension starts.
    if (!(command & QItemSelectionModel::Current) && spans.size() == 1 && spans[0].first == spans[0].last)
        anchor_ = spans[0].first;
    if (command & QItemSelectionModel::Clear) cellSel_.clear();
    const bool before = syncing_;
    syncing_ = true;
    marking_.select(*grid_, spans, command);
    syncing_ = before;
    projectMarks();
}

void GridWidget::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    if (!grid_ || grid_->operationMode() < OperationMode::Single) {
        QTableView::setSelection(rect, command);
        return;
    }
    // The gesture's end: the row under the mouse or the row the keys moved to.
    int end = gestureRow_;
    if (end < 1) end = gridRowAt(rect.bottom());
    if (end < 1) return;
    int from = end;
    if (command & QItemSelectionModel::Current) {
        if (anchor_ < 1 || anchor_ > grid_->maxRows()) anchor_ = curRow_ > 0 ? curRow_ : end;
        from = anchor_;
    } else {
        anchor_ = end;
    }
    if (command & QItemSelectionModel::Clear) cellSel_.clear();
    const bool before = syncing_;
    syncing_ = true;
    marking_.select(*grid_, {{std::min(from, end), std::max(from, end)}}, command);
    syncing_ = before;
    projectMarks();
}

void GridWidget::selectAll() {
    if (!grid_) return;
    const int mode = grid_->operationMode();
    if (mode != OperationMode::Multi && mode != OperationMode::Extended) return;
    if (grid_->maxRows() <= 0) return;
    cellSel_.clear();
    const bool before = syncing_;
    syncing_ = true;
    marking_.select(*grid_, {{1, grid_->maxRows()}}, QItemSelectionModel::ClearAndSelect);
    syncing_ = before;
    projectMarks();
}

void GridWidget::projectMarks() {
    if (!grid_ || !selection_ || !window_) return;
    QItemSelection sel;
    const int lastCol = std::max(0, grid_->maxCols() - 1);
    if (grid_->operationMode() >= OperationMode::Single && grid_->markedCount() > 0) {
        // One block for each run of marked rows in the window.
        int start = -1;
        for (int v = 0; v <= window_->count(); ++v) {
            const bool m = v < window_->count() && grid_->marked(window_->gridRow(v));
            if (m && start < 0) start = v;
            if (!m && start >= 0) {
                sel.select(window_->index(start, 0), window_->index(v - 1, lastCol));
                start = -1;
            }
        }
    }
    // The cells the view selects of its own, or kept from another mode.
    const int top = window_->first() + 1, bottom = window_->first() + window_->count();
    for (const CellBlock& b : cellSel_) {
        const int r1 = std::max(b.row, top), r2 = std::min(b.row2, bottom);
        if (r1 > r2) continue;
        sel.select(window_->index(window_->viewRow(r1), b.col - 1),
                   window_->index(window_->viewRow(r2), b.col2 - 1));
    }
    if (sel == selectionModel()->selection()) return;
    const bool before = syncing_;
    syncing_ = true;
    selection_->project(sel);
    syncing_ = before;
}

void GridWidget::shiftCellSelection(int first, int n) {
    std::vector<CellBlock> moved;
    for (CellBlock b : cellSel_) {
        if (n > 0) {
            if (b.row > first) b.row += n;
            if (b.row2 > first) b.row2 += n;
        } else {
            const int gone = -n, last = first + gone;  // rows first + 1 .. last went
            const auto shift = [&](int r) { return r <= first ? r : r > last ? r - gone : first + 1; };
            const bool allGone = b.row > first && b.row2 <= last;
            if (allGone) continue;
            b.row = shift(b.row);
            b.row2 = b.row2 > last ? b.row2 - gone : std::min(b.row2, first);
            if (b.row2 < b.row) continue;
        }
        moved.push_back(b);
    }
    cellSel_ = std::move(moved);
}

void GridWidget::mouseMoveEvent(QMouseEvent* e) {
    gestureRow_ = gridRowAt(e->position().toPoint().y());
    QTableView::mouseMoveEvent(e);
}

}  // namespace zk::grid
