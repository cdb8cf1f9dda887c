// The registration of the quick menu's windows with the shell: the internet
// address book, the customising dialog and the program information, under
// the names the main menu and the quick-menu dispatch run
// (QuickMenuWindows.h). The panel itself belongs to the main window.
#pragma once

namespace zk {
class ShellHooks;
}

void QuickMenueAnmelden(zk::ShellHooks& shell);
