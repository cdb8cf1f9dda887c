// How the quote header window is opened: by the quote list and the customer
// overview, through the opener the registration installs
// (zk::DokumentFensterVon<zk::fenster::AnbotsKopf>, documents/ui/DokumentFenster.h).
//
// The window goes into the main window's window area (a window of its own
// without one) and is activated, which reads the header. The opener's
// window is hidden meanwhile and shown again when the header window closes
// (at once when it could not be opened). An opener that comes while a header
// window is open gets that window to the front.
#pragma once

#include "documents/ui/DokumentAufruf.h"

class Zk4AnbotsKopfFrm;

namespace Zk4AnbotsKopfFenster {

// The open header window, or null.
Zk4AnbotsKopfFrm* Offenes();
// Opens the header window on the quote record of `aufruf`; its window to go back to is shown
// again when it closes (at once when it could not open). The window, or null
// when it could not be opened.
Zk4AnbotsKopfFrm* Oeffnen(const zk::DokumentAufruf& aufruf);

}  // namespace Zk4AnbotsKopfFenster
