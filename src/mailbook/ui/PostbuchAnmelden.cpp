#include "mailbook/ui/PostbuchAnmelden.h"

#include "mailbook/ui/POBearbeitenFrm.h"
#include "mailbook/ui/POSelektionenFrm.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/DialogRegistry.h"

void PostbuchAnmelden(zk::ShellHooks& shell) {
    // Extras -> "&Postbuch" -> "Post&eingang" / "Post&ausgang" and the quick
    // menu pass the half as its letter: the one window opens on it.
    shell.commands().add(QStringLiteral("POBearbeitenFrm"), [](int halbe) {
        POBearbeitenFrm::Oeffnen(halbe == 'A' ? QStringLiteral("A") : QStringLiteral("E"));
    });
    shell.dialogs().add(QStringLiteral("POBearbeitenFrm"),
                        [] { return std::make_unique<POBearbeitenFrm>(); });
    shell.dialogs().add(QStringLiteral("POSelektionenFrm"),
                        [] { return std::make_unique<POSelektionenFrm>(); });
}
