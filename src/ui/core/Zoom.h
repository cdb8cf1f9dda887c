// The zoom factor of the windows and the small routines that go with it.
//
// The zoom factor is computed once at start (and again when the options are
// saved) from the zoom setting, the screen size and the interface language;
// every window is scaled by it when it loads (the arithmetic of that step is
// in FormScaling.h).
#pragma once

#include <QString>
#include <QVariant>

namespace BIBModul01 {

// Sets gZoomFaktor from glAnpassen, the screen size and gSprache, fitted to
// the reference font size (always positive).
void L_ZoomFaktorSetzen(const float& referenzGroesse);

// The value multiplied by gZoomFaktor (as a double).
QVariant L_Zoom(const QVariant& wert);

// A system metric (2, 3, 4, 15, 32, 33) in twips as a 16-bit number; 0 for
// any other index.
qint16 GetSystemMetricsTwips(qint32 index);

// Sounds the system beep when the user wants input errors signalled (glBeep).
void L_Beep();

}  // namespace BIBModul01
