#include "purchaseorders/ui/Zk4BestKopfFenster.h"

#include "documents/ui/KopfFensterOeffnen.h"
#include "purchaseorders/ui/Zk4BestKopfFrm.h"

namespace Zk4BestKopfFenster {

Zk4BestKopfFrm* Offenes() { return KopfFensterOeffnen::Offenes<Zk4BestKopfFrm>(); }

Zk4BestKopfFrm* Oeffnen(qint32 satzNr, QWidget* zurueck, const QString& nummer) {
    return KopfFensterOeffnen::Oeffnen<Zk4BestKopfFrm>(satzNr, zurueck, nummer);
}

}  // namespace Zk4BestKopfFenster
