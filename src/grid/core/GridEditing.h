// Grid editing through the floating cell editor.
//
// Grid windows do not type into the grid itself: one input box, the cell
// editor, floats over the active cell. SetSSUnReDo leaves one cell (writes
// the editor's text back, formatted by the column's mask code, and registers
// the change for undo) and enters the next cell the cursor may stop on;
// SetSSEditBox shows the editor or brings it back in line with the active
// cell; SetSSScroll scrolls by the mouse wheel. The editor is reached through
// CellEditorPort so that these rules run with and without widgets.
#pragma once

#include <QString>
#include <vector>

#include "grid/core/GridModel.h"

namespace zk::grid {

// What the edit routines use of the cell editor.
class CellEditorPort {
public:
    virtual ~CellEditorPort() = default;
    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
    virtual QString tag() const = 0;  // the mask code
    virtual void setTag(const QString& tag) = 0;
    virtual int maxLength() const = 0;
    virtual void setMaxLength(int length) = 0;
    // "%" is one digit place, every other character is fixed ("%%.%%.%%%%").
    virtual QString inputPattern() const = 0;
    virtual void setInputPattern(const QString& pattern) = 0;
    // A percentage cell takes only values from 0 to 100 % (MaskedLineEdit::setProzent).
    virtual void setProzent(bool) {}
    // A number cell that also takes a formula (MaskedLineEdit::setFormel).
    virtual void setFormel(bool) {}
    // True when a key or a paste did not fit since the text last had room:
    // the box holds less than was typed (MaskedLineEdit::uebergelaufen).
    virtual bool uebergelaufen() const { return false; }
    virtual bool readOnly() const = 0;
    // The text without the pattern's fixed characters.
    virtual QString clipText() const = 0;
    virtual bool insertMode() const = 0;
    virtual void setInsertMode(bool insert) = 0;
    // Aligns the insert mode with the status bar's insert indicator.
    virtual void alignInsertMode() = 0;
    virtual void setCursorPosition(int position) = 0;
    virtual void setColours(const QColor& background, const QColor& text) = 0;
    virtual bool isVisible() const = 0;
    virtual void setVisible(bool visible) = 0;
    virtual void bringToFront() = 0;
    virtual void sendToBack() = 0;
    // Lays the editor over the cell (`twips` is the cell's rectangle in the grid).
    virtual void placeOver(const GridModel& grid, int col, int row, const QRect& twips) = 0;
    virtual void setFocus() = 0;  // only when visible and enabled
    // Class name of the window the editor belongs to.
    virtual QString parentWindowName() const = 0;

    // The cell whose text the editor was last loaded with (0, 0: none).
    int geladenCol = 0;
    int geladenRow = 0;
};

// The window's column table: per grid column the mask code, the maximum
// length and, when the table has a third item, the input pattern.
struct EditColumn {
    QString maske;
    int maxLaenge = 0;
    QString muster;
    bool prozent = false;  // a discount or surcharge percentage: 0 to 100 %
    bool formel = false;   // a quantity that also takes a formula
};
struct EditColumnTable {
    std::vector<EditColumn> spalten;  // index = grid column; 0 unused
    bool mitMuster = false;           // the table has the third item
    EditColumn spalte(int col) const;
};

}  // namespace zk::grid

namespace BIBModul01 {

// Leaves (col, row) and enters (zielCol, zielRow); -1, -1 as target only
// writes back. The target arguments become the cell entered. While the left
// mouse button is down, a target the cursor may not stop on (locked, hidden,
// a combo box) is refused: nothing is written back, the current cell stays
// active and the target arguments become the current cell.
void SetSSUnReDo(zk::grid::GridModel& grid, zk::grid::CellEditorPort& editor, int col, int row, int& zielCol,
                 int& zielRow, const zk::grid::EditColumnTable& tabelle);
// Action 1 brings the editor in line with the active cell (nothing when
// `skip` is not 0); action 2 shows it when hidden.
void SetSSEditBox(qint16 aktion, zk::grid::GridModel& grid, zk::grid::CellEditorPort& editor, qint16 skip,
                  const zk::grid::EditColumnTable& tabelle);
// Mouse wheel: `richtung` 0 or less scrolls down three rows, above 0 up.
void SetSSScroll(zk::grid::CellEditorPort& editor, zk::grid::GridModel& grid, qint16 richtung,
                 const zk::grid::EditColumnTable& tabelle);

}  // namespace BIBModul01
