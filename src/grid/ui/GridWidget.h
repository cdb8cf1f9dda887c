// The grid widget: a QTableView over the window's GridModel.
//
// The view holds a window of the grid's rows (GridRowWindow): the rows that
// fit, plus a few, moved as the list scrolls, so that a list of a million
// rows costs the view no more than one of a hundred. The vertical scroll bar
// runs over every shown row of the grid, as the view's own would; the
// current cell, the marked rows, hidden rows and row heights of the rows in
// the window are the grid's, set again whenever the window moves, and what
// the user does (keys, clicks, drags, the wheel) is taken into rows of the
// grid. The widget's own calls (visualRect, cellRect, scrollTo, the
// selection model's select) take indexes of the grid as well as the view's.
//
// The view shows the model's rows with fixed row heights, takes the model's
// column widths, hidden rows and columns, active cell, top row and marked
// rows, and reports back what the user does: the cell cursor moving (the
// window's leave-cell handling), scrolling, header clicks, double clicks and
// the mouse wheel. Editing goes through the floating cell editor
// (GridCellEditor), never through the view's own editors.
//
// The cells are drawn in the view's font (the screen font at the zoom once
// the window is adapted), and a grid opens scrolled to its first column.
#pragma once

#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <memory>

#include "grid/core/GridMarkSelection.h"
#include "grid/core/GridModel.h"
#include "grid/core/GridRowWindow.h"
#include "ui/widgets/OwnColumnLayout.h"

namespace zk::grid {

class GridSelectionModel;

// Draws the cells' border lines on top of the standard cell drawing, and a
// left-aligned text without its trailing blanks: a field shown as stored
// (padded to its width) is then not cut off with an ellipsis.
class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // The text a cell shows: `text` less its trailing blanks when `alignment` is left.
    static QString ShownText(const QString& text, Qt::Alignment alignment);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

// The window's layout memory stores the model's column list (widths in its
// character units), and a column the user resizes takes its new width into
// the model.
class GridWidget : public QTableView, public zk::OwnColumnLayout {
    Q_OBJECT
public:
    // Uses `model` when given (not owned), else a model of its own.
    explicit GridWidget(QWidget* parent = nullptr, GridModel* model = nullptr);
    ~GridWidget() override;

    GridModel& grid() { return *grid_; }
    const GridModel& grid() const { return *grid_; }
    // The rows the view holds now.
    const GridRowWindow& rowWindow() const { return *window_; }

    // The grid cell of the view's current cell (0, 0 when it has none).
    int currentRow() const { return curRow_; }
    int currentCol() const { return curCol_; }
    // The grid row at height `y` of the viewport (also above or below it),
    // -1 where there is none.
    int gridRowAt(int y) const;
    // What the view shows of grid row `row`: hidden, its height in pixels,
    // selected (false for a row outside the window, which it does not hold).
    bool rowShownHidden(int row) const;
    int shownRowHeight(int row) const;
    bool rowShownSelected(int row) const;

    // Pixels of a column width in character units, at the zoom of the
    // settings (the cells' font grows with it, so do the columns), and the
    // units of a width in pixels; pixels of a row height in twips.
    static int columnPixels(double charUnits);
    static double charUnits(int pixels);
    static int rowPixels(double twips);
    // The cell's rectangle in the viewport's coordinates.
    QRect cellRect(int col, int row) const;
    // When set, the mouse wheel does not scroll the view but reports the
    // direction (1 up, -1 down) through `wheel`.
    void setWheelReported(bool on) { wheelReported_ = on; }

    // As the view's, but a cell whose left edge is in view is not scrolled
    // to sideways: a wide column does not push the columns before it out.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    // As the view's, for a grid index too (rows outside the window included).
    QRect visualRect(const QModelIndex& index) const override;
    // As the view's, for a grid index too: a row outside the window is
    // scrolled into it first.
    void setCurrentIndex(const QModelIndex& index);
    // Marks every row of the grid in a grid that marks rows.
    void selectAll() override;
    // A column the view hides because it is scrolled out left of the left
    // column, between the frozen columns and it.
    bool scrolledAway(int col) const;

    // The cell tip shown now (empty when none): a data cell's tip
    // (GridModel::cellTip) shows once the mouse rested on it for
    // kCellTipDelayMs, and goes when the mouse leaves the cell or the grid.
    QString shownCellTip() const { return shownTip_; }
    // The timer of the rest, started when the mouse enters a cell, and its
    // run-out (the mouse rested on the cell: its tip shows), which tests run
    // in place of waiting.
    const QTimer& cellTipTimer() const { return tipTimer_; }
    void cellTipTimerTick();

    QString spaltenText() const override { return grid_ ? grid_->columnLayoutText() : QString(); }
    void spaltenSetzen(const QString& text) override {
        if (grid_) grid_->applyColumnLayoutText(text);
    }

signals:
    // The cell cursor moved from (col, row) to (newCol, newRow).
    void leaveCell(int col, int row, int newCol, int newRow);
    void headerClicked(int col);
    void cellDoubleClicked(int col, int row);
    void wheel(int direction);
    // A grid with frozen columns was scrolled sideways (its cells moved
    // under a cell editor that lies over them).
    void sideScrolled();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;

private:
    // ---- The window of rows (GridWidgetWindow.cpp) ----
    // Pixels of grid row `row` (0 when hidden).
    int rowPx(int row) const;
    bool uniformRows() const { return !grid_->rowLayoutsCustomised(); }
    // Shown rows of the grid before grid row `row`; the grid row of the
    // shown row `n` (0-based); all shown rows; those that fit at the end.
    int shownBefore(int row) const;
    int rowOfShown(int n) const;
    int shownRows() const;
    int fitAtEnd() const;
    // The height the bar counts rows in: the viewport's, or all it may
    // have when every row and column fits.
    int barRoom() const;
    // The scroll bar's range for every shown row; placing the window where
    // its value stands; a new value (the window follows).
    void applyBar();
    void placeAtBar();
    void setBarValue(int value);
    // The grid's top row taken from the view (not while the grid sets it).
    void reportTop();
    // Places the window from grid row `first` + 1 on and sets what the view
    // shows of its rows; `bottom` aligns the last row with the viewport's end.
    void placeWindow(int first, bool bottom);
    void refitWindow();
    void applyWindowRows();
    void restoreCurrent();
    void projectMarks();
    void ensureRowShown(int row, ScrollHint hint);
    bool rowFullyInView(int row) const;
    int viewportY(int row) const;

    // ---- Selection (GridWidgetSelection.cpp) ----
    // A selection asked of the view's selection model, in rows of the grid.
    void userSelect(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command);
    // The current cell taken into the grid (the window's leave-cell handling).
    void takeCurrent(int col, int row);
    // Grid rows first..last (0-based) are about to go: the current cell leaves them.
    void rowsGoing(int first, int last);
    // Rows from grid row `first` + 1 on moved by `n` (n < 0: rows
    // first + 1 .. first - n went) for the selected cells.
    void shiftCellSelection(int first, int n);

    void syncColumns();
    void showCellTip();
    void hideCellTip();
    void applyColumns();
    void syncRows(int first, int last);
    void syncActive(int col, int row);
    void syncTopRow(int row);
    void syncLeftCol(int col);
    void syncMarked();
    void syncMode();
    void updateClientSize();
    int sideSteps() const;
    int sideStepOf(int col) const;
    int colOfSideStep(int step) const;

    std::unique_ptr<GridModel> own_;
    QPointer<GridModel> grid_;  // the model may go before the view
    // Gone with the grid. No child of the view: a child's end is an event to
    // its parent, and the grid may go while the window that holds both is
    // being destroyed, its event filters on the view still in place.
    std::unique_ptr<GridRowWindow> window_;
    GridSelectionModel* selection_ = nullptr;  // a child
    GridMarkSelection marking_;
    int curRow_ = 0, curCol_ = 0;  // the view's current cell in the grid
    // The view's own selection below OperationMode::Single, in the grid's
    // rows (1-based, row <= row2): blocks of cells, kept while out of the window.
    struct CellBlock {
        int row, col, row2, col2;
    };
    std::vector<CellBlock> cellSel_;
    int anchor_ = 0;       // where a shift-extension starts
    int gestureRow_ = -1;  // the row a mouse or key move ends on
    int barValue_ = 0;
    bool bottom_ = false;  // the last row aligned with the viewport's end
    bool placing_ = false;
    bool settingBar_ = false;
    int windowBusy_ = 0;  // rows are leaving the window
    QMetaObject::Connection modelGone_;
    int geometryDepth_ = 0;
    bool syncing_ = false;
    bool wheelReported_ = false;
    bool shown_ = false;
    bool frozenGeometry_ = false;  // the scroll bar is being set, not moved by the user
    int lastMode_ = -1;
    QTimer tipTimer_;
    QPoint tipPos_;
    QModelIndex tipIndex_;
    QString shownTip_;
};

}  // namespace zk::grid
