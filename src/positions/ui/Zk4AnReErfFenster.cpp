/*
 * Binds the position editor's class to the shared window-opening templates.
 */
#include "positions/ui/Zk4AnReErfFenster.h"

#include "documents/ui/KopfFensterOeffnen.h"
#include "positions/ui/ZeilenEditorOeffnen.h"
#include "positions/ui/Zk4AnReErfFrm.h"

namespace Zk4AnReErfFenster {

Zk4AnReErfFrm* Offenes() { return KopfFensterOeffnen::Offenes<Zk4AnReErfFrm>(); }

Zk4AnReErfFrm* Oeffnen(qint16 aktion, const zk::DokumentAufruf& aufruf) {
    // Form_Load hands pAktion to the logic and tags the layout with it, so the kind must be set
    // before loading.
    return KopfFensterOeffnen::Oeffnen<Zk4AnReErfFrm, ZeilenEditorOeffnen::Maximiert>(
        aufruf, [aktion](Zk4AnReErfFrm& frm) { frm.pAktion = aktion; });
}

}  // namespace Zk4AnReErfFenster
