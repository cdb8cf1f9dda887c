// The form adaptation: every window calls L_FormAnpassen once while it loads.
//
// It scales the window and its controls by the zoom factor, gives the
// controls the screen font at the font factor, hands the user's input
// preferences to the input fields, gives grids and rich-text controls the
// window colours, shows every tab title whole, and gives the window the main
// window's icon. Controls placed by a layout keep the layout's geometry (the
// layout follows the new fonts); those placed by hand are scaled and put on
// whole pixels.
#pragma once

class QWidget;

namespace BIBModul01 {

// Adapts the window once; a second call would scale it again.
void L_FormAnpassen(QWidget& form);

// Keeps a normal (neither minimised nor maximised) window at least at the
// minimum size in twips: the height first, then the width.
void L_FormMindestGroesse(QWidget& form, const float& minBreite, const float& minHoehe);

}  // namespace BIBModul01
