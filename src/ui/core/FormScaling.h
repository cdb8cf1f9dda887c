// The geometry and font rules of the form adaptation as plain arithmetic on
// twips: the font factor of the windows and the step that scales a control's
// position and size by the zoom factor. The widget layer (L_FormAnpassen)
// only reads and writes the controls.
#pragma once

namespace FormScaling {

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

}  // namespace FormScaling
