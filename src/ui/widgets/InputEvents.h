// The shared handlers of the input fields' key, focus and insert-mode events.
//
// Every input field (MaskedLineEdit) calls them from its own events, so all
// fields of all windows filter, format and align their insert mode alike;
// the rules themselves are in ui/core (InputMaskRules.h, KeyRules.h).
#pragma once

#include <QString>
#include <QVariant>

namespace zk {
class MaskedLineEdit;
}

namespace BIBModul01 {

// The key-press filter: sets `keyAscii` to 0 to refuse the key or replaces
// it; `changed` (when given) becomes true when the key was taken, false when
// the character set refused it.
void L_EingabeKeyPress(zk::MaskedLineEdit& box, qint16& keyAscii, QVariant* changed = nullptr);

// The key-down rules; `modus` "M" for fields of dialog windows, "T" for grid
// and list editors. Sets key code and shift state to 0 to swallow a key.
void L_EingabeKeyDown(const QString& modus, zk::MaskedLineEdit& box, qint16& keyCode, qint16& shift);

// Entering a field: thousands separators removed for editing, focus text and
// colours set, insert mode aligned, caret at the start.
void L_EingabeGotFocus(zk::MaskedLineEdit& box);

// Leaving a field: numbers, times and dates formatted and checked, colours
// and insert mode reset.
void L_EingabeLostFocus(zk::MaskedLineEdit& box);

// Aligns the field's insert mode with the main window's insert indicator
// (overwrite mode when there is none); nothing while Alt is held down.
void L_EinfuegeModusAbgleichen(zk::MaskedLineEdit& box);

}  // namespace BIBModul01
