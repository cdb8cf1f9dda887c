// The commands of the position editor that work on the grid: which menu
// items and toolbar buttons the active column enables, inserting a row,
// copying the cell above, the purchase-price columns, undo and redo.
//
// The window carries out the rest (its menus, toolbar, dialogs) and calls
// these in its one command dispatch.
#pragma once

#include <QString>

#include <array>

#include "grid/core/GridEditing.h"
#include "grid/core/GridModel.h"
#include "positions/core/PositionSummen.h"
#include "positions/core/PositionenEingabe.h"

class AllGemCls;

namespace zk::positions {

// The menu items "&Bearbeiten" (0..17) and "&Suchen" (0..6) and the toolbar
// state text the active column asks for. An empty mask leaves the toolbar
// as it is.
struct BefehlsFreigabe {
    QString maske;
    std::array<bool, 18> bearbeiten{};
    std::array<bool, 7> suchen{};
};

// The enabling for active column `col` on a row of type `typ` (column 1, trimmed).
BefehlsFreigabe FreigabeFuer(int col, const QString& typ);

// What inserting a row came to.
enum class Einfuegen {
    Ja,
    PreisInLetzter,  // the row before the last holds a price: nothing done, nothing said
    GridVoll,        // the last row is used: refused, the window says so
};

class PositionenBefehle {
public:
    PositionenBefehle(grid::GridModel& grid, grid::CellEditorPort& box, PositionenEingabe& eingabe,
                      PositionSummen& summen)
        : grid_(grid), box_(box), eingabe_(eingabe), summen_(summen) {}

    // An empty row before the active row; `undo` (when given) learns of it.
    Einfuegen zeileEinfuegen(AllGemCls* undo);
    // F4: the cell above into the active cell, processed as typed (not in
    // column 3). False, nothing done, in row 1 or when the cell above cannot be entered.
    bool feldVonOben();
    // Reverses the check mark `haken` and shows (with width 12) or hides
    // the purchase-price and margin columns by it; column 2 becomes active.
    void ekSpaltenUmschalten(bool& haken);
    // Undo: first the box's own text, then the last stored cell change.
    // False when nothing was undone.
    bool rueckgaengig(AllGemCls& undo);
    // Redo of the last undone cell change; false when none is stored.
    bool wiederholen(AllGemCls& undo);

private:
    bool zelleZurueck(int col, int row, const QVariant& wert);

    grid::GridModel& grid_;
    grid::CellEditorPort& box_;
    PositionenEingabe& eingabe_;
    PositionSummen& summen_;
};

}  // namespace zk::positions
