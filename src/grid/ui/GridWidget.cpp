#include "grid/ui/GridWidget.h"

#include "grid/ui/GridHeaderView.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>
#include <cmath>

#include "base/core/InputSettings.h"

namespace GridWidgetZoom {

// The zoom of the settings; 1 when none is set.
double Faktor() {
    const double z = zk::inputSettings().gZoomFaktor;
    return z > 0 ? z : 1.0;
}

}  // namespace GridWidgetZoom

namespace zk::grid {

QString GridDelegate::ShownText(const QString& text, Qt::Alignment alignment) {
    if (alignment & (Qt::AlignRight | Qt::AlignHCenter)) return text;
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1) == QLatin1Char(' ')) --n;
    return text.left(n);
}

void GridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (option->features & QStyleOptionViewItem::HasDisplay)
        option->text = ShownText(option->text, option->displayAlignment);
}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    const auto* model = qobject_cast<const GridModel*>(index.model());
    if (!model) return;
    const CellStyle s = model->effectiveStyle(index.column() + 1, index.row() + 1);
    const bool rechts = s.borderRight.value_or(false);
    const bool gepunktet = s.borderRightDotted.value_or(false);
    const bool links = s.borderLeft.value_or(false);
    if (!s.borderTop.value_or(false) && !s.borderBottom.value_or(false) && !rechts && !gepunktet && !links)
        return;
    painter->save();
    const QColor farbe = option.palette.color(QPalette::WindowText);
    painter->setPen(QPen(farbe, 1));
    if (s.borderTop.value_or(false)) painter->drawLine(option.rect.topLeft(), option.rect.topRight());
    if (s.borderBottom.value_or(false))
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    if (links) painter->drawLine(option.rect.topLeft(), option.rect.bottomLeft());
    if (rechts) {
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    } else if (gepunktet) {
        painter->setPen(QPen(farbe, 1, Qt::DotLine));
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    }
    painter->restore();
}

GridWidget::GridWidget(QWidget* parent, GridModel* model) : QTableView(parent) {
    if (!model) {
        own_ = std::make_unique<GridModel>();
        model = own_.get();
    }
    grid_ = model;
    grid_->setDefaultFont(font());
    setHorizontalHeader(new GridHeaderView(*grid_, this));
    setModel(grid_);
    setItemDelegate(new GridDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setWordWrap(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The least size first: the default is held to it, and the style's least
    // size lies above the default row height.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(rowPixels(kDefaultRowHeightTwips));
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->setHighlightSections(false);
    viewport()->setMouseTracking(true);
    tipTimer_.setSingleShot(true);
    tipTimer_.setInterval(kCellTipDelayMs);
    connect(&tipTimer_, &QTimer::timeout, this, &GridWidget::cellTipTimerTick);

    connect(grid_, &GridModel::columnsLayoutChanged, this, &GridWidget::syncColumns);
    connect(grid_, &GridModel::rowsLayoutChanged, this, &GridWidget::syncRows);
    connect(grid_, &GridModel::activeCellChanged, this, &GridWidget::syncActive);
    connect(grid_, &GridModel::topRowChanged, this, &GridWidget::syncTopRow);
    connect(grid_, &GridModel::leftColChanged, this, &GridWidget::syncLeftCol);
    connect(grid_, &GridModel::markedChanged, this, &GridWidget::syncMarked);
    // Rows are marked with the keys as soon as the grid selects them, not only after a click.
    connect(grid_, &GridModel::operationModeChanged, this, &GridWidget::syncMode);
    connect(grid_, &QAbstractItemModel::rowsInserted, this, [this] { syncRows(1, grid_->maxRows()); });
    // Rows into an empty grid come as a new model.
    connect(grid_, &QAbstractItemModel::modelReset, this, [this] { syncRows(1, grid_->maxRows()); });
    // After a sort the marked rows stand elsewhere: the selection follows them.
    connect(grid_, &QAbstractItemModel::layoutChanged, this, [this] {
        syncRows(1, grid_->maxRows());
        syncMarked();
    });
    connect(grid_, &QAbstractItemModel::columnsInserted, this, &GridWidget::syncColumns);
    connect(grid_, &QAbstractItemModel::headerDataChanged, this, [this](Qt::Orientation o) {
        if (o != Qt::Horizontal) return;
        for (int c = 1; c <= grid_->maxCols(); ++c) {
            if (grid_->sortIndicator(c) == 0) continue;
            horizontalHeader()->setSortIndicatorShown(true);
            horizontalHeader()->setSortIndicator(
                c - 1, grid_->sortIndicator(c) == 2 ? Qt::DescendingOrder : Qt::AscendingOrder);
            return;
        }
        horizontalHeader()->setSortIndicatorShown(false);
    });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int pixels) {
        const int c = section + 1;
        if (syncing_ || !grid_ || grid_->colHidden(c) || isColumnHidden(section) ||
            columnPixels(grid_->colWidth(c)) == pixels)
            return;
        syncing_ = true;
        grid_->setColWidth(c, charUnits(pixels));
        syncing_ = false;
    });
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int section) { emit headerClicked(section + 1); });
    grid_->processEvents = [] { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
    grid_->focusGrid = [this] {
        if (isVisible() && isEnabled()) setFocus();
    };
    syncColumns();
    syncRows(1, grid_->maxRows());
    syncMode();
}

GridWidget::~GridWidget() {
    if (grid_) {
        grid_->processEvents = nullptr;
        grid_->focusGrid = nullptr;
    }
}

int GridWidget::columnPixels(double charUnits) {
    return static_cast<int>(
        std::lround(charUnits * kTwipsPerCharUnit / kTwipsPerPixel * GridWidgetZoom::Faktor()));
}

double GridWidget::charUnits(int pixels) {
    return pixels * kTwipsPerPixel / kTwipsPerCharUnit / GridWidgetZoom::Faktor();
}

int GridWidget::rowPixels(double twips) {
    return std::max(1, static_cast<int>(std::lround(twips / kTwipsPerPixel)));
}

QRect GridWidget::cellRect(int col, int row) const { return visualRect(grid_->index(row - 1, col - 1)); }

bool GridWidget::scrolledAway(int col) const {
    return col > grid_->frozenCols() && col < grid_->leftCol() && grid_->frozenCols() > 0;
}

void GridWidget::applyColumns() {
    const bool before = syncing_;
    syncing_ = true;  // hiding a section reports it resized to 0
    for (int c = 1; c <= grid_->maxCols(); ++c) {
        const bool hidden = grid_->colHidden(c) || scrolledAway(c);
        if (isColumnHidden(c - 1) != hidden) setColumnHidden(c - 1, hidden);
        if (!grid_->colHidden(c)) setColumnWidth(c - 1, columnPixels(grid_->colWidth(c)));
    }
    syncing_ = before;
    if (grid_->frozenCols() > 0) updateGeometries();
}

void GridWidget::syncColumns() {
    if (syncing_) return;
    applyColumns();
    if (grid_->colHidden(0)) {
        verticalHeader()->hide();
    } else {
        verticalHeader()->show();
        verticalHeader()->setFixedWidth(std::max(1, columnPixels(grid_->colWidth(0))));
    }
    horizontalHeader()->setFixedHeight(rowPixels(grid_->headerHeightTwips()));
    syncMode();
}

void GridWidget::syncRows(int first, int last) {
    if (syncing_) return;
    if (!grid_->rowLayoutsCustomised()) {
        // Every row at the default height: the header's default size covers them.
        const int px = rowPixels(kDefaultRowHeightTwips);
        if (verticalHeader()->defaultSectionSize() != px) verticalHeader()->setDefaultSectionSize(px);
        return;
    }
    first = std::max(1, first);
    last = std::min(last, grid_->maxRows());
    for (int r = first; r <= last; ++r) {
        const bool hidden = grid_->rowHidden(r);
        if (isRowHidden(r - 1) != hidden) setRowHidden(r - 1, hidden);
        if (!hidden) {
            const int px = rowPixels(grid_->rowHeightTwips(r));
            if (rowHeight(r - 1) != px) setRowHeight(r - 1, px);
        }
    }
}

void GridWidget::syncActive(int col, int row) {
    if (syncing_) return;
    const QModelIndex idx = grid_->index(row - 1, std::max(0, col - 1));
    if (!idx.isValid()) return;
    syncing_ = true;
    selectionModel()->setCurrentIndex(idx, grid_->operationMode() >= OperationMode::Single
                                               ? QItemSelectionModel::NoUpdate
                                               : QItemSelectionModel::ClearAndSelect);
    syncing_ = false;
}

void GridWidget::syncTopRow(int row) {
    if (syncing_) return;
    syncing_ = true;
    const QModelIndex idx = grid_->index(row - 1, std::max(0, columnAt(0)));
    if (idx.isValid()) scrollTo(idx, QAbstractItemView::PositionAtTop);
    syncing_ = false;
}

void GridWidget::syncLeftCol(int col) {
    if (grid_->frozenCols() > 0) {
        applyColumns();
        emit sideScrolled();
        return;
    }
    if (syncing_) return;
    syncing_ = true;
    const int logical = col - 1;
    if (logical >= 0 && logical < grid_->maxCols())
        horizontalScrollBar()->setValue(horizontalHeader()->visualIndex(logical));
    syncing_ = false;
}

void GridWidget::syncMarked() {
    if (syncing_ || grid_->operationMode() < OperationMode::Single) return;
    syncing_ = true;
    // One block of the selection for each run of marked rows, read from the
    // model's marked rows alone: a long list with a few marked is not walked.
    QItemSelection sel;
    const int lastCol = std::max(0, grid_->maxCols() - 1);
    int start = 0, end = 0;
    for (const int r : grid_->markedRows()) {
        if (start > 0 && r == end + 1) {
            end = r;
            continue;
        }
        if (start > 0) sel.select(grid_->index(start - 1, 0), grid_->index(end - 1, lastCol));
        start = end = r;
    }
    if (start > 0) sel.select(grid_->index(start - 1, 0), grid_->index(end - 1, lastCol));
    selectionModel()->select(sel, QItemSelectionModel::ClearAndSelect);
    syncing_ = false;
}

void GridWidget::syncMode() {
    const int mode = grid_->operationMode();
    if (mode == lastMode_) return;
    lastMode_ = mode;
    setSelectionBehavior(mode >= OperationMode::Row ? QAbstractItemView::SelectRows
                                                    : QAbstractItemView::SelectItems);
    switch (mode) {
        case OperationMode::Multi: setSelectionMode(QAbstractItemView::MultiSelection); break;
        case OperationMode::Extended:
            setSelectionMode(QAbstractItemView::ExtendedSelection);
            // The marking starts at the current cell: Shift with the arrow keys marks from there on.
            if (currentIndex().isValid()) setCurrentIndex(currentIndex());
            break;
        default: setSelectionMode(QAbstractItemView::SingleSelection); break;
    }
}

void GridWidget::updateClientSize() {
    const double w = (viewport()->width() + (verticalHeader()->isVisible() ? verticalHeader()->width() : 0)) *
                     kTwipsPerPixel;
    const double h = (viewport()->height() + horizontalHeader()->height()) * kTwipsPerPixel;
    grid_->setClientSizeTwips(w, h);
}

void GridWidget::resizeEvent(QResizeEvent* e) {
    QTableView::resizeEvent(e);
    updateClientSize();
}

// With frozen columns the view never scrolls its contents sideways: the
// columns between the frozen ones and the left column are hidden in the view
// instead, and the horizontal scroll bar counts the columns scrolled out.
int GridWidget::sideSteps() const {
    // Every column right of the frozen ones not hidden in the model, and how
    // many of them may be scrolled out while the rest still fills the view.
    const int frozen = grid_->frozenCols();
    int room = viewport()->width();
    for (int c = 1; c <= frozen; ++c)
        if (!grid_->colHidden(c)) room -= columnPixels(grid_->colWidth(c));
    int steps = 0, used = 0, total = 0;
    for (int c = grid_->maxCols(); c > frozen; --c) {
        if (grid_->colHidden(c)) continue;
        ++total;
        used += columnPixels(grid_->colWidth(c));
        if (used > room) ++steps;
    }
    return std::min(steps, std::max(0, total - 1));
}

int GridWidget::sideStepOf(int col) const {
    int step = 0;
    for (int c = grid_->frozenCols() + 1; c < col && c <= grid_->maxCols(); ++c)
        if (!grid_->colHidden(c)) ++step;
    return step;
}

int GridWidget::colOfSideStep(int step) const {
    int c = grid_->frozenCols() + 1;
    for (; c <= grid_->maxCols(); ++c) {
        if (grid_->colHidden(c)) continue;
        if (step-- <= 0) return c;
    }
    return std::min(c, grid_->maxCols());
}

void GridWidget::updateGeometries() {
    if (!grid_ || grid_->frozenCols() <= 0 || frozenGeometry_) {
        QTableView::updateGeometries();
        return;
    }
    // The view sets the scroll bar for the columns it shows; the range and
    // position that count are set right after.
    frozenGeometry_ = true;
    QTableView::updateGeometries();
    horizontalHeader()->setOffset(0);
    QScrollBar* bar = horizontalScrollBar();
    bar->setRange(0, sideSteps());
    bar->setPageStep(1);
    bar->setValue(sideStepOf(grid_->leftCol()));
    frozenGeometry_ = false;
}

QModelIndex GridWidget::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex current = currentIndex();
    if (grid_->frozenCols() > 0 && action == MoveLeft && current.isValid() &&
        current.column() + 1 == grid_->leftCol()) {
        // The column left of the left column is scrolled out, not gone.
        for (int c = grid_->leftCol() - 1; c > grid_->frozenCols(); --c)
            if (!grid_->colHidden(c)) return grid_->index(current.row(), c - 1);
    }
    return QTableView::moveCursor(action, modifiers);
}

void GridWidget::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (grid_->frozenCols() > 0) {
        // Up and down as the view does, sideways by the model's left column.
        QScrollBar* bar = horizontalScrollBar();
        const int seite = bar->value();
        frozenGeometry_ = true;
        QTableView::scrollTo(index, hint);
        bar->setValue(seite);
        frozenGeometry_ = false;
        horizontalHeader()->setOffset(0);
        if (index.isValid()) grid_->scrollColIntoView(index.column() + 1);
        return;
    }
    const QRect cell = visualRect(index);
    const bool linksSichtbar =
        hint == EnsureVisible && index.isValid() && cell.left() >= 0 && cell.left() < viewport()->width();
    const int seitlich = horizontalScrollBar()->value();
    QTableView::scrollTo(index, hint);
    if (linksSichtbar) horizontalScrollBar()->setValue(seitlich);
}

void GridWidget::showEvent(QShowEvent* e) {
    QTableView::showEvent(e);
    if (shown_) return;
    shown_ = true;
    // Placing the active cell before the view had its size may have scrolled
    // it sideways: a grid opens at its first column.
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
}

void GridWidget::changeEvent(QEvent* e) {
    QTableView::changeEvent(e);
    // The model's font is the one its cells are drawn in.
    if (e->type() == QEvent::FontChange && grid_) grid_->setDefaultFont(font());
}

void GridWidget::scrollContentsBy(int dx, int dy) {
    const bool frozen = grid_->frozenCols() > 0;
    QTableView::scrollContentsBy(frozen ? 0 : dx, dy);
    // The captions are drawn whole again: the header's own shift of what it
    // showed leaves pieces of the captions it moved beside the new ones.
    if (dx != 0) horizontalHeader()->viewport()->update();
    if (frozen && dx != 0 && !frozenGeometry_) {
        const int left = colOfSideStep(horizontalScrollBar()->value());
        if (left != grid_->leftCol()) {
            grid_->setLeftCol(left);  // the view's columns follow through syncLeftCol
            return;
        }
    }
    if (syncing_) return;
    syncing_ = true;
    const int top = rowAt(0);
    if (top >= 0) grid_->setTopRow(top + 1);
    const int left = columnAt(0);
    if (left >= 0 && !frozen) grid_->setLeftCol(left + 1);
    syncing_ = false;
}

void GridWidget::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) grid_->setLeftButtonDown(true);
    syncMode();
    QTableView::mousePressEvent(e);
}

void GridWidget::mouseReleaseEvent(QMouseEvent* e) {
    QTableView::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton) grid_->setLeftButtonDown(false);
}

void GridWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    QTableView::mouseDoubleClickEvent(e);
    const QModelIndex idx = indexAt(e->position().toPoint());
    if (idx.isValid()) emit cellDoubleClicked(idx.column() + 1, idx.row() + 1);
}

void GridWidget::wheelEvent(QWheelEvent* e) {
    if (!wheelReported_) {
        QTableView::wheelEvent(e);
        return;
    }
    const int dy = e->angleDelta().y();
    if (dy != 0) emit wheel(dy > 0 ? 1 : -1);
    e->accept();
}

void GridWidget::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (syncing_ || !current.isValid()) return;
    const int oldCol = grid_->activeCol(), oldRow = grid_->activeRow();
    const int col = current.column() + 1, row = current.row() + 1;
    syncing_ = true;
    grid_->setActiveCell(col, row);
    syncing_ = false;
    // While the window handles the move, the current cell is still the cell left.
    emit leaveCell(oldCol, oldRow, col, row);
    if (grid_->activeCol() == col && grid_->activeRow() == row) grid_->setCurrentCell(col, row);
}

void GridWidget::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    QTableView::selectionChanged(selected, deselected);
    if (syncing_ || grid_->operationMode() < OperationMode::Single) return;
    syncing_ = true;
    {
        // One selection change, however many rows it marks, is announced
        // once, while the widget still takes it for its own.
        const GridModel::MarkingBatch batch(*grid_);
        for (const QItemSelectionRange& range : deselected)
            for (int r = range.top(); r <= range.bottom(); ++r) grid_->setMarked(r + 1, false);
        for (const QItemSelectionRange& range : selected)
            for (int r = range.top(); r <= range.bottom(); ++r) grid_->setMarked(r + 1, true);
    }
    syncing_ = false;
}

bool GridWidget::viewportEvent(QEvent* e) {
    switch (e->type()) {
        case QEvent::MouseMove: {
            const QPoint pos = static_cast<QMouseEvent*>(e)->position().toPoint();
            const QModelIndex at = indexAt(pos);
            if (at != tipIndex_) {
                hideCellTip();
                tipIndex_ = at;
                if (at.isValid() && grid_) tipTimer_.start();
            }
            tipPos_ = pos;
            break;
        }
        case QEvent::Leave:
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
            hideCellTip();
            tipIndex_ = QModelIndex();
            break;
        case QEvent::ToolTip: return true;  // the cells' tips come from the timer alone
        default: break;
    }
    return QTableView::viewportEvent(e);
}

void GridWidget::cellTipTimerTick() {
    tipTimer_.stop();
    showCellTip();
}

void GridWidget::showCellTip() {
    if (!grid_ || !tipIndex_.isValid() || indexAt(tipPos_) != tipIndex_) return;
    const QString tip = grid_->cellTip(tipIndex_.column() + 1, tipIndex_.row() + 1);
    if (tip.isEmpty()) return;
    shownTip_ = tip;
    QToolTip::showText(viewport()->mapToGlobal(tipPos_), tip, viewport(), visualRect(tipIndex_));
}

void GridWidget::hideCellTip() {
    tipTimer_.stop();
    if (shownTip_.isEmpty()) return;
    shownTip_.clear();
    QToolTip::hideText();
}

}  // namespace zk::grid
