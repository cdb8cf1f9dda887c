#include "crm/ui/KundenbeziehungAnmelden.h"

#include "crm/ui/CRMAccountSearchFrm.h"
#include "crm/ui/CRMInfoFrm.h"
#include "crm/ui/Zk4CRMFrm.h"
#include "crm/ui/Zk4CRMProjListeFrm.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/DialogRegistry.h"

void KundenbeziehungAnmelden(zk::ShellHooks& shell) {
    // The address editor's "&Kundenbeziehungsübersicht" (Shift+F9) opens the overview.
    shell.dialogs().add(QStringLiteral("Zk4CRMFrm"), [] { return std::make_unique<Zk4CRMFrm>(); });
    // The address editor's account search before a new address and on "ID_CRMUpload".
    shell.dialogs().add(QStringLiteral("CRMAccountSearchFrm"),
                        [] { return std::make_unique<CRMAccountSearchFrm>(); });
    // The address editor's "ID_CRMInfo".
    shell.dialogs().add(QStringLiteral("CRMInfoFrm"), [] { return std::make_unique<CRMInfoFrm>(); });
    shell.dialogs().add(QStringLiteral("Zk4CRMProjListeFrm"),
                        [] { return std::make_unique<Zk4CRMProjListeFrm>(); });
}
