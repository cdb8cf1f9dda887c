// Key codes as the input routines count them, and their Qt counterparts.
//
// The input routines work with the system's virtual key codes (8 Backspace,
// 9 Tab, 13 Enter, 37..40 arrows, 45 Insert, 46 Delete, 65..90 letters, ...)
// and a shift state (1 Shift, 2 Ctrl, 4 Alt). Also the sending of a key to
// the focused widget.
#pragma once

#include <Qt>

class QKeyEvent;

namespace KeyCodes {

// The virtual key code of a Qt key; 255 for a key that has none here.
int VonQt(int qtKey);
// The Qt key of a virtual key code; 0 for an unknown code.
int NachQt(int keyCode);
// The shift state of Qt modifiers, and back.
int Umschaltung(Qt::KeyboardModifiers modifiers);
Qt::KeyboardModifiers Modifikatoren(int shift);
// The character code a key press carries (8, 9, 13, 27, 1..26 for Ctrl with a
// letter, the typed character), 0 when it carries none.
int Zeichencode(const QKeyEvent& e);

}  // namespace KeyCodes

namespace zk {

// Sends `taste` (down and up) to the focused widget; the key is processed
// after the calling event.
void TasteSenden(QKeyCombination taste);

}  // namespace zk

namespace BIBModul01 {

// Sends the key (down and up) to the focused widget, holding the modifiers
// of `shift` (1 Shift, 2 Ctrl, 4 Alt) around it; the key is processed after
// the calling event.
void SendeTaste(qint16& keyCode, int shift = 0);

}  // namespace BIBModul01
