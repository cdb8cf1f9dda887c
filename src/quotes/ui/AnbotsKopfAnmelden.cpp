#include "quotes/ui/AnbotsKopfAnmelden.h"

#include <memory>

#include "documents/ui/KopfFensterAufruf.h"
#include "quotes/ui/Zk4AnbotsKopfFenster.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/DialogRegistry.h"

void AnbotsKopfAnmelden(zk::ShellHooks& shell) {
    shell.dialogs().add(QStringLiteral("Zk4AnbotsKopfFrm"), [] {
        return std::make_unique<KopfFensterAufruf>(
            [](const zk::DokumentAufruf& aufruf) { (void)Zk4AnbotsKopfFenster::Oeffnen(aufruf); });
    });
}
