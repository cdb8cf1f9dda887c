#include "maintenance/ui/WartungAnmelden.h"

#include <memory>

#include "maintenance/ui/Zk4WartungsrechnungFrm.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/DialogRegistry.h"

void WartungAnmelden(zk::ShellHooks& shell) {
    shell.dialogs().add(QStringLiteral("Zk4WartungsrechnungFrm"),
                        [] { return std::make_unique<Zk4WartungsrechnungFrm>(); });
}
