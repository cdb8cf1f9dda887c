// The main window's place from one start to the next.
//
// HauptfensterPlatzieren places the window before it is shown: at the first
// start maximised over a centred frame of a sensible size; at a later start
// as it was left (maximised or not), its normal frame brought onto the
// monitors of today (MainWindowPlacement.h). HauptfensterMerken keeps that
// place while the window unloads, below the forms key in the window's
// layout key as every window keeps its layout: "WindowState" 0 or 2, and
// for a normal window "Left", "Top" of its frame and "Width", "Height" of
// its inner area in twips (a maximised window keeps the normal frame it
// was last left with).
#pragma once

#include <QSize>

class QWidget;

namespace BIBModul01 {

// `wunsch` is the inner size the window asks for at its first start (pixels).
void HauptfensterPlatzieren(QWidget& fenster, QSize wunsch);

void HauptfensterMerken(const QWidget& fenster);

}  // namespace BIBModul01
