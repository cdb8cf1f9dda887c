#include "purchaseorders/ui/BestKopfAnmelden.h"

#include <memory>

#include "documents/ui/KopfFensterAufruf.h"
#include "purchaseorders/ui/Zk4BestKopfFenster.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/DialogRegistry.h"

void BestKopfAnmelden(zk::ShellHooks& shell) {
    shell.dialogs().add(QStringLiteral("Zk4BestKopfFrm"), [] {
        return std::make_unique<KopfFensterAufruf>(
            [](qint32 satzNr, const QString& nummer, QWidget* zurueck) {
                (void)Zk4BestKopfFenster::Oeffnen(satzNr, zurueck, nummer);
            });
    });
}
