// The key-down rules of the input fields, without a widget.
//
// Says what a key-down in an input field turns into (swallowed, replaced, or
// passed on) and which action on the box goes with it; the widget layer
// carries the action out. Also the Shift+Insert mark of the grid editors.
#pragma once

#include <QString>

namespace KeyRules {

// What the box does besides passing on or swallowing the key.
enum class TastenAktion {
    Keine,
    EinfuegenPruefen,  // Shift+Insert or Ctrl+V: clean and check the clipboard
                       // (InputMaskRules::EinfuegeText, EinfuegenErlaubt)
    TextLeeren,        // Ctrl+Y: the text is emptied
    BisEndeLoeschen,   // Ctrl+D: send Shift+End and Delete
    Kleinschreibung,   // Ctrl+K: the whole text in lower case
    Grossschreibung,   // Ctrl+G: the whole text in upper case
    TextPruefung,      // Ctrl+R: the text action runs on the box
    FokusTextZurueck,  // Ctrl+Z: the text of the moment the box got the focus
    NaechstesFeld,     // Down arrow in a dialog field: send Tab
    VorigesFeld,       // Up arrow in a dialog field: send Shift+Tab
};

// The key after the rules (key code and shift state 0: swallowed) and the action.
struct TasteUnten {
    int keyCode = 0;
    int shift = 0;
    TastenAktion aktion = TastenAktion::Keine;
};

// The box as a key-down sees it.
struct FeldZustand {
    QString tag;
    int maxLength = 0;
    bool locked = false;
};

// The key-down rules; `modus` "M" for dialog fields, "T" for grid and list
// editors, anything else for neither. Shift state: 1 Shift, 2 Ctrl, 4 Alt.
// Ctrl+Z is swallowed also in a locked box, where the text stays.
TasteUnten TasteRunter(const QString& modus, const FeldZustand& feld, int keyCode, int shift);

}  // namespace KeyRules

namespace BIBModul01 {

// Sets `flag` to -1 on Shift+Insert (key code 45, shift state 1) unless it already is.
void L_ShiftInsertPruefen(const qint16& keyCode, const qint16& shift, qint16& flag);

}  // namespace BIBModul01
