#include "appointments/ui/TermineAnmelden.h"

#include <memory>

#include "appointments/ui/Zk4TerminKopfFrm.h"
#include "appointments/ui/Zk4TerminListeFrm.h"
#include "documents/ui/DokumentFensterEintrag.h"
#include "documents/ui/KopfFensterOeffnen.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/DialogRegistry.h"

namespace TermineAnmeldenDetail {

QWidget* KopfOeffnen(const zk::DokumentAufruf& aufruf) {
    return KopfFensterOeffnen::Oeffnen<Zk4TerminKopfFrm>(aufruf);
}

}  // namespace TermineAnmeldenDetail

void TermineAnmelden(zk::ShellHooks& shell) {
    shell.dialogs().add(QStringLiteral("Zk4TerminListeFrm"),
                        [] { return std::make_unique<Zk4TerminListeFrm>(); });
    // The appointment window, one at a time: the list is hidden while it is
    // open and shown again when it closes.
    zk::DokumentFensterEintragen<zk::fenster::TerminKopf, &TermineAnmeldenDetail::KopfOeffnen>(shell);
}
