#include "addresseditor/ui/AdressverwaltungAnmelden.h"

#include "addresseditor/ui/ADRBearbeitenAufruf.h"
#include "shell/core/MainMenuCommands.h"
#include "shell/core/ShellCommands.h"
#include "shell/core/ShellHooks.h"
#include "ui/core/DialogRegistry.h"

void AdressverwaltungAnmelden(zk::ShellHooks& shell) {
    zk::MainWindowHooks& haupt = shell.mainWindow();
    ADRBearbeitenFenster::Verbindungen verbindungen;
    verbindungen.QMggfWeg = [&haupt] { haupt.QMggfWeg(); };
    verbindungen.QMggfHer = [&haupt] { haupt.QMggfHer(false); };
    shell.install(std::move(verbindungen));
    shell.commands().add(QStringLiteral("ADRBearbeitenFrm"),
                         [](int) { ADRBearbeitenFenster::Oeffnen(QString()); });
    shell.dialogs().add(QStringLiteral("ADRBearbeitenFrm"),
                        [] { return std::make_unique<ADRBearbeitenAufruf>(); });
}
