// How the order header window is opened: by the order list and the
// customer overview, through the opener the registration installs
// (zk::DokumentFensterVon<zk::fenster::AuftragsKopf>, documents/ui/DokumentFenster.h).
//
// The window goes into the main window's area (a window of its own without
// one) and is given its turn, which reads the header. The opener's window is
// hidden meanwhile and shown again when the header window closes (at once
// when it could not be opened). An opener that comes while an order header
// window is open gets that window to the front.
#pragma once

#include "documents/ui/DokumentAufruf.h"

class Zk4AuftragsKopfFrm;

namespace Zk4AuftragsKopfFenster {

// The open order header window, or null.
Zk4AuftragsKopfFrm* Offenes();
// Opens the window on the order record of `aufruf`; its window to go back to is shown
// again when it closes (at once when it could not open). The window, or null
// when it could not be opened.
Zk4AuftragsKopfFrm* Oeffnen(const zk::DokumentAufruf& aufruf);

}  // namespace Zk4AuftragsKopfFenster
