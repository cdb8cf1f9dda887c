#include "appointments/ui/TermineAnmelden.h"

#include <memory>

#include "appointments/ui/Zk4TerminKopfFrm.h"
#include "appointments/ui/Zk4TerminListeFrm.h"
#include "documents/ui/KopfFensterAufruf.h"
#include "documents/ui/KopfFensterOeffnen.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/DialogRegistry.h"

void TermineAnmelden(zk::ShellHooks& shell) {
    shell.dialogs().add(QStringLiteral("Zk4TerminListeFrm"),
                        [] { return std::make_unique<Zk4TerminListeFrm>(); });
    // The appointment window, one at a time: the list is hidden while it is
    // open and shown again when it closes.
    shell.dialogs().add(QStringLiteral("Zk4TerminKopfFrm"), [] {
        return std::make_unique<KopfFensterAufruf>([](const zk::DokumentAufruf& aufruf) {
            (void)KopfFensterOeffnen::Oeffnen<Zk4TerminKopfFrm>(aufruf);
        });
    });
}
