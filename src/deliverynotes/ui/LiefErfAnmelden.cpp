#include "deliverynotes/ui/LiefErfAnmelden.h"

#include "deliverynotes/ui/Zk4LiefErfFenster.h"
#include "documents/ui/KopfFensterAufruf.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/DialogRegistry.h"

void LiefErfAnmelden(zk::ShellHooks& shell) {
    shell.dialogs().add(QStringLiteral("Zk4LiefErfFrm"), [] {
        return std::make_unique<KopfFensterAufruf>(
            [](const zk::DokumentAufruf& aufruf) { (void)Zk4LiefErfFenster::Oeffnen(aufruf); });
    });
}
