#include "options/ui/OptionenAnmelden.h"

#include "options/ui/OptionenBefehle.h"
#include "shell/core/ShellHooks.h"

void OptionenAnmelden(zk::ShellHooks& shell) {
    OptionenBefehle::Anmelden({&shell.mainWindow(),
                               [&shell](const QString& name) { shell.setStatusFont(name); },
                               shell.panelFontSize()});
}
