#include "quotes/ui/AuftragsListeAnmelden.h"

#include "quotes/ui/Zk4AuftragsListeFrm.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/DialogRegistry.h"

void AuftragsListeAnmelden(zk::ShellHooks& shell) {
    shell.dialogs().add(QStringLiteral("Zk4AuftragsListeFrm"),
                        [] { return std::make_unique<Zk4AuftragsListeFrm>(); });
}
