// The main window's picture source of the toolbars: the pictures behind the
// numbers that the windows' toolbar tables name (30 create, 17 print, 34 help,
// ...). The desktop's icon theme gives them where it has them, the widget
// style's own pictures otherwise; 26, 29 and 35 the program draws itself
// (DrawnToolbarPictures.h). The windows' symbols are the quick menu's
// pictures of the same name in the program folder.
#pragma once

#include <QIcon>

namespace zk {

// The picture of a toolbar picture number; a null icon for a number that
// stands for no picture of ours.
QIcon ToolbarPicture(int nummer);
// The window symbol `name` ("QM_ADR_Bearb"); a null icon when there is none.
QIcon WindowSymbol(const QString& name);

}  // namespace zk
