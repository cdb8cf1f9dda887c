#include "purchaseorders/ui/BestKopfAnmelden.h"

#include <memory>

#include "documents/ui/KopfFensterAufruf.h"
#include "purchaseorders/ui/Zk4BestKopfFenster.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/DialogRegistry.h"

void BestKopfAnmelden(zk::ShellHooks& shell) {
    shell.dialogs().add(QStringLiteral("Zk4BestKopfFrm"), [] {
        return std::make_unique<KopfFensterAufruf>(
            [](const zk::DokumentAufruf& aufruf) { (void)Zk4BestKopfFenster::Oeffnen(aufruf); });
    });
}
