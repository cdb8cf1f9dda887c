// The grid of a loaded list window, found by the window's class name, for
// the dialogs that work on the list they were opened from.
#pragma once

#include <QString>

namespace zk::grid {
class GridModel;
}

namespace DokumentDruckFenster {

// The grid of the loaded window `klasse`: a document list's `SS`, else the
// window's first grid; nullptr when no such window is loaded.
zk::grid::GridModel* ListenGitter(const QString& klasse);

}  // namespace DokumentDruckFenster
