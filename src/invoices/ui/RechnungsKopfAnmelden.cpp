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
            [](qint32 satzNr, const QString& nummer, QWidget* zurueck) {
                (void)Zk4RechKopfFenster::Oeffnen(satzNr, zurueck, nummer);
            });
    });
    shell.dialogs().add(QStringLiteral("Zk4ZahlungenFrm"),
                        [] { return std::make_unique<Zk4ZahlungenFrm>(); });
}
