#include "positions/ui/PositionenAnmelden.h"

#include "base/core/CurrentProject.h"
#include "positions/ui/Zk4AnReErfFenster.h"
#include "shell/hooks/ShellCommandNames.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/DialogRegistry.h"

void PositionenAnmelden(zk::ShellHooks& shell) {
    shell.dialogs().add(QStringLiteral("Zk4AnReErfFrm"), [] { return std::make_unique<Zk4AnReErfAufruf>(); });
    // Run after another price list was chosen: the copied rows were priced from the old one.
    shell.commands().add(zk::kClipboardClearCommand,
                         [](int) { zk::currentProject().gPosZwischenablage.clear(); });
}
