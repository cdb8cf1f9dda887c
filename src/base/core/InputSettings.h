// Look and input behaviour of the windows: zoom, screen font, the flags of
// the input boxes, focus and grid colours (OLE colours), the characters the
// input masks accept, and the shared state of boxes and grids.
//
// One instance for the run: inputSettings(); tests install fresh ones with
// SessionScope (base/core/Session.h).
#pragma once

#include <QString>

#include "base/core/ProcessWide.h"

namespace zk {

struct InputSettings {
    QString gZeichenText = QStringLiteral(  // free text (masks "A", "a")
        "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ\u00e4\u00f6\u00fc\u00c4\u00d6\u00dc"
        "\u00a7\u00df\u00f8!$%&/\\()[]=?'#@+*~<>|,;.:-_\u00b0 \u00bd\u00bc\"");
    QString gZeichenMatch = QStringLiteral(  // match codes (masks "M", "m")
        "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ+*-/._ ");
    QString gZeichenZahl = QStringLiteral("1234567890+-,. ");  // number fields
    QString gZeichenDatei = QStringLiteral(                    // file names (masks "F", "f")
        "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ\u00e4\u00f6\u00fc\u00c4\u00d6\u00dc"
        "\u00a7\u00df\u00f8!$%&()[]='#@+~,;-_ ");
    double glAnpassen = 0;                                   // zoom: -1 off, 0 automatic, > 0 the factor
    double gZoomFaktor = 1.0;                                // zoom factor in force
    QString glScreenFont = QStringLiteral("MS Sans Serif");  // screen font of all windows
    qint16 glSelect = 0;                                     // -1: a box selects its text on focus
    qint16 glInsert = 0;                                     // -1: boxes start in insert mode
    qint32 InputOverwritePasteMode = 0;                      // paste mode of boxes in overwrite mode
    qint16 glFillChars = 0;                                  // -1: boxes show "_" in empty places
    qint16 glBeep = 0;                                       // not 0: input errors beep
    qint16 gXPThemeActive = 0;                               // -1: the desktop's visual styles are on
    quint32 glHfE = 0x80000005u;                             // background of the focused box (OLE colour)
    quint32 glVfE = 0x80000008u;                             // text colour of the focused box (OLE colour)
    QString gFocusText;                                      // text of the box when it got the focus
    qint16 gTextCheckActive = 0;                             // -1 while the Ctrl+R text action runs
    quint32 glHfK = 0x80000005u;                             // background of the third field state
    quint32 glVfK = 0x80000008u;                             // text colour of the third field state
    bool MdiChildEscUnload = false;                          // Escape closes child windows
    quint32 glHfgE = 0x8000000Fu;                            // background of locked grid cells (OLE colour)
    quint32 glVfgE = 0x80000008u;                            // text colour of locked grid cells (OLE colour)
    qint16 gSSBusy = 0;  // -1 while a cell editor is moved or a grid scrolled by the wheel

    static InputSettings& current() { return ProcessWide<InputSettings>::get(); }
};

inline InputSettings& inputSettings() { return InputSettings::current(); }

}  // namespace zk
