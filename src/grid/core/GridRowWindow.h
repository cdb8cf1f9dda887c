// The rows of a grid a view holds: a window of consecutive rows of the
// window's GridModel, from `first` on, `count` of them.
//
// A view lays out one header section per row of its model, shown or hidden,
// and does so again whenever the number of rows changes: over a list of a
// million rows that costs more than filling the rows in view. The grid
// widget therefore shows this model, a window of the rows that fit plus a
// few, and moves the window as the list scrolls; view row i is grid row
// first + i + 1. Cells, captions and row headers are the grid's; a change
// of the grid's cells inside the window reaches the view, and so do its
// columns. A change of the grid's rows (inserted, removed, sorted, a new
// list) leaves the window where it stands, cut to the rows still there:
// whoever moves the window places it again.
#pragma once

#include <QAbstractTableModel>
#include <QPointer>

#include "grid/core/GridModel.h"

namespace zk::grid {

class GridRowWindow : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridRowWindow(GridModel& grid, QObject* parent = nullptr);

    GridModel* grid() const { return grid_; }
    int first() const { return first_; }  // grid rows before the window
    int count() const { return count_; }
    // Grid row (1-based) of view row `viewRow`; view row of grid row `row`,
    // -1 outside the window.
    int gridRow(int viewRow) const { return first_ + viewRow + 1; }
    int viewRow(int row) const {
        const int v = row - 1 - first_;
        return v >= 0 && v < count_ ? v : -1;
    }
    // The grid's index of a view index and the view's of a grid index (an
    // invalid index outside the window).
    QModelIndex toGrid(const QModelIndex& viewIndex) const;
    QModelIndex fromGrid(const QModelIndex& gridIndex) const;
    // Places the window on `count` rows from grid row `first` + 1 on, held to
    // the grid's rows. A new count adds or takes rows at the window's end;
    // a new first row announces every cell of the window changed.
    void place(int first, int count);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    void gridDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles);
    void gridHeaderChanged(Qt::Orientation orientation, int first, int last);
    // After the grid's rows changed: the window cut to the rows there, its cells announced.
    void gridRowsChanged();

    QPointer<GridModel> grid_;
    int first_ = 0;
    int count_ = 0;
};

}  // namespace zk::grid
