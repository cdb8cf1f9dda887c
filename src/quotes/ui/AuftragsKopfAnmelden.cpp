#include "quotes/ui/AuftragsKopfAnmelden.h"

#include <memory>

#include "documents/ui/KopfFensterAufruf.h"
#include "quotes/ui/Zk4AuftragsKopfFenster.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/DialogRegistry.h"

void AuftragsKopfAnmelden(zk::ShellHooks& shell) {
    shell.dialogs().add(QStringLiteral("Zk4AuftragsKopfFrm"), [] {
        return std::make_unique<KopfFensterAufruf>(
            [](const zk::DokumentAufruf& aufruf) { (void)Zk4AuftragsKopfFenster::Oeffnen(aufruf); });
    });
}
