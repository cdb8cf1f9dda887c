#include "addresses/ui/AdressenAnmelden.h"

#include "addresses/ui/AdressFenster.h"
#include "shell/core/ShellHooks.h"

void AdressenAnmelden(zk::ShellHooks& shell) {
    AdressFenster::Verbindungen verbindungen;
    verbindungen.hilfe = [&shell](const QString& fenster) { shell.showHelp(fenster); };
    shell.install(std::move(verbindungen));
}
