#include "pricelist/ui/PreislisteDruckImportAnmelden.h"

#include "pricelist/ui/Zk4PrLiDruckenFrm.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/DialogRegistry.h"

void PreislisteDruckImportAnmelden(zk::ShellHooks& shell) {
    // The price-list editor's "&Drucken" (F8) opens it by name.
    shell.dialogs().add(QStringLiteral("Zk4PrLiDruckenFrm"),
                        [] { return std::make_unique<Zk4PrLiDruckenFrm>(); });
}
