// The main window's picture source of the toolbars: the pictures behind the
// numbers that the windows' toolbar tables name (30 create, 17 print, 34 help,
// ...). The desktop's icon theme gives them where it has them, the widget
// style's own pictures otherwise.
#pragma once

#include <QIcon>

namespace zk {

// The picture of a toolbar picture number; a null icon for a number that
// stands for no picture of ours.
QIcon ToolbarPicture(int nummer);

}  // namespace zk
