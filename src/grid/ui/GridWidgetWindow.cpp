// The grid widget's window of rows: which rows of the grid the view holds,
// the vertical scroll bar over all of them, and what the view shows of the
// rows in the window (hidden, heights, current cell, marks).
#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

#include "grid/ui/GridWidget.h"

namespace zk::grid {

namespace GridWidgetWindowDetail {

// Rows held beyond those that fill the viewport: the row cut by its end and one more.
constexpr int kExtraRows = 2;

}  // namespace GridWidgetWindowDetail

int GridWidget::rowPx(int row) const {
    if (row < 1 || row > grid_->maxRows()) return 0;
    if (uniformRows()) return verticalHeader()->defaultSectionSize();
    return grid_->rowHidden(row) ? 0 : rowPixels(grid_->rowHeightTwips(row));
}

int GridWidget::shownBefore(int row) const {
    row = std::clamp(row, 1, grid_->maxRows() + 1);
    if (uniformRows()) return row - 1;
    int n = 0;
    for (int r = 1; r < row; ++r)
        if (!grid_->rowHidden(r)) ++n;
    return n;
}

int GridWidget::rowOfShown(int n) const {
    const int rows = grid_->maxRows();
    if (rows <= 0) return 0;
    if (uniformRows()) return std::clamp(n + 1, 1, rows);
    int last = 0;
    for (int r = 1; r <= rows; ++r) {
        if (grid_->rowHidden(r)) continue;
        last = r;
        if (n-- <= 0) return r;
    }
    return last > 0 ? last : 1;
}

int GridWidget::shownRows() const { return shownBefore(grid_->maxRows() + 1); }

int GridWidget::barRoom() const {
    // As the view counts them: with the room the viewport has without its
    // bars when every row and column fits into it.
    int room = viewport()->height();
    const QSize most = maximumViewportSize();
    if (most.height() > room && most.width() >= horizontalHeader()->length()) {
        long long all = 0;
        if (uniformRows()) {
            all = static_cast<long long>(grid_->maxRows()) * verticalHeader()->defaultSectionSize();
        } else {
            for (int r = 1; r <= grid_->maxRows() && all <= most.height(); ++r) all += rowPx(r);
        }
        if (all <= most.height()) room = most.height();
    }
    return room;
}

int GridWidget::fitAtEnd() const {
    const int room = barRoom();
    int used = 0, n = 0;
    for (int r = grid_->maxRows(); r >= 1; --r) {
        const int h = rowPx(r);
        if (h <= 0) continue;
        used += h;
        if (used > room) break;
        ++n;
    }
    return n;
}

void GridWidget::applyBar() {
    QScrollBar* bar = verticalScrollBar();
    const int want = barValue_;
    const int fit = fitAtEnd();
    const int max = std::max(0, shownRows() - fit);
    const bool before = settingBar_;
    settingBar_ = true;
    bar->setRange(0, max);
    bar->setPageStep(fit);
    bar->setSingleStep(1);
    // A new value moves the window as the user's would (scrollContentsBy),
    // before those who watch the bar hear of it; not while it is placed.
    settingBar_ = before || placing_;
    bar->setValue(std::min(want, max));
    settingBar_ = before;
}

void GridWidget::placeAtBar() {
    const QScrollBar* bar = verticalScrollBar();
    barValue_ = bar->value();
    const int max = bar->maximum();
    if (max > 0 && barValue_ >= max) {
        // At the end the last row stands at the viewport's end, the one
        // above the rows that fit cut at the top, as the view's own bar has it.
        placeWindow(rowOfShown(max - 1) - 1, true);
        return;
    }
    // From the row after the shown row above the top one: hidden rows
    // right above the top row are in the window too.
    placeWindow(barValue_ <= 0 ? 0 : rowOfShown(barValue_ - 1), false);
}

void GridWidget::setBarValue(int value) {
    QScrollBar* bar = verticalScrollBar();
    if (bar->value() != std::clamp(value, bar->minimum(), bar->maximum())) {
        // scrollContentsBy places the window and takes the top row into the grid.
        bar->setValue(value);
        return;
    }
    placeAtBar();
    reportTop();
}

void GridWidget::reportTop() {
    if (syncing_ || !grid_) return;
    syncing_ = true;
    const int top = gridRowAt(0);
    if (top > 0) grid_->setTopRow(top);
    syncing_ = false;
}

void GridWidget::refitWindow() {
    if (!grid_ || !window_) return;
    const int value = barValue_;
    applyBar();
    placeAtBar();
    // A bar held to fewer rows moved the view, as the view's own bar would.
    if (barValue_ != value) reportTop();
}

void GridWidget::placeWindow(int first, bool bottom) {
    const bool before = placing_;
    placing_ = true;
    bottom_ = bottom;
    const int rows = grid_->maxRows();
    first = std::clamp(first, 0, std::max(0, rows - 1));
    int count = 0;
    if (bottom) {
        count = rows - first;
    } else {
        const int room = barRoom();  // the bar never leaves rows of it out of the window
        int used = 0;
        while (first + count < rows && used < room) used += rowPx(first + ++count);
        count = std::min(rows - first, count + GridWidgetWindowDetail::kExtraRows);
    }
    window_->place(first, count);
    applyWindowRows();
    const int length = verticalHeader()->length();
    verticalHeader()->setOffset(bottom ? std::max(0, length - viewport()->height()) : 0);
    restoreCurrent();
    projectMarks();
    placing_ = before;
    viewport()->update();
}

void GridWidget::applyWindowRows() {
    const bool before = syncing_;
    syncing_ = true;
    const int px = rowPixels(kDefaultRowHeightTwips);
    if (verticalHeader()->defaultSectionSize() != px) verticalHeader()->setDefaultSectionSize(px);
    for (int v = 0; v < window_->count(); ++v) {
        const int r = window_->gridRow(v);
        const bool hidden = !uniformRows() && grid_->rowHidden(r);
        if (QTableView::isRowHidden(v) != hidden) setRowHidden(v, hidden);
        if (hidden) continue;
        const int h = rowPx(r);
        if (QTableView::rowHeight(v) != h) setRowHeight(v, h);
    }
    syncing_ = before;
}

void GridWidget::restoreCurrent() {
    QModelIndex want;
    if (curRow_ > 0 && curCol_ > 0) want = window_->fromGrid(grid_->index(curRow_ - 1, curCol_ - 1));
    if (currentIndex() == want) return;
    const bool before = syncing_;
    syncing_ = true;
    if (want.isValid())
        selectionModel()->setCurrentIndex(want, QItemSelectionModel::NoUpdate);
    else
        selectionModel()->clearCurrentIndex();
    syncing_ = before;
}

int GridWidget::viewportY(int row) const {
    const int first = window_->first(), count = window_->count();
    const int v = window_->viewRow(row);
    if (v >= 0) return verticalHeader()->sectionViewportPosition(v);
    const int offset = verticalHeader()->offset();
    if (uniformRows()) return (row - 1 - first) * verticalHeader()->defaultSectionSize() - offset;
    int y = -offset;
    if (row <= first) {
        for (int r = row; r <= first; ++r) y -= rowPx(r);
        return y;
    }
    y += verticalHeader()->length();
    for (int r = first + count + 1; r < row; ++r) y += rowPx(r);
    return y;
}

int GridWidget::gridRowAt(int y) const {
    if (!grid_ || !window_) return -1;
    const int rows = grid_->maxRows();
    if (rows <= 0) return -1;
    const int v = rowAt(y);
    if (v >= 0) return window_->gridRow(v);
    const int offset = verticalHeader()->offset();
    if (uniformRows()) {
        const int px = std::max(1, verticalHeader()->defaultSectionSize());
        const int pos = y + offset;
        const int r = window_->first() + 1 + (pos >= 0 ? pos / px : -((-pos + px - 1) / px));
        return r >= 1 && r <= rows ? r : -1;
    }
    if (y < -offset) {
        int top = -offset;
        for (int r = window_->first(); r >= 1; --r) {
            top -= rowPx(r);
            if (rowPx(r) > 0 && y >= top) return r;
        }
        return -1;
    }
    int top = verticalHeader()->length() - offset;
    for (int r = window_->first() + window_->count() + 1; r <= rows; ++r) {
        const int h = rowPx(r);
        if (h > 0 && y < top + h) return r;
        top += h;
    }
    return -1;
}

bool GridWidget::rowFullyInView(int row) const {
    const int h = rowPx(row);
    if (h <= 0) return false;
    const int y = viewportY(row);
    return y >= 0 && y + h <= viewport()->height();
}

void GridWidget::ensureRowShown(int row, ScrollHint hint) {
    if (row < 1 || row > grid_->maxRows() || rowPx(row) <= 0) return;
    if (hint == EnsureVisible) {
        if (rowFullyInView(row)) return;
        hint = viewportY(row) < 0 || rowPx(row) > viewport()->height() ? PositionAtTop : PositionAtBottom;
    }
    int top = row;
    if (hint == PositionAtBottom || hint == PositionAtCenter) {
        // The highest row from which `row` still ends in view (in the middle).
        const int room = hint == PositionAtCenter ? viewport()->height() / 2 : viewport()->height();
        int y = hint == PositionAtCenter ? rowPx(row) / 2 : rowPx(row);
        while (top > 1) {
            y += rowPx(top - 1);
            if (y > room) break;
            --top;
        }
    }
    setBarValue(shownBefore(top));
}

bool GridWidget::rowShownHidden(int row) const {
    const int v = window_->viewRow(row);
    return v >= 0 && QTableView::isRowHidden(v);
}

int GridWidget::shownRowHeight(int row) const {
    const int v = window_->viewRow(row);
    return v >= 0 ? QTableView::rowHeight(v) : -1;
}

bool GridWidget::rowShownSelected(int row) const {
    const int v = window_->viewRow(row);
    return v >= 0 && selectionModel()->isRowSelected(v, {});
}

}  // namespace zk::grid
