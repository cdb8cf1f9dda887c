// The serial print of the document lists with the program's input box for
// the paper tray of the first page.
#pragma once

#include <QtGlobal>

namespace zk::grid {
class GridModel;
}

namespace modZk4_01 {

// MarkierteDruckenSchacht (documents/core/SerienDruck.h) asking
// "Schachtnummer für erste Seite" in the input box (4 digits, no proposal).
bool MarkierteDruckenSchacht(qint16 art, zk::grid::GridModel& liste);

}  // namespace modZk4_01
