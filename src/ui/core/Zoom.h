// The zoom factor of the windows and the small routines that go with it.
//
// The zoom factor is computed once at start (and again when the options are
// saved) from the zoom setting, the screen size and the interface language;
// every window is scaled by it when it loads. The geometry and font rules of
// the form adaptation are here as plain arithmetic on twips, so that the
// widget layer only reads and writes the controls.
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

namespace FormAnpassung {

// The font factor of the windows: gZoomFaktor for the interface languages
// "Austria", "Deutschland" and "England", 80 % of it for all others.
double Schriftfaktor();

// Position and size of a control in twips.
struct Lage {
    double left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Lage&) const = default;
};

// The geometry step: each value scaled by the factor (a negative left, a
// control on a hidden tab page, keeps its 75000-twip offset), rounded to
// whole twips and put on whole pixels (halves to the even neighbour).
Lage Skaliert(const Lage& lage, double faktor, double twipsProPixelX, double twipsProPixelY);

}  // namespace FormAnpassung
