// The grid widget's selection model: every selection asked of it (by the
// view's keys and clicks, by a window, by a test) goes to the widget, which
// marks the grid's rows and has those in the window shown selected (pass,
// project). A selection of the grid's own indexes is taken as well.
#pragma once

#include <QItemSelectionModel>
#include <functional>

namespace zk::grid {

class GridSelectionModel : public QItemSelectionModel {
    Q_OBJECT
public:
    using QItemSelectionModel::QItemSelectionModel;

    std::function<void(const QItemSelection&, SelectionFlags)> onSelect;

    void select(const QModelIndex& index, SelectionFlags command) override {
        select(QItemSelection(index, index), command);
    }
    void select(const QItemSelection& selection, SelectionFlags command) override {
        if (passing_ || !onSelect) {
            QItemSelectionModel::select(selection, command);
            return;
        }
        onSelect(selection, command);
    }
    // What the view shows selected, set by the widget alone.
    void pass(const QItemSelection& selection, SelectionFlags command) {
        passing_ = true;
        QItemSelectionModel::select(selection, command);
        passing_ = false;
    }
    void project(const QItemSelection& selection) { pass(selection, ClearAndSelect); }

private:
    bool passing_ = false;
};

}  // namespace zk::grid
