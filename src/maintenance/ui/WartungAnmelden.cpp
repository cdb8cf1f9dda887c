/*
 * Registers three dialogs with the shell by name, so that other code can open them without
 * including their headers. Each factory builds a fresh dialog on request, and the quote dialog can
 * also be run as a command.
 */
#include "maintenance/ui/WartungAnmelden.h"

#include <memory>

#include "base/platform/Interaction.h"
#include "maintenance/ui/LizWartungsAnbote.h"
#include "maintenance/ui/Zk4WartungsrechnungFrm.h"
#include "maintenance/ui/frmLIZVonBis.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/DialogRegistry.h"

void WartungAnmelden(zk::ShellHooks& shell) {
    shell.dialogs().add(QStringLiteral("Zk4WartungsrechnungFrm"),
                        [] { return std::make_unique<Zk4WartungsrechnungFrm>(); });
    shell.dialogs().add(QStringLiteral("LizWartungsAnbote"),
                        [] { return std::make_unique<LizWartungsAnbote>(); });
    shell.dialogs().add(QStringLiteral("frmLIZVonBis"), [] { return std::make_unique<frmLIZVonBis>(); });
    // The status bar's "KOMMENT" and the quick menu run the quote dialog by name, modally.
    shell.commands().add(QStringLiteral("LizWartungsAnbote"), [](int) {
        // The dialog lives on the stack for this one call, so its input and its result are gone
        // once the command returns. The command's number is ignored.
        LizWartungsAnbote frm;
        zk::Interaction::current().runWindow(frm);
    });
}
