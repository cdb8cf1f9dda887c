#include "grid/ui/GridWidget.h"

#include "grid/ui/GridHeaderView.h"
#include "grid/ui/GridSelectionModel.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolTip>
#include <QWheelEvent>
#include <cmath>

#include "base/core/InputSettings.h"

namespace GridWidgetBar {

// While one lives, the view may set the vertical bar for the rows of its
// window: nobody hears of it (the scroll area does not show, hide or lay out
// the bar, the grid's listeners see no value of the window's), and the bar
// stands as before once it goes.
class Hold {
public:
    explicit Hold(QScrollBar& bar)
        : bar_(bar),
          blocker_(&bar),
          min_(bar.minimum()),
          max_(bar.maximum()),
          page_(bar.pageStep()),
          value_(bar.value()) {}
    ~Hold() {
        bar_.setRange(min_, max_);
        bar_.setPageStep(page_);
        bar_.setValue(value_);
    }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

private:
    QScrollBar& bar_;
    const QSignalBlocker blocker_;
    const int min_, max_, page_, value_;
};

}  // namespace GridWidgetBar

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
    const auto* window = qobject_cast<const GridRowWindow*>(index.model());
    const GridModel* model = window ? window->grid() : qobject_cast<const GridModel*>(index.model());
    if (!model) return;
    const int row = window ? window->gridRow(index.row()) : index.row() + 1;
    const CellStyle s = model->effectiveStyle(index.column() + 1, row);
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
    // A grid that goes before the view leaves it without a model.
    modelGone_ = connect(model, &QObject::destroyed, this, [this] { window_.reset(); });
    grid_->setDefaultFont(font());
    setHorizontalHeader(new GridHeaderView(*grid_, this));
    window_ = std::make_unique<GridRowWindow>(*grid_);
    // Rows leaving the window's end are no rows leaving the grid: the view's
    // moves of its current cell off them are not the user's.
    connect(window_.get(), &QAbstractItemModel::rowsAboutToBeRemoved, this, [this] { ++windowBusy_; });
    connect(window_.get(), &QAbstractItemModel::rowsRemoved, this, [this] { --windowBusy_; });
    setModel(window_.get());
    {
        QItemSelectionModel* qt = selectionModel();
        selection_ = new GridSelectionModel(window_.get(), this);
        selection_->onSelect = [this](const QItemSelection& sel,
                                      QItemSelectionModel::SelectionFlags command) {
            userSelect(sel, command);
        };
        setSelectionModel(selection_);
        delete qt;
    }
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
    // The view's current cell moves with its row as rows come and go above
    // it, and off a row that goes, as the view's own would.
    connect(grid_, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        marking_.forget();
        if (curRow_ - 1 >= first) curRow_ += last - first + 1;
        shiftCellSelection(first, last - first + 1);
        if (anchor_ - 1 >= first) anchor_ += last - first + 1;
    });
    connect(grid_, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) { rowsGoing(first, last); });
    connect(grid_, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex&, int first, int last) {
        const int n = last - first + 1;
        if (curRow_ - 1 > last) curRow_ -= n;
        shiftCellSelection(first, -n);
        if (anchor_ - 1 > last)
            anchor_ -= n;
        else if (anchor_ - 1 >= first)
            anchor_ = 0;
        refitWindow();
    });
    connect(grid_, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        // A new list: the view starts without a current or selected cell.
        marking_.forget();
        curRow_ = curCol_ = anchor_ = 0;
        cellSel_.clear();
    });
    // Rows are marked with the keys as soon as the grid selects them, not only after a click.
    connect(grid_, &GridModel::operationModeChanged, this, &GridWidget::syncMode);
    connect(grid_, &QAbstractItemModel::rowsInserted, this, [this] { syncRows(1, grid_->maxRows()); });
    // Rows into an empty grid come as a new model.
    connect(grid_, &QAbstractItemModel::modelReset, this, [this] { syncRows(1, grid_->maxRows()); });
    // After a sort the marked rows stand elsewhere: the selection follows them.
    connect(grid_, &QAbstractItemModel::layoutChanged, this, [this] {
        marking_.forget();
        syncRows(1, grid_->maxRows());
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
    syncMode();
    refitWindow();
}

GridWidget::~GridWidget() {
    disconnect(modelGone_);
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

QRect GridWidget::visualRect(const QModelIndex& index) const {
    if (!grid_ || index.model() != grid_) return QTableView::visualRect(index);
    const QModelIndex inView = window_->fromGrid(index);
    if (inView.isValid()) return QTableView::visualRect(inView);
    // A row outside the window: where it would stand.
    const int row = index.row() + 1;
    if (!index.isValid() || rowPx(row) <= 0 || isColumnHidden(index.column())) return {};
    return QRect(columnViewportPosition(index.column()), viewportY(row), columnWidth(index.column()),
                 rowPx(row));
}

void GridWidget::setCurrentIndex(const QModelIndex& index) {
    if (!grid_ || index.model() != grid_) {
        QTableView::setCurrentIndex(index);
        return;
    }
    if (index.isValid() && window_->viewRow(index.row() + 1) < 0)
        ensureRowShown(index.row() + 1, EnsureVisible);
    gestureRow_ = index.row() + 1;
    QTableView::setCurrentIndex(window_->fromGrid(index));
}

void GridWidget::rowsGoing(int first, int last) {
    marking_.forget();
    if (curRow_ - 1 < first || curRow_ - 1 > last) return;
    // The current cell goes with its row, as the view's own would leave it:
    // a view of one selected cell takes the next row shown (else the one
    // before) and selects it; any other the row above, else the one below.
    const int rows = grid_->maxRows();
    int row = 0;
    if (selectionMode() == QAbstractItemView::SingleSelection) {
        for (int r = last + 2; r <= rows && row == 0; ++r)
            if (rowPx(r) > 0) row = r;
        for (int r = first; r >= 1 && row == 0; --r)
            if (rowPx(r) > 0) row = r;
        if (row > 0 && grid_->operationMode() < OperationMode::Single) {
            cellSel_ = {{row, std::max(1, curCol_), row, std::max(1, curCol_)}};
        } else if (row > 0) {
            const QModelIndex cell = grid_->index(row - 1, std::max(0, curCol_ - 1));
            QItemSelectionModel::SelectionFlags command = QItemSelectionModel::ClearAndSelect;
            if (selectionBehavior() == SelectRows) command |= QItemSelectionModel::Rows;
            userSelect(QItemSelection(cell, cell), command);
        }
    }
    if (row == 0) {
        if (first > 0)
            row = first;
        else if (last + 1 < rows)
            row = last + 2;
    }
    if (row == 0) {
        curRow_ = curCol_ = 0;
        return;
    }
    takeCurrent(curCol_, row);
}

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

void GridWidget::syncRows(int, int) {
    // Heights or hidden rows changed, or the rows themselves: the window
    // holds the rows that fit from the top row on again.
    if (syncing_ || placing_) return;
    refitWindow();
}

void GridWidget::syncActive(int col, int row) {
    if (syncing_) return;
    const QModelIndex idx = grid_->index(row - 1, std::max(0, col - 1));
    if (!idx.isValid()) return;
    syncing_ = true;
    curRow_ = row;
    curCol_ = idx.column() + 1;
    if (grid_->operationMode() < OperationMode::Single) {
        cellSel_ = {{curRow_, curCol_, curRow_, curCol_}};
    }
    // As the view scrolls to a new current cell it shows.
    if (isVisible() && hasAutoScroll()) scrollTo(idx);
    restoreCurrent();
    projectMarks();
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
    // Marks set from elsewhere end the user's shift-extension there.
    if (!marking_.applying()) marking_.forget();
    if (syncing_) return;
    // The marks shown anew are all the view shows selected.
    if (grid_->operationMode() >= OperationMode::Single) cellSel_.clear();
    projectMarks();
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
    // The view keeps what it shows selected into the new mode, until a
    // selection that clears it.
    cellSel_.clear();
    if (!window_) return;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        const QModelIndex a = window_->toGrid(range.topLeft()), b = window_->toGrid(range.bottomRight());
        if (a.isValid() && b.isValid())
            cellSel_.push_back({a.row() + 1, a.column() + 1, b.row() + 1, b.column() + 1});
    }
}

void GridWidget::updateClientSize() {
    if (!grid_) return;
    const double w = (viewport()->width() + (verticalHeader()->isVisible() ? verticalHeader()->width() : 0)) *
                     kTwipsPerPixel;
    const double h = (viewport()->height() + horizontalHeader()->height()) * kTwipsPerPixel;
    grid_->setClientSizeTwips(w, h);
}

void GridWidget::resizeEvent(QResizeEvent* e) {
    QTableView::resizeEvent(e);
    // The window holds the rows that fit the new height.
    refitWindow();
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
    const bool before = settingBar_;
    // The view sets the vertical bar for the rows of the window: the range
    // over every row of the grid is set right after.
    settingBar_ = true;
    if (!grid_ || grid_->frozenCols() <= 0 || frozenGeometry_) {
        const GridWidgetBar::Hold hold(*verticalScrollBar());
        QTableView::updateGeometries();
    } else {
        const GridWidgetBar::Hold hold(*verticalScrollBar());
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
    settingBar_ = before;
    if (!grid_ || !window_ || geometryDepth_ > 2) return;
    ++geometryDepth_;
    const int value = barValue_;
    applyBar();
    if (!placing_ && verticalScrollBar()->value() != value) {
        placeAtBar();
        reportTop();
    } else {
        const int length = verticalHeader()->length();
        verticalHeader()->setOffset(bottom_ ? std::max(0, length - viewport()->height()) : 0);
    }
    --geometryDepth_;
}

QModelIndex GridWidget::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    gestureRow_ = -1;
    const int rows = grid_->maxRows();
    if (rows <= 0) return {};
    // The cell cursor in the window first: the wheel may have scrolled it out.
    if (curRow_ > 0 && window_->viewRow(curRow_) < 0) ensureRowShown(curRow_, EnsureVisible);
    const QModelIndex current = currentIndex();
    const auto shownFrom = [this, rows](int r, int step) {
        for (; r >= 1 && r <= rows; r += step)
            if (rowPx(r) > 0) return r;
        return 0;
    };
    int row = curRow_, col = current.column() + 1;
    if (!current.isValid()) {
        // No current cell: the first cell shown.
        const QModelIndex first = QTableView::moveCursor(action, modifiers);
        if (!first.isValid()) return first;
        row = shownFrom(1, 1);
        col = first.column() + 1;
    } else {
        switch (action) {
            case MoveUp: row = shownFrom(curRow_ - 1, -1); break;
            case MoveDown: row = shownFrom(curRow_ + 1, 1); break;
            case MovePageDown: {
                const int r = gridRowAt(viewportY(curRow_) + viewport()->height());
                row = shownFrom(r < 1 ? rows : r, -1);
                break;
            }
            case MovePageUp: {
                const int r = gridRowAt(viewportY(curRow_) + rowPx(curRow_) - 1 - viewport()->height());
                row = shownFrom(r < 1 ? 1 : r, 1);
                break;
            }
            case MoveHome:
            case MoveEnd: {
                const QModelIndex side = QTableView::moveCursor(action, Qt::NoModifier);
                if (!(modifiers & Qt::ControlModifier)) {
                    gestureRow_ = curRow_;
                    return side;
                }
                if (!side.isValid()) return side;
                col = side.column() + 1;
                row = action == MoveHome ? shownFrom(1, 1) : shownFrom(rows, -1);
                break;
            }
            case MoveNext:
            case MovePrevious: {
                const QModelIndex next = QTableView::moveCursor(action, modifiers);
                if (!next.isValid() || next.row() == current.row()) {
                    gestureRow_ = curRow_;
                    return next;
                }
                // Past the row's end: the next row shown, the first after the last.
                col = next.column() + 1;
                const int step = action == MoveNext ? 1 : -1;
                row = shownFrom(curRow_ + step, step);
                if (row == 0) row = shownFrom(step > 0 ? 1 : rows, step);
                break;
            }
            default:
                gestureRow_ = curRow_;
                if (grid_->frozenCols() > 0 && action == MoveLeft &&
                    current.column() + 1 == grid_->leftCol()) {
                    // The column left of the left column is scrolled out, not gone.
                    for (int c = grid_->leftCol() - 1; c > grid_->frozenCols(); --c)
                        if (!grid_->colHidden(c)) return window_->index(current.row(), c - 1);
                }
                return QTableView::moveCursor(action, modifiers);
        }
        if (row == 0) row = curRow_;
    }
    gestureRow_ = row;
    ensureRowShown(row, EnsureVisible);
    return window_->fromGrid(grid_->index(row - 1, col - 1));
}

void GridWidget::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (placing_ || !grid_) return;
    const QModelIndex g = index.model() == window_.get() ? window_->toGrid(index)
                          : index.model() == grid_       ? index
                                                         : QModelIndex();
    // As the view's: a hidden cell is not scrolled to.
    if (!g.isValid() || rowPx(g.row() + 1) <= 0 || isColumnHidden(g.column())) return;
    // Up and down over the grid's rows; the view then scrolls sideways alone.
    ensureRowShown(g.row() + 1, hint);
    const QModelIndex v = window_->fromGrid(g);
    if (!v.isValid()) return;
    const bool before = settingBar_;
    settingBar_ = true;
    if (grid_->frozenCols() > 0) {
        // Sideways by the model's left column.
        QScrollBar* bar = horizontalScrollBar();
        const int seite = bar->value();
        frozenGeometry_ = true;
        const GridWidgetBar::Hold hold(*verticalScrollBar());
        QTableView::scrollTo(v, hint);
        bar->setValue(seite);
        frozenGeometry_ = false;
        horizontalHeader()->setOffset(0);
        grid_->scrollColIntoView(v.column() + 1);
    } else {
        const QRect cell = QTableView::visualRect(v);
        const bool linksSichtbar =
            hint == EnsureVisible && cell.left() >= 0 && cell.left() < viewport()->width();
        const int seitlich = horizontalScrollBar()->value();
        {
            const GridWidgetBar::Hold hold(*verticalScrollBar());
            QTableView::scrollTo(v, hint);
        }
        if (linksSichtbar) horizontalScrollBar()->setValue(seitlich);
    }
    settingBar_ = before;
    const int length = verticalHeader()->length();
    verticalHeader()->setOffset(bottom_ ? std::max(0, length - viewport()->height()) : 0);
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
    if (e->type() != QEvent::FontChange) return;
    // A new font runs through the view's children while the view lays out
    // its scroll bars, which puts them in another order: a header passed
    // over would keep its old font. The captions and row headers are drawn
    // in the view's font.
    for (QWidget* part : {static_cast<QWidget*>(horizontalHeader()), static_cast<QWidget*>(verticalHeader())})
        if (part->font() != font()) part->setFont(font());
}

void GridWidget::scrollContentsBy(int dx, int dy) {
    if (!grid_) {
        QTableView::scrollContentsBy(dx, dy);
        return;
    }
    const bool frozen = grid_->frozenCols() > 0;
    // The vertical bar moved by the user (or the wheel, or a drag's
    // scrolling): the window follows; the view's own rows never scroll.
    const bool moved = dy != 0 && !settingBar_ && !placing_;
    if (moved) placeAtBar();
    if (dx != 0) {
        QTableView::scrollContentsBy(frozen ? 0 : dx, 0);
        // The captions are drawn whole again: the header's own shift of what it
        // showed leaves pieces of the captions it moved beside the new ones.
        horizontalHeader()->viewport()->update();
    }
    if (dx == 0 && !moved) return;
    if (frozen && dx != 0 && !frozenGeometry_) {
        const int left = colOfSideStep(horizontalScrollBar()->value());
        if (left != grid_->leftCol()) {
            grid_->setLeftCol(left);  // the view's columns follow through syncLeftCol
            return;
        }
    }
    if (syncing_) return;
    syncing_ = true;
    const int top = gridRowAt(0);
    if (top > 0) grid_->setTopRow(top);
    const int left = columnAt(0);
    if (left >= 0 && !frozen) grid_->setLeftCol(left + 1);
    syncing_ = false;
}

void GridWidget::mousePressEvent(QMouseEvent* e) {
    gestureRow_ = gridRowAt(e->position().toPoint().y());
    if (e->button() == Qt::LeftButton) grid_->setLeftButtonDown(true);
    syncMode();
    QTableView::mousePressEvent(e);
}

void GridWidget::mouseReleaseEvent(QMouseEvent* e) {
    gestureRow_ = gridRowAt(e->position().toPoint().y());
    QTableView::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton) grid_->setLeftButtonDown(false);
}

void GridWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    QTableView::mouseDoubleClickEvent(e);
    const QModelIndex idx = window_->toGrid(indexAt(e->position().toPoint()));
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
    if (syncing_ || placing_ || windowBusy_ > 0 || !current.isValid() || !window_) return;
    const QModelIndex g = window_->toGrid(current);
    if (g.isValid()) takeCurrent(g.column() + 1, g.row() + 1);
}

void GridWidget::takeCurrent(int col, int row) {
    curRow_ = row;
    curCol_ = col;
    const int oldCol = grid_->activeCol(), oldRow = grid_->activeRow();
    syncing_ = true;
    grid_->setActiveCell(col, row);
    syncing_ = false;
    // While the window handles the move, the current cell is still the cell left.
    emit leaveCell(oldCol, oldRow, col, row);
    if (grid_->activeCol() == col && grid_->activeRow() == row) grid_->setCurrentCell(col, row);
}

void GridWidget::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    // The marks were set before: the view only draws what changed.
    QTableView::selectionChanged(selected, deselected);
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
    const QModelIndex cell = window_->toGrid(tipIndex_);
    if (!cell.isValid()) return;
    const QString tip = grid_->cellTip(cell.column() + 1, cell.row() + 1);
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
