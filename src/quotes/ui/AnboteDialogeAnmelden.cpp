#include "quotes/ui/AnboteDialogeAnmelden.h"

#include <memory>

#include "quotes/ui/Zk4ReAnbotCopyFrm.h"
#include "quotes/ui/Zk4SucheInBasisAnbotFrm.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/DialogRegistry.h"

void AnboteDialogeAnmelden(zk::ShellHooks& shell) {
    shell.dialogs().add(QStringLiteral("Zk4ReAnbotCopyFrm"),
                        [] { return std::make_unique<Zk4ReAnbotCopyFrm>(); });
    shell.dialogs().add(QStringLiteral("Zk4SucheInBasisAnbotFrm"),
                        [] { return std::make_unique<Zk4SucheInBasisAnbotFrm>(); });
}
