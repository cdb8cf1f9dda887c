#include "mail/ui/KalenderKontakteAnmelden.h"

#include "mail/core/CdoSitzung.h"
#include "mail/ui/ADRtoOutLookFrm.h"
#include "mail/ui/Termin2CDOFrm.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/DialogRegistry.h"

void KalenderKontakteAnmelden(zk::ShellHooks& shell) {
    // The quote header's "&Export Outlook".
    shell.dialogs().add(QStringLiteral("Termin2CDOFrm"), [] { return std::make_unique<Termin2CDOFrm>(); });
    // The last step of the address print wizard's contacts export.
    shell.dialogs().add(QStringLiteral("ADRtoOutLookFrm"),
                        [] { return std::make_unique<ADRtoOutLookFrm>(); });
    // Calendar items and contacts as files behind the messaging facade.
    shell.install(zk::mail::DateiLayer());
}
