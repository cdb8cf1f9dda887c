#include "invoices/ui/RechnungenAnmelden.h"

#include "invoices/ui/RechnungsKopfAnmelden.h"
#include "invoices/ui/Zk4RechListeFrm.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/DialogRegistry.h"

void RechnungenAnmelden(zk::ShellHooks& shell) {
    // The invoice list, which the documents' opener (Bearbeiten -> "&Rechnungen") shows.
    shell.dialogs().add(QStringLiteral("Zk4RechListeFrm"),
                        [] { return std::make_unique<Zk4RechListeFrm>(); });
    RechnungsKopfAnmelden(shell);
}
