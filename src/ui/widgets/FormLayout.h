// Window placement and layout memory.
//
// L_FormZentrieren gives every window its first position (a child window in
// the main window's inner area, any other centred on the main window's
// monitor). L_FormLayoutSpeichern and L_FormLayoutLaden keep a window's
// state, position, size and the columns of its grids (QTableView) and list
// views (QTreeView) in the registry below the forms key, and bring them back;
// a window that would come back on a monitor that is gone is centred again.
// A control of a control array carries its index in the property "Index",
// a window its variant in the property "Tag".
#pragma once

class QWidget;

namespace BIBModul01 {

// Centres the window on the main window (the second argument is not consulted).
void L_FormZentrieren(QWidget& form, QWidget* mdiMain = nullptr);

// Stores the window's layout; called while the window unloads.
void L_FormLayoutSpeichern(QWidget& form);

// Restores a stored layout; called while the window loads, after centring.
void L_FormLayoutLaden(QWidget& form);

}  // namespace BIBModul01
