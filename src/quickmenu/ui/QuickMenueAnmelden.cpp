#include "quickmenu/ui/QuickMenueAnmelden.h"

#include "quickmenu/ui/QuickMenuWindows.h"
#include "shell/hooks/ShellHooks.h"

void QuickMenueAnmelden(zk::ShellHooks& shell) { zk::RegisterQuickMenuWindows(shell.mainWindow()); }
