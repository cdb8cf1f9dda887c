#include "deliverynotes/ui/LieferscheineAnmelden.h"

#include <memory>

#include "deliverynotes/ui/LiefErfAnmelden.h"
#include "deliverynotes/ui/Zk4LiefExpImpFrm.h"
#include "deliverynotes/ui/Zk4LiefKopfFrm.h"
#include "deliverynotes/ui/Zk4LiefListeFrm.h"
#include "deliverynotes/ui/Zk4LiefToRechFrm.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/DialogRegistry.h"

namespace LieferscheineAnmeldenDetail {

// The list and the header window under their class names.
void ListeUndKopfAnmelden(zk::ShellHooks& shell) {
    shell.dialogs().add(QStringLiteral("Zk4LiefListeFrm"),
                        [] { return std::make_unique<Zk4LiefListeFrm>(); });
    shell.dialogs().add(QStringLiteral("Zk4LiefKopfFrm"),
                        [] { return std::make_unique<Zk4LiefKopfAufruf>(); });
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
