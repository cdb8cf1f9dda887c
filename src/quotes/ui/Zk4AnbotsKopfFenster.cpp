#include "quotes/ui/Zk4AnbotsKopfFenster.h"

#include "documents/ui/KopfFensterOeffnen.h"
#include "quotes/ui/Zk4AnbotsKopfFrm.h"

namespace Zk4AnbotsKopfFenster {

Zk4AnbotsKopfFrm* Offenes() { return KopfFensterOeffnen::Offenes<Zk4AnbotsKopfFrm>(); }

Zk4AnbotsKopfFrm* Oeffnen(qint32 satzNr, QWidget* zurueck, const QString& nummer) {
    return KopfFensterOeffnen::Oeffnen<Zk4AnbotsKopfFrm>(satzNr, zurueck, nummer);
}

}  // namespace Zk4AnbotsKopfFenster
