#include "invoices/ui/Zk4RechKopfFenster.h"

#include "invoices/ui/Zk4RechKopfFrm.h"
#include "quotes/ui/KopfFensterOeffnen.h"

namespace Zk4RechKopfFenster {

Zk4RechKopfFrm* Offenes() { return KopfFensterOeffnen::Offenes<Zk4RechKopfFrm>(); }

Zk4RechKopfFrm* Oeffnen(qint32 satzNr, QWidget* zurueck) {
    return KopfFensterOeffnen::Oeffnen<Zk4RechKopfFrm>(satzNr, zurueck);
}

}  // namespace Zk4RechKopfFenster
