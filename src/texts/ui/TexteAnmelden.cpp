/*
 * Adds two commands and three dialog factories to the shell, each under a name by which it is
 * looked up. No window is built here: the lambdas run when a command or dialog is asked for.
 */
#include "texts/ui/TexteAnmelden.h"

#include "shell/hooks/ShellCommandNames.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/hooks/ShellHooks.h"
#include "texts/ui/TextFrm.h"
#include "texts/ui/TextModulesOpen.h"
#include "texts/ui/TexteFenster.h"
#include "texts/ui/Tq4RTFTextFrm.h"
#include "texts/ui/frmTBSuche.h"
#include "ui/core/DialogRegistry.h"

void TexteAnmelden(zk::ShellHooks& shell) {
    // Extras -> "&Textbausteine": the opener asks for a first module in an
    // empty library, then shows the directory window.
    shell.commands().add(QStringLiteral("Call02Bas.TextbausteineOeffnen"),
                         [](int) { Call02Bas::TextbausteineOeffnen(); });
    // Goes straight to the directory window, without the question for a first module.
    shell.commands().add(zk::kTextModulesCommand, [](int) { TexteFenster::VerzeichnisZeigen(); });

    // Each call makes a new window, which the caller owns.
    shell.dialogs().add(QStringLiteral("frmTBSuche"), [] { return std::make_unique<frmTBSuche>(); });
    shell.dialogs().add(QStringLiteral("Tq4RTFTextFrm"), [] { return std::make_unique<Tq4RTFTextFrm>(); });
    shell.dialogs().add(QStringLiteral("TextFrm"), [] { return std::make_unique<TextFrm>(); });
}
