#include "texts/ui/TexteAnmelden.h"

#include "shell/core/MainMenuCommands.h"
#include "shell/core/ShellCommands.h"
#include "shell/core/ShellHooks.h"
#include "texts/ui/TextFrm.h"
#include "texts/ui/TexteFenster.h"
#include "texts/ui/Tq4RTFTextFrm.h"
#include "texts/ui/frmTBSuche.h"
#include "ui/core/DialogRegistry.h"

void TexteAnmelden(zk::ShellHooks& shell) {
    // Extras -> "&Textbausteine": the opener asks for a first module, then runs this.
    shell.commands().add(zk::kTextModulesCommand, [](int) { TexteFenster::VerzeichnisZeigen(); });
    TexteFenster::Verbindungen verbindungen;
    verbindungen.hilfe = [&shell](const QString& fenster) { shell.showHelp(fenster); };
    zk::MainWindowHooks& haupt = shell.mainWindow();
    verbindungen.QMggfWeg = [&haupt] { haupt.QMggfWeg(); };
    verbindungen.QMggfHer = [&haupt] { haupt.QMggfHer(false); };
    shell.install(std::move(verbindungen));

    shell.dialogs().add(QStringLiteral("frmTBSuche"), [] { return std::make_unique<frmTBSuche>(); });
    shell.dialogs().add(QStringLiteral("Tq4RTFTextFrm"), [] { return std::make_unique<Tq4RTFTextFrm>(); });
    shell.dialogs().add(QStringLiteral("TextFrm"), [] { return std::make_unique<TextFrm>(); });
}
