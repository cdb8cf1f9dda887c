// The usual wiring of a grid window's cell editor.
//
// Connects a GridWidget with its GridCellEditor and the window's column
// table: a cell move by mouse or keyboard leaves the old cell and enters the
// new one (SetSSUnReDo), the mouse wheel over the editor scrolls
// (SetSSScroll), scrolling by the scroll bars brings the editor back in line
// (SetSSEditBox 1). A click on a locked or hidden cell sends the editor back
// to the current cell, writing its text into it. In the editor, Enter and Tab move one column to the
// right, Shift+Tab one to the left, Up and Down one row. Windows with their
// own key rules set the editor's keyDownHandler after this, or hand them
// over as Qt key combinations (eigeneTasten). A date column
// ("D", "d") is kept at least as wide as a date in the grid's font.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "grid/core/GridEditing.h"
#include "grid/ui/GridCellEditor.h"

namespace zk::grid {

class GridWidget;

class GridEditController : public QObject {
    Q_OBJECT
public:
    GridEditController(GridWidget& grid, const QString& windowName, EditColumnTable tabelle);
    ~GridEditController() override;

    GridCellEditor& editor() { return *editor_; }
    const EditColumnTable& tabelle() const { return tabelle_; }
    void setTabelle(EditColumnTable tabelle) {
        tabelle_ = std::move(tabelle);
        datumsSpaltenWeiten();
    }

    // Shows the editor over the active cell (SetSSEditBox 2).
    void zeigen();
    // Leaves the editor's cell for (col, row); -1, -1 only writes back.
    void gehe(int col, int row);

    // The window's own keys in place of the moves above: `taste` gets each
    // key the shared input rules leave, as a Qt key combination; true
    // swallows it.
    void eigeneTasten(std::function<bool(QKeyCombination taste)> taste);

    // Where a mouse click on (col, row) sends the editor, asked before the
    // clicked cell is tested: a window may send a click on a cell the editor
    // never takes to another cell of the row. Unset: the clicked cell.
    std::function<void(int& col, int& row)> klickZiel;
    // When set, a click on a cell that may take the editor brings back an
    // editor that scrolling hid (SetSSEditBox 2), over the clicked cell; not
    // while the grid selects rows (extended selection).
    bool klickHoltEditor = false;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

signals:
    // The cell the editor was laid over.
    void zelleBetreten(int col, int row);

private:
    void datumsSpaltenWeiten();

    GridWidget& grid_;
    QPointer<GridCellEditor> editor_;  // a child of the grid's viewport
    EditColumnTable tabelle_;
};

}  // namespace zk::grid
