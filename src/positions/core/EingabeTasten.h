// The key map of the position editor's input box and the items of its popup
// menu, as pure functions of the key, the column and the row type.
//
// Keys are Qt key combinations; of the modifiers Shift, Ctrl and Alt count
// (the keypad's Enter is Enter). The common key-down rules of input boxes
// run before the map: they turn Shift+Tab into Alt+Left, empty the box on
// Ctrl+Y and put its text back on Ctrl+Z.
#pragma once

#include <QKeyCombination>
#include <QString>

#include <array>
#include <optional>

namespace zk::positions {

enum class TastenBefehl {
    Keiner,          // left to the box (caret, Backspace, characters)
    Gesperrt,        // swallowed: read-only mode
    Schliessen,      // Esc
    Hilfe,           // F1
    Weiter,          // Enter: next cell to the right, the mark cleared
    WeiterTab,       // Tab, Alt+Right: as Enter, the mark kept
    Links,           // Alt+Left (and Shift+Tab)
    Runter,          // Down
    Hoch,            // Up
    SeiteRunter,     // Page Down
    SeiteHoch,       // Page Up
    Anfang,          // Alt+Home
    Ende,            // Alt+End
    ZeileEinfuegen,  // Alt+Insert
    ZeileLoeschen,   // Alt+Delete
    TextSuche,       // F2, Shift+F2
    Markieren,       // F6, Shift+Down: row-selection mode
    BlockEinfuegen,  // F7
    Popup,           // F10
    Leeren,          // Ctrl+Y
    Zurueck,         // Ctrl+Z
    Leerlauf,        // Ctrl+L: the blank walk
};

// The command of `taste`; `gesperrt` is the box's read-only state, under
// which only Up, Down and Enter act (Esc and F1, with any modifiers, always
// do). Shift+Down is F6, under the read-only state too.
TastenBefehl TasteAbbilden(QKeyCombination taste, bool gesperrt);

// Whether the key sets the input-changed mark before the box sees it:
// Delete, Shift+Insert, Ctrl+V.
bool TasteSetztMarke(QKeyCombination taste);

// Whether the command stops at a cell of its own so that the take-over
// bracket stays open (Alt+Delete, F7).
bool KlammerBleibtOffen(TastenBefehl befehl);

// The items menPupUp(0) to menPupUp(10) shown when the box is right-clicked
// (or F10 in column 2) in column `col` of a row of type `typ`; nothing when
// no popup menu is shown.
using PopupPunkte = std::array<bool, 11>;
std::optional<PopupPunkte> PopupSichtbar(int col, const QString& typ);

}  // namespace zk::positions
