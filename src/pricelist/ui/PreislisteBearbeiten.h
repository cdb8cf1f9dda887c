// The command that opens the price-list editor for the current price list.
#pragma once

class Zk4PreiseListeFrm;

namespace modZk4_01 {

// Opens the current price list with the write lock and shows the editor as a
// child window of the main window (an editor open already comes to the
// front). A list without articles first asks for a first article number and
// inserts it through the same channel. Stops quietly when no list is chosen,
// the list cannot be opened (the storage layer said why) or no number is
// given. The editor shown, or nullptr.
Zk4PreiseListeFrm* PreislisteBearbeiten();

}  // namespace modZk4_01
