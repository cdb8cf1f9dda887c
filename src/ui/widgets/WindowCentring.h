// Where a window of its own opens that the program has not placed: centred
// over the window it belongs to, else over the main window (without one,
// over the screen), inside the screen's work area. The modal window runner
// and the windows shown without it call this before they first show one.
#pragma once

class QWidget;

namespace zk {

// Centres `window` as above; a window already placed (moved) or no window
// of its own is left where it is.
void UeberHauptfensterZentrieren(QWidget& window);

}  // namespace zk
