#include "deliverynotes/ui/LieferscheineAnmelden.h"

#include <memory>

#include "deliverynotes/ui/Zk4LiefKopfFrm.h"
#include "deliverynotes/ui/Zk4LiefListeFrm.h"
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

}  // namespace LieferscheineAnmeldenDetail

void LieferscheineAnmelden(zk::ShellHooks& shell) {
    LieferscheineAnmeldenDetail::ListeUndKopfAnmelden(shell);
}
