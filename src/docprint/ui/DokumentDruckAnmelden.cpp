#include "docprint/ui/DokumentDruckAnmelden.h"

#include <memory>

#include "docprint/ui/Zk4LueckenFehlerFrm.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/DialogRegistry.h"

void DokumentDruckAnmelden(zk::ShellHooks& shell) {
    shell.dialogs().add(QStringLiteral("Zk4LueckenFehlerFrm"),
                        [] { return std::make_unique<Zk4LueckenFehlerFrm>(); });
}
