// Menu commands from registered windows.
//
// A subsystem that registers a window under its class name in the dialog
// registry gets the menu entries that name that window enabled: the command
// creates a fresh window and shows it through the window runner. The
// mail-book window receives its kind ("E" or "A") as its property "typ".
#pragma once

namespace zk {

// Adds a command for every menu entry whose window is registered and that has
// no command of its own yet. Returns the number added.
int FensterBefehleEintragen();

}  // namespace zk
