#include "quotes/ui/AnboteAnmelden.h"

#include "quotes/ui/AnboteDialogeAnmelden.h"
#include "quotes/ui/AnbotsKopfAnmelden.h"
#include "quotes/ui/AuftragsKopfAnmelden.h"
#include "quotes/ui/AuftragsListeAnmelden.h"
#include "quotes/ui/Zk4AnbotsListeFrm.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/DialogRegistry.h"

void AnboteAnmelden(zk::ShellHooks& shell) {
    // The quote list, which the documents' opener (Bearbeiten -> "&Anbote") shows.
    shell.dialogs().add(QStringLiteral("Zk4AnbotsListeFrm"),
                        [] { return std::make_unique<Zk4AnbotsListeFrm>(); });
    AnbotsKopfAnmelden(shell);
    AnboteDialogeAnmelden(shell);
    AuftragsListeAnmelden(shell);
    AuftragsKopfAnmelden(shell);
}
