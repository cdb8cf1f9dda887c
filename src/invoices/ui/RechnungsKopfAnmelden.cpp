/*
 * Makes the invoice header window available through the shared document opener, and the payments
 * window by name through the dialog registry, which creates it without a payment.
 */
#include "invoices/ui/RechnungsKopfAnmelden.h"

#include <memory>

#include "documents/ui/DokumentFensterEintrag.h"
#include "invoices/ui/Zk4RechKopfFenster.h"
#include "invoices/ui/Zk4RechKopfFrm.h"
#include "invoices/ui/Zk4ZahlungenFrm.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/DialogRegistry.h"

void RechnungsKopfAnmelden(zk::ShellHooks& shell) {
    zk::DokumentFensterEintragen<zk::fenster::RechnungsKopf, &Zk4RechKopfFenster::Oeffnen>(shell);
    shell.dialogs().add(QStringLiteral("Zk4ZahlungenFrm"),
                        [] { return std::make_unique<Zk4ZahlungenFrm>(); });
}
