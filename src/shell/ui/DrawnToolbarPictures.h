// Toolbar pictures the program draws itself, for the numbers no icon theme
// has a fitting picture for: 6 cut, 7 paste, 14 insert a row, 26 the long
// text of a record, 29 an auxiliary calculation, 35 an internal note. Drawn on a 32 x 32 grid and scaled to
// every size a toolbar asks for.
#pragma once

#include <QIcon>

namespace zk {

// The drawn picture of `nummer`; a null icon for any other number.
QIcon DrawnToolbarPicture(int nummer);

}  // namespace zk
