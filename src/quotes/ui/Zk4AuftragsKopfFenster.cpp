/*
 * Both functions only name the window class to the shared KopfFensterOeffnen templates, so callers
 * manage with the header's forward declaration.
 */
#include "quotes/ui/Zk4AuftragsKopfFenster.h"

#include "documents/ui/KopfFensterOeffnen.h"
#include "quotes/ui/Zk4AuftragsKopfFrm.h"

namespace Zk4AuftragsKopfFenster {

Zk4AuftragsKopfFrm* Offenes() { return KopfFensterOeffnen::Offenes<Zk4AuftragsKopfFrm>(); }

Zk4AuftragsKopfFrm* Oeffnen(const zk::DokumentAufruf& aufruf) {
    return KopfFensterOeffnen::Oeffnen<Zk4AuftragsKopfFrm>(aufruf);
}

}  // namespace Zk4AuftragsKopfFenster
