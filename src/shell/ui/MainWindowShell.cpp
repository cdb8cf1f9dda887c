/*
 * Forwards the calls of the subsystems' windows to the main window's hooks, and looks up the
 * current command, dialog and gallery registries on each call instead of storing them.
 */
#include "shell/ui/MainWindowShell.h"

#include "shell/core/MainMenuCommands.h"
#include "shell/hooks/MainWindowHooks.h"
#include "shell/hooks/ShellCommands.h"
#include "ui/core/DialogRegistry.h"
#include "ui/core/WindowGallery.h"

namespace zk {

// Neither function is called here: the main window makes this object before its quick menu, so the
// font size is asked for anew on each panelFontSize() call.
MainWindowShell::MainWindowShell(MainWindowHooks& window, QMdiArea* area,
                                 std::function<void(const QString&)> setStatusFont,
                                 std::function<float()> panelFontSize)
    : window_(window),
      area_(area),
      setStatusFont_(std::move(setStatusFont)),
      panelFontSize_(std::move(panelFontSize)) {}

// The kept installations go while this object is still the borrowed main window service, as
// asService_ is destroyed only after this body.
MainWindowShell::~MainWindowShell() {
    // Each installation restores the one it replaced: the last one goes first.
    while (!kept_.empty()) kept_.pop_back();
}

ShellCommands& MainWindowShell::commands() { return ShellCommands::current(); }

DialogRegistry& MainWindowShell::dialogs() { return DialogRegistry::current(); }

WindowGallery& MainWindowShell::gallery() { return WindowGallery::current(); }

void MainWindowShell::hilfe(const QString& fenster) { FensterHilfeZeigen(fenster); }

void MainWindowShell::QMggfWeg() { window_.QMggfWeg(); }

void MainWindowShell::QMggfHer() { window_.QMggfHer(false); }

void MainWindowShell::projektGeaendert() {
    window_.menueRegelnAnwenden(true);
    window_.InitQuickMenue();
}

}  // namespace zk
