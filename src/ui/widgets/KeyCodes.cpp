/*
 * Translates between Qt keys and the numeric codes of the input routines, and queues key presses
 * for the focused widget. A field turns an incoming event into code, shift state and character
 * with VonQt, Umschaltung and Zeichencode. SendeTaste goes the other way through NachQt and
 * Modifikatoren and ends in TasteSenden. The two key tables are not exact inverses.
 */
#include "ui/widgets/KeyCodes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace KeyCodes {

int VonQt(int qtKey) {
    // Qt numbers letters and digits by their upper-case ASCII codes, which are also the virtual
    // key codes, so they pass unchanged.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;
    // The function keys are consecutive on both sides: F5 gives 112 + 4 = 116.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return 112 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
        case Qt::Key_Backspace: return 8;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_Shift: return 16;
        case Qt::Key_Control: return 17;
        case Qt::Key_Alt: return 18;
        case Qt::Key_Escape: return 27;
        case Qt::Key_Space: return 32;
        case Qt::Key_PageUp: return 33;
        case Qt::Key_PageDown: return 34;
        case Qt::Key_End: return 35;
        case Qt::Key_Home: return 36;
        case Qt::Key_Left: return 37;
        case Qt::Key_Up: return 38;
        case Qt::Key_Right: return 39;
        case Qt::Key_Down: return 40;
        case Qt::Key_Insert: return 45;
        case Qt::Key_Delete: return 46;
        case Qt::Key_Plus: return 187;
        case Qt::Key_Comma: return 188;
        case Qt::Key_Minus: return 189;
        case Qt::Key_Period: return 190;
        // The fields take code 0 with shift state 0 as a swallowed key, so an unknown key must not
        // become 0.
        default: return 255;
    }
}

int NachQt(int keyCode) {
    if ((keyCode >= 'A' && keyCode <= 'Z') || (keyCode >= '0' && keyCode <= '9')) return keyCode;
    if (keyCode >= 112 && keyCode <= 123) return Qt::Key_F1 + (keyCode - 112);
    switch (keyCode) {
        case 8: return Qt::Key_Backspace;
        case 9: return Qt::Key_Tab;
        case 13: return Qt::Key_Return;
        case 27: return Qt::Key_Escape;
        case 32: return Qt::Key_Space;
        case 33: return Qt::Key_PageUp;
        case 34: return Qt::Key_PageDown;
        case 35: return Qt::Key_End;
        case 36: return Qt::Key_Home;
        case 37: return Qt::Key_Left;
        case 38: return Qt::Key_Up;
        case 39: return Qt::Key_Right;
        case 40: return Qt::Key_Down;
        case 45: return Qt::Key_Insert;
        case 46: return Qt::Key_Delete;
        // Codes 16 to 18 and 187 to 190, which VonQt can return, also end here, so those keys
        // cannot be sent back.
        default: return 0;
    }
}

int Umschaltung(Qt::KeyboardModifiers modifiers) {
    // The bits add up: Shift with Ctrl gives 3.
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

Qt::KeyboardModifiers Modifikatoren(int shift) {
    Qt::KeyboardModifiers m;
    if (shift & 1) m |= Qt::ShiftModifier;
    if (shift & 2) m |= Qt::ControlModifier;
    if (shift & 4) m |= Qt::AltModifier;
    return m;
}

int Zeichencode(const QKeyEvent& e) {
    switch (e.key()) {
        case Qt::Key_Backspace: return 8;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_Escape: return 27;
        default: break;
    }
    const Qt::KeyboardModifiers m = e.modifiers();
    if (m & Qt::ControlModifier) {
        if (m & Qt::AltModifier) return 0;
        // Letters count from 1, so Ctrl+V gives 86 - 65 + 1 = 22.
        return e.key() >= Qt::Key_A && e.key() <= Qt::Key_Z ? e.key() - Qt::Key_A + 1 : 0;
    }
    if (m & Qt::AltModifier) return 0;
    const QString text = e.text();
    // Some keys carry a control character as text, such as 127 for Delete; they count as keys
    // without a character.
    if (text.isEmpty() || text[0].unicode() < 32 || text[0].unicode() == 127) return 0;
    return text[0].unicode();
}

}  // namespace KeyCodes

namespace zk {

void TasteSenden(QKeyCombination taste) {
    QWidget* ziel = QApplication::focusWidget();
    if (!ziel) return;
    // The event queue takes ownership of both events and deletes them. They carry no text, so a
    // letter sent this way has no character code.
    QCoreApplication::postEvent(ziel,
                                new QKeyEvent(QEvent::KeyPress, taste.key(), taste.keyboardModifiers()));
    QCoreApplication::postEvent(ziel,
                                new QKeyEvent(QEvent::KeyRelease, taste.key(), taste.keyboardModifiers()));
}

}  // namespace zk

namespace BIBModul01 {

void SendeTaste(qint16& keyCode, int shift) {
    int key = KeyCodes::NachQt(keyCode);
    if (key == 0) return;
    // Qt reports Shift+Tab as a key of its own, so the backward step is sent in that form.
    if (key == Qt::Key_Tab && (shift & 1)) key = Qt::Key_Backtab;
    zk::TasteSenden(QKeyCombination(KeyCodes::Modifikatoren(shift), Qt::Key(key)));
}

}  // namespace BIBModul01
