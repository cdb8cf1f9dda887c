/*
 * Registers a shell command for menu entries whose window the dialog registry knows, so the
 * windows must be registered before this runs. Each command creates its window when it is run.
 */
#include "shell/core/WindowCommands.h"

#include "base/platform/Interaction.h"
#include "shell/core/MainMenuModel.h"
#include "shell/hooks/ShellCommands.h"
#include "ui/core/DialogRegistry.h"

namespace zk {

int FensterBefehleEintragen() {
    ShellCommands& befehle = ShellCommands::current();
    int neu = 0;
    for (const MenuEntry& e : MenuEntries()) {
        if (e.command.isEmpty() || befehle.has(e.command) || !DialogRegistry::current().has(e.command))
            continue;
        // A copy for the command, which outlives the loop's entry.
        const QString klasse = e.command;
        const bool mitTyp = klasse == u"POBearbeitenFrm";
        befehle.add(klasse, [klasse, mitTyp](int argument) {
            std::unique_ptr<QObject> fenster = DialogRegistry::current().create(klasse);
            if (!fenster) return;
            // The argument is a character code: 65 gives "A".
            if (mitTyp) fenster->setProperty("typ", QString(QChar(argument)));
            Interaction::current().runWindow(*fenster);
        });
        ++neu;
    }
    return neu;
}

}  // namespace zk
