// Registers the windows of the quick menu under their names, so that the
// main menu and the quick-menu dispatch open them: "INetAdrFrm" (argument:
// 1 web links, 2 e-mail addresses), "QMAnpassenFrm" and "Zk4InfoFrm"; with
// the main window's quick menu also its customising command
// "MDIMain.QMAnpassen" of the main menu.
#pragma once

namespace zk {

class MainWindowHooks;
class QuickMenuView;

void RegisterQuickMenuWindows(MainWindowHooks& host, QuickMenuView* view = nullptr);

}  // namespace zk
