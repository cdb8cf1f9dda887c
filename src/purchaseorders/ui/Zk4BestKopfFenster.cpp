/*
 * Binds the shared open-and-find routines for header windows to the purchase-order window type; no
 * state is kept here.
 */
#include "purchaseorders/ui/Zk4BestKopfFenster.h"

#include "documents/ui/KopfFensterOeffnen.h"
#include "purchaseorders/ui/Zk4BestKopfFrm.h"

namespace Zk4BestKopfFenster {

Zk4BestKopfFrm* Offenes() { return KopfFensterOeffnen::Offenes<Zk4BestKopfFrm>(); }

Zk4BestKopfFrm* Oeffnen(const zk::DokumentAufruf& aufruf) {
    return KopfFensterOeffnen::Oeffnen<Zk4BestKopfFrm>(aufruf);
}

}  // namespace Zk4BestKopfFenster
