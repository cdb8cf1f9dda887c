#include "quotes/ui/Zk4AnbotsKopfFenster.h"

#include "documents/ui/KopfFensterOeffnen.h"
#include "quotes/ui/Zk4AnbotsKopfFrm.h"

namespace Zk4AnbotsKopfFenster {

Zk4AnbotsKopfFrm* Offenes() { return KopfFensterOeffnen::Offenes<Zk4AnbotsKopfFrm>(); }

Zk4AnbotsKopfFrm* Oeffnen(const zk::DokumentAufruf& aufruf) {
    return KopfFensterOeffnen::Oeffnen<Zk4AnbotsKopfFrm>(aufruf);
}

}  // namespace Zk4AnbotsKopfFenster
