// The names of the active window and of the control that has the focus.
//
// A window's name is its objectName, or its class name without namespace
// when it has none; a control's name is its objectName. In the main window,
// the active window is its active child window.
#pragma once

#include <QString>

class QWidget;

namespace BIBModul01 {

// The name of the active window; empty when there is none (pending events
// are let run once first).
QString AktivesFormular();

// The name of the control that has the focus; empty when there is none.
QString AktivesControl();

// The name of the window's active control (the one that has, or last had,
// the focus in it); empty when there is none.
QString AktivesControlVonForm(const QWidget& fenster);

}  // namespace BIBModul01
