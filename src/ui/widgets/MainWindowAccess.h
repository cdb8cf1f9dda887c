// What the toolkit reads of the main window: the window itself, the area its
// child windows share, the quick-menu panel, and a child window's frame;
// and bringing a window to the front.
//
// The main window is the top-level window named "MDIMain"; its child windows
// live in the multiple-document area that is its central widget, the
// quick-menu panel is its child named "QMPic".
#pragma once

class QWidget;
class QMdiArea;
class QMdiSubWindow;

namespace zk {

// The main window, or nullptr while there is none.
QWidget* HauptfensterWidget();
// The area of the child windows, or nullptr.
QMdiArea* KindFensterFlaeche();
// The quick-menu panel, or nullptr.
QWidget* SchnellmenueFeld();
// The frame of a child window of the main window, or nullptr for any other window.
QMdiSubWindow* KindFensterRahmen(const QWidget& fenster);
// Brings a window to the front: a child window of the main window becomes
// the active one of its area, any other window is raised and activated.
void NachVorn(QWidget& fenster);

}  // namespace zk
