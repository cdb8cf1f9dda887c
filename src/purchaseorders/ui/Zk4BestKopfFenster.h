// How the purchase-order header window is opened: by the purchase-order list
// and the customer overview, through the opener the registration installs
// (zk::DokumentFensterVon<zk::fenster::BestellKopf>, documents/ui/DokumentFenster.h).
//
// The window goes into the main window's area (a window of its own without
// one) and is given its turn, which reads the header. The opener's window is
// hidden meanwhile and shown again when the header window closes (at once
// when it could not be opened). An opener that comes while a purchase-order
// header window is open gets that window to the front.
#pragma once

#include "documents/ui/DokumentAufruf.h"

class Zk4BestKopfFrm;

namespace Zk4BestKopfFenster {

// The open purchase-order header window, or null.
Zk4BestKopfFrm* Offenes();
// Opens the window on the purchase-order record of `aufruf`; its window to go back to is shown
// again when it closes (at once when it could not open). The window, or null
// when it could not be opened.
Zk4BestKopfFrm* Oeffnen(const zk::DokumentAufruf& aufruf);

}  // namespace Zk4BestKopfFenster
