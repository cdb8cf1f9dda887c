#include "office/ui/ExImAnmelden.h"

#include <memory>

#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"

#include "office/core/ExImFeldTabelle.h"
#include "office/ui/ExImContrFrm.h"
#include "pricelist/core/PreislistenEditor.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/DialogRegistry.h"
#include "ui/dialogs/Call02BasDialogs.h"
#include "ui/dialogs/DialogWindows.h"
#include "ui/widgets/OffeneFenster.h"

namespace ExImAnmeldenDetail {

// Whether the price-list editor ("Preisliste bearbeiten") is open.
bool PreislisteInBearbeitung() {
    return zk::OffeneFenster::current().finden<zk::pricelist::PreislistenEditor>(
               [](const zk::pricelist::PreislistenEditor& e) { return e.bearbeitet(); }) != nullptr;
}

}  // namespace ExImAnmeldenDetail

void ExImAnmelden(zk::ShellHooks& shell) {
    shell.dialogs().add(DialogWindows::kExchangeWindow, [] { return std::make_unique<ExImContrFrm>(); });
    // "Artikel &Import" and "Artikel &Export": the entry's value is the direction.
    shell.commands().add(QStringLiteral("Call02Bas.ExImContrAufrufen"), [](int richtung) {
        // The price-list editor holds its list open for writing: an import
        // into it waits until that window is closed, and says so.
        if (richtung == 0 && ExImAnmeldenDetail::PreislisteInBearbeitung()) {
            zk::MsgBox(zk::Txt(98050), zk::MsgStyle::vbOKOnly | zk::MsgStyle::vbInformation);
            return;
        }
        Call02Bas::ExImContrAufrufen(zk::office::kArtArtikel, static_cast<qint16>(richtung), 0, 0, 0);
    });
}
