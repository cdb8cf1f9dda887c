/*
 * Bundles the main window, a setter for the status font and a getter for the panel's font size,
 * and hands them to OptionenBefehle::Anmelden.
 */
#include "options/ui/OptionenAnmelden.h"

#include "options/ui/OptionenBefehle.h"
#include "shell/hooks/ShellHooks.h"

void OptionenAnmelden(zk::ShellHooks& shell) {
    // Both lambdas hold a reference to shell, so shell must outlive the registered command.
    const OptionenHauptfenster haupt{&shell.mainWindow(),
                                     [&shell](const QString& name) { shell.setStatusFont(name); },
                                     [&shell] { return shell.panelFontSize(); }};
    OptionenBefehle::Anmelden(haupt);
}
