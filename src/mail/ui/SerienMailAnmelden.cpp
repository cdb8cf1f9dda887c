#include "mail/ui/SerienMailAnmelden.h"

#include "base/platform/CdoMessaging.h"
#include "mail/core/BibCdo.h"
#include "mail/ui/ADRMailFrm.h"
#include "mail/ui/ADRMailOptFrm.h"
#include "mail/ui/KalenderKontakteAnmelden.h"
#include "mail/ui/frmEMailSignatur.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/DialogRegistry.h"

void SerienMailAnmelden(zk::ShellHooks& shell) {
    // The serial-letter manager's "E-Mail".
    shell.dialogs().add(QStringLiteral("ADRMailFrm"), [] { return std::make_unique<ADRMailFrm>(); });
    // The mail window's "Erweiterte Einstellungen".
    shell.dialogs().add(QStringLiteral("ADRMailOptFrm"), [] { return std::make_unique<ADRMailOptFrm>(); });
    // The options dialog's "E-Mail Signatur".
    shell.dialogs().add(QStringLiteral("frmEMailSignatur"),
                        [] { return std::make_unique<frmEMailSignatur>(); });
    // The messaging question of other windows goes to the installed layer.
    zk::CdoMessaging messaging;
    messaging.verfuegbar = [](const QString& name) { return BIB_CDO::CDO_LayerMessaging(name); };
    shell.install(std::move(messaging));
    KalenderKontakteAnmelden(shell);
}
