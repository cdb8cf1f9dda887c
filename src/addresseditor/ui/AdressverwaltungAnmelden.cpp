/*
 * Adds two entries under the same key: a shell command that opens the window and ignores its
 * number, and a dialog factory that makes a new ADRBearbeitenAufruf on each call.
 */
#include "addresseditor/ui/AdressverwaltungAnmelden.h"

#include "addresseditor/ui/ADRBearbeitenAufruf.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/DialogRegistry.h"

void AdressverwaltungAnmelden(zk::ShellHooks& shell) {
    shell.commands().add(QStringLiteral("ADRBearbeitenFrm"),
                         [](int) { ADRBearbeitenFenster::Oeffnen(QString()); });
    shell.dialogs().add(QStringLiteral("ADRBearbeitenFrm"),
                        [] { return std::make_unique<ADRBearbeitenAufruf>(); });
}
