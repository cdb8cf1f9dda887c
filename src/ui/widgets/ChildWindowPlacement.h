// How a window of the program opens as a child window of the main window's
// work area: framed by the area, it must fit the area's visible part (the
// area itself never scrolls). A window that cannot shrink to it scrolls the part of
// its layout that stretches (its tabs, its form) while its menu, toolbar and
// buttons stay visible; a window that fits is left as it is.
#pragma once

#include <Qt>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace zk {

// Adds `window` to `area` with `flags` (the area's default when none),
// fitted to the area as above; the frame is not shown yet.
QMdiSubWindow* KindFensterEinfuegen(QMdiArea& area, QWidget& window, Qt::WindowFlags flags = {});

// Fits a child window already in its area (KindFensterEinfuegen does it).
void KindFensterEinpassen(QMdiSubWindow& frame);

}  // namespace zk
