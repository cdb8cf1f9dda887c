/*
 * Puts a factory for the list window into the dialog registry, so each request builds a new
 * window.
 */
#include "purchaseorders/ui/BestellungenListeAnmelden.h"

#include "purchaseorders/ui/Zk4BestListeFrm.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/DialogRegistry.h"

void BestellungenListeAnmelden(zk::ShellHooks& shell) {
    shell.dialogs().add(QStringLiteral("Zk4BestListeFrm"),
                        [] { return std::make_unique<Zk4BestListeFrm>(); });
}
