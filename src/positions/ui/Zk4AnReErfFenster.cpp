#include "positions/ui/Zk4AnReErfFenster.h"

#include "documents/ui/KopfFensterOeffnen.h"
#include "positions/ui/ZeilenEditorOeffnen.h"
#include "positions/ui/Zk4AnReErfFrm.h"

namespace Zk4AnReErfFenster {

Zk4AnReErfFrm* Offenes() { return KopfFensterOeffnen::Offenes<Zk4AnReErfFrm>(); }

Zk4AnReErfFrm* Oeffnen(qint16 aktion, qint32 satzNr, QWidget* zurueck, const QString& nummer) {
    return KopfFensterOeffnen::Oeffnen<Zk4AnReErfFrm, ZeilenEditorOeffnen::Maximiert>(
        satzNr, zurueck, nummer, [aktion](Zk4AnReErfFrm& frm) { frm.pAktion = aktion; });
}

}  // namespace Zk4AnReErfFenster

void Zk4AnReErfAufruf::Form_Open() {
    Zk4AnReErfFenster::Oeffnen(qint16(pAktion), pCurrSaNr, pBackForm.data(), pNummer);
}
