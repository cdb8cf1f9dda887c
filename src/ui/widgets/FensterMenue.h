// The "&Fenster" menu of a child window: when it opens it lists the shown
// child windows of the main window, the active one ticked; choosing one
// brings it to the front. Without a main window the menu stays empty.
#pragma once

class QMenu;

namespace zk {

// Makes `menue` fill itself with the child windows each time it opens.
void FensterMenueFuellen(QMenu& menue);

}  // namespace zk
