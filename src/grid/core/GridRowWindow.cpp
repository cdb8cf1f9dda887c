/*
 * Presents a slice of the grid as a table of its own by shifting row numbers by first_; columns
 * pass through unshifted. Reads and edits from the view go through toGrid to the grid, while the
 * grid's change signals come back through the private handlers, which cut them to the slice. Only
 * place and gridRowsChanged alter first_ and count_, and both announce a new count to the view
 * before they move first_.
 */
#include "grid/core/GridRowWindow.h"

#include <algorithm>

namespace zk::grid {

GridRowWindow::GridRowWindow(GridModel& grid, QObject* parent) : QAbstractTableModel(parent), grid_(&grid) {
    connect(&grid, &QAbstractItemModel::dataChanged, this, &GridRowWindow::gridDataChanged);
    connect(&grid, &QAbstractItemModel::headerDataChanged, this, &GridRowWindow::gridHeaderChanged);
    // The columns are the grid's: their changes reach the view as they come.
    connect(&grid, &QAbstractItemModel::columnsAboutToBeInserted, this,
            [this](const QModelIndex&, int a, int b) { beginInsertColumns({}, a, b); });
    connect(&grid, &QAbstractItemModel::columnsInserted, this, [this] { endInsertColumns(); });
    connect(&grid, &QAbstractItemModel::columnsAboutToBeRemoved, this,
            [this](const QModelIndex&, int a, int b) { beginRemoveColumns({}, a, b); });
    connect(&grid, &QAbstractItemModel::columnsRemoved, this, [this] { endRemoveColumns(); });
    // These four signals arrive after the grid has changed, so gridRowsChanged measures against
    // the new number of rows.
    connect(&grid, &QAbstractItemModel::rowsInserted, this, &GridRowWindow::gridRowsChanged);
    connect(&grid, &QAbstractItemModel::rowsRemoved, this, &GridRowWindow::gridRowsChanged);
    connect(&grid, &QAbstractItemModel::modelReset, this, &GridRowWindow::gridRowsChanged);
    connect(&grid, &QAbstractItemModel::layoutChanged, this, &GridRowWindow::gridRowsChanged);
}

QModelIndex GridRowWindow::toGrid(const QModelIndex& viewIndex) const {
    if (!grid_ || !viewIndex.isValid() || viewIndex.model() != this) return {};
    return grid_->index(first_ + viewIndex.row(), viewIndex.column());
}

QModelIndex GridRowWindow::fromGrid(const QModelIndex& gridIndex) const {
    if (!grid_ || !gridIndex.isValid() || gridIndex.model() != grid_) return {};
    // Index rows count from 0 and viewRow takes a row from 1: with first_ 10, index row 12 is grid
    // row 13 and view row 2.
    const int v = viewRow(gridIndex.row() + 1);
    return v < 0 ? QModelIndex() : index(v, gridIndex.column());
}

void GridRowWindow::place(int first, int count) {
    const int rows = grid_ ? grid_->maxRows() : 0;
    // With 100 rows, place(95, 20) gives first 95 and count 5. An empty grid gives 0 and 0.
    first = std::clamp(first, 0, std::max(0, rows - 1));
    count = std::clamp(count, 0, rows - first);
    if (count > count_) {
        beginInsertRows({}, count_, count - 1);
        count_ = count;
        endInsertRows();
    } else if (count < count_) {
        beginRemoveRows({}, count, count_ - 1);
        count_ = count;
        endRemoveRows();
    }
    // With the same first row, the rows that stay show what they showed before, and the insert or
    // remove has told the view the rest.
    if (first == first_) return;
    first_ = first;
    if (count_ > 0 && columnCount() > 0) {
        emit dataChanged(index(0, 0), index(count_ - 1, columnCount() - 1));
        emit headerDataChanged(Qt::Vertical, 0, count_ - 1);
    }
}

void GridRowWindow::gridRowsChanged() {
    const int rows = grid_ ? grid_->maxRows() : 0;
    // With first_ 50 and count_ 20, a grid cut to 60 rows leaves 50 and 10; one cut to 30 rows
    // leaves its last row, 29 and 1.
    if (first_ + count_ > rows) {
        // Rows went under the window: it keeps its first row while any is left.
        const int first = std::clamp(first_, 0, std::max(0, rows - 1));
        const int count = std::clamp(rows - first, 0, count_);
        if (count < count_) {
            beginRemoveRows({}, count, count_ - 1);
            count_ = count;
            endRemoveRows();
        }
        first_ = first;
    }
    // Announced even when nothing was cut, since a sort or an insert above the window puts other
    // rows into the same places.
    if (count_ > 0 && columnCount() > 0) {
        emit dataChanged(index(0, 0), index(count_ - 1, columnCount() - 1));
        emit headerDataChanged(Qt::Vertical, 0, count_ - 1);
    }
}

void GridRowWindow::gridDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                    const QList<int>& roles) {
    // With first_ 10 and count_ 5, a change of grid index rows 8 to 12 becomes view rows 0 to 2. A
    // change wholly outside, or an empty window, gives a > b.
    const int a = std::max(topLeft.row() - first_, 0);
    const int b = std::min(bottomRight.row() - first_, count_ - 1);
    if (a > b) return;
    emit dataChanged(index(a, topLeft.column()), index(b, bottomRight.column()), roles);
}

void GridRowWindow::gridHeaderChanged(Qt::Orientation orientation, int first, int last) {
    if (orientation == Qt::Horizontal) {
        emit headerDataChanged(orientation, first, last);
        return;
    }
    const int a = std::max(first - first_, 0);
    const int b = std::min(last - first_, count_ - 1);
    if (a <= b) emit headerDataChanged(orientation, a, b);
}

int GridRowWindow::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count_; }

int GridRowWindow::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !grid_ ? 0 : grid_->columnCount();
}

QVariant GridRowWindow::data(const QModelIndex& index, int role) const {
    const QModelIndex g = toGrid(index);
    return g.isValid() ? grid_->data(g, role) : QVariant();
}

QVariant GridRowWindow::headerData(int section, Qt::Orientation orientation, int role) const {
    if (!grid_) return {};
    // Only vertical sections are rows and need the shift.
    return grid_->headerData(orientation == Qt::Vertical ? first_ + section : section, orientation, role);
}

Qt::ItemFlags GridRowWindow::flags(const QModelIndex& index) const {
    const QModelIndex g = toGrid(index);
    return g.isValid() ? grid_->flags(g) : Qt::NoItemFlags;
}

bool GridRowWindow::setData(const QModelIndex& index, const QVariant& value, int role) {
    const QModelIndex g = toGrid(index);
    // Nothing is emitted here: the view learns of an edit when the grid's own dataChanged comes
    // back through gridDataChanged.
    return g.isValid() && grid_->setData(g, value, role);
}

}  // namespace zk::grid
