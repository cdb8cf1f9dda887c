#include "invoices/ui/Zk4RechKopfFenster.h"

#include "documents/ui/KopfFensterOeffnen.h"
#include "invoices/ui/Zk4RechKopfFrm.h"

namespace Zk4RechKopfFenster {

Zk4RechKopfFrm* Offenes() { return KopfFensterOeffnen::Offenes<Zk4RechKopfFrm>(); }

Zk4RechKopfFrm* Oeffnen(qint32 satzNr, QWidget* zurueck) {
    return KopfFensterOeffnen::Oeffnen<Zk4RechKopfFrm>(satzNr, zurueck);
}

}  // namespace Zk4RechKopfFenster
