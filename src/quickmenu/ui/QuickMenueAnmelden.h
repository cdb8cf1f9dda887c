// The registration of the quick menu's windows with the shell: the internet
// address book, the customising dialog and the program information, under
// the names the main menu and the quick-menu dispatch run
// (QuickMenuWindows.h), and the factory of the main window's own quick-menu
// panels (shell/hooks/QuickMenuPanels.h).
#pragma once

namespace zk {
class ShellHooks;
}

void QuickMenueAnmelden(zk::ShellHooks& shell);
