#include "deliverynotes/ui/LieferscheineAnmelden.h"

#include <memory>

#include "deliverynotes/ui/LiefErfAnmelden.h"
#include "deliverynotes/ui/Zk4LiefExpImpFrm.h"
#include "deliverynotes/ui/Zk4LiefKopfFrm.h"
#include "deliverynotes/ui/Zk4LiefListeFrm.h"
#include "deliverynotes/ui/Zk4LiefToRechFrm.h"
#include "documents/ui/DokumentFensterEintrag.h"
#include "documents/ui/KopfFensterOeffnen.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/DialogRegistry.h"

namespace LieferscheineAnmeldenDetail {

QWidget* KopfOeffnen(const zk::DokumentAufruf& aufruf) {
    return KopfFensterOeffnen::Oeffnen<Zk4LiefKopfFrm>(aufruf);
}

// The list and the header window under their class names.
void ListeUndKopfAnmelden(zk::ShellHooks& shell) {
    shell.dialogs().add(QStringLiteral("Zk4LiefListeFrm"),
                        [] { return std::make_unique<Zk4LiefListeFrm>(); });
    // The header window (opened by the list and the customer overview), one
    // at a time: the opener's window is hidden while it is open.
    zk::DokumentFensterEintragen<zk::fenster::LieferKopf, &KopfOeffnen>(shell);
}

// The invoice generation and the data-carrier dialog, which the quote list opens too.
void RechnungUndDatentraegerAnmelden(zk::ShellHooks& shell) {
    shell.dialogs().add(QStringLiteral("Zk4LiefToRechFrm"),
                        [] { return std::make_unique<Zk4LiefToRechFrm>(); });
    shell.dialogs().add(QStringLiteral("Zk4LiefExpImpFrm"),
                        [] { return std::make_unique<Zk4LiefExpImpFrm>(); });
}

}  // namespace LieferscheineAnmeldenDetail

void LieferscheineAnmelden(zk::ShellHooks& shell) {
    LieferscheineAnmeldenDetail::ListeUndKopfAnmelden(shell);
    LieferscheineAnmeldenDetail::RechnungUndDatentraegerAnmelden(shell);
    LiefErfAnmelden(shell);
}
