// The room a window of the program may take on the screen: the work area of
// the monitor that shows the main window (the primary monitor while there is
// none), less a title bar (at least 30 pixels) and the window frame.
// Windows that grow with their content (message texts, lists) grow up to it
// and then scroll.
#pragma once

#include <QSize>

namespace zk {

QSize ScreenRoom();

}  // namespace zk
