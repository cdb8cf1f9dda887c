/*
 * Ties the shared open and look-up functions for header windows to the invoice header's window
 * class.
 */
#include "invoices/ui/Zk4RechKopfFenster.h"

#include "documents/ui/KopfFensterOeffnen.h"
#include "invoices/ui/Zk4RechKopfFrm.h"

namespace Zk4RechKopfFenster {

Zk4RechKopfFrm* Offenes() { return KopfFensterOeffnen::Offenes<Zk4RechKopfFrm>(); }

Zk4RechKopfFrm* Oeffnen(const zk::DokumentAufruf& aufruf) {
    return KopfFensterOeffnen::Oeffnen<Zk4RechKopfFrm>(aufruf);
}

}  // namespace Zk4RechKopfFenster
