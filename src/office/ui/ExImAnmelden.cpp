#include "office/ui/ExImAnmelden.h"

#include <memory>

#include "office/core/ExImFeldTabelle.h"
#include "office/ui/ExImContrFrm.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/DialogRegistry.h"
#include "ui/dialogs/Call02BasDialogs.h"
#include "ui/dialogs/DialogWindows.h"

void ExImAnmelden(zk::ShellHooks& shell) {
    shell.dialogs().add(DialogWindows::kExchangeWindow, [] { return std::make_unique<ExImContrFrm>(); });
    // "Artikel &Import" and "Artikel &Export": the entry's value is the direction.
    shell.commands().add(QStringLiteral("Call02Bas.ExImContrAufrufen"), [](int richtung) {
        Call02Bas::ExImContrAufrufen(zk::office::kArtArtikel, static_cast<qint16>(richtung), 0, 0, 0);
    });
}
