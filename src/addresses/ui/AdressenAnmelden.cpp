/*
 * Adds one command to the shell that reads the internal mode once and writes the same answer to
 * both AppHelper and programModes, so the two flags agree.
 */
#include "addresses/ui/AdressenAnmelden.h"

#include "addresses/core/ADRV3ClsIntern.h"
#include "base/core/AppHelper.h"
#include "base/core/ProgramModes.h"
#include "shell/hooks/ShellCommandNames.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/hooks/ShellHooks.h"

void AdressenAnmelden(zk::ShellHooks& shell) {
    shell.commands().add(zk::kInternalModeCommand, [](int) {
        const bool intern = ADRV3ClsIntern::IntLizVWLesen();
        zk::AppHelper::current().internModus = intern;
        zk::programModes().gInternModus = intern;
    });
}
