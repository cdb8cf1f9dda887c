#include "quickmenu/ui/QuickMenueAnmelden.h"

#include "quickmenu/ui/QuickMenuView.h"
#include "quickmenu/ui/QuickMenuWindows.h"
#include "shell/hooks/QuickMenuPanels.h"
#include "shell/hooks/ShellHooks.h"

void QuickMenueAnmelden(zk::ShellHooks& shell) {
    zk::RegisterQuickMenuWindows(shell.mainWindow());
    // The main window's own panels, made once every subsystem has registered.
    shell.install(zk::QuickMenuPanelsFactory{
        [](zk::QuickMenuHost& host, QWidget* parent) -> std::unique_ptr<zk::QuickMenuPanels> {
            return std::make_unique<zk::QuickMenuView>(host, parent);
        }});
}
