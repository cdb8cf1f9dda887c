#include "invoices/ui/RechnungsKopfAnmelden.h"

#include <memory>

#include "documents/ui/KopfFensterAufruf.h"
#include "invoices/ui/Zk4RechKopfFenster.h"
#include "invoices/ui/Zk4ZahlungenFrm.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/DialogRegistry.h"

void RechnungsKopfAnmelden(zk::ShellHooks& shell) {
    shell.dialogs().add(QStringLiteral("Zk4RechKopfFrm"), [] {
        return std::make_unique<KopfFensterAufruf>(
            [](const zk::DokumentAufruf& aufruf) { (void)Zk4RechKopfFenster::Oeffnen(aufruf); });
    });
    shell.dialogs().add(QStringLiteral("Zk4ZahlungenFrm"),
                        [] { return std::make_unique<Zk4ZahlungenFrm>(); });
}
