// The quick menu's windows in the window gallery: the internet address
// book, the customising dialog and the program information, on the main
// window of the shell.
#pragma once

namespace zk {
class ShellHooks;
}

void QuickMenueGalerie(zk::ShellHooks& shell);
