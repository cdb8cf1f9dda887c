/*
 * Adds commands under fixed names to the current command table, each opening a window or the
 * customising.
 */
#include "quickmenu/ui/QuickMenuWindows.h"

#include "quickmenu/ui/INetAdrFrm.h"
#include "quickmenu/ui/QMAnpassenFrm.h"
#include "quickmenu/ui/QuickMenuView.h"
#include "quickmenu/ui/Zk4InfoFrm.h"
#include "shell/hooks/ShellCommands.h"

namespace zk {

void RegisterQuickMenuWindows(MainWindowHooks& host, QuickMenuView* view) {
    ShellCommands& commands = ShellCommands::current();
    // The handlers keep a reference to host and the plain view pointer, so both must live as long
    // as the commands can run.
    commands.add(QStringLiteral("INetAdrFrm"), [&host](int aktion) { INetAdrZeigen(aktion, &host); });
    commands.add(QStringLiteral("QMAnpassenFrm"), [](int) { QMAnpassenZeigen(); });
    commands.add(QStringLiteral("Zk4InfoFrm"), [&host](int) { Zk4InfoZeigen(&host); });
    if (view)
        commands.add(QStringLiteral("MDIMain.QMAnpassen"), [view](int) { view->dispatch().QMAnpassen(2); });
}

}  // namespace zk
