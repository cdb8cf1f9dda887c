// The grid widget: a QTableView over the window's GridModel.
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

#include "grid/core/GridModel.h"
#include "ui/widgets/OwnColumnLayout.h"

namespace zk::grid {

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

private:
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
