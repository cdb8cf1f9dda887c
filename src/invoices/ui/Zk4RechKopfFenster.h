// How the invoice header window is opened: by the invoice list and the
// customer overview, through the opener the registration installs
// (zk::DokumentFensterVon<zk::fenster::RechnungsKopf>,
// documents/ui/DokumentFenster.h). One invoice header window at a time; the opener's window
// is hidden meanwhile and shown again when it closes.
#pragma once

#include "documents/ui/DokumentAufruf.h"

class Zk4RechKopfFrm;

namespace Zk4RechKopfFenster {

// The open invoice header window, or null.
Zk4RechKopfFrm* Offenes();
// Opens the window on the invoice record of `aufruf`; its window to go back to is shown
// again when it closes (at once when it could not open). The window, or null
// when it could not be opened.
Zk4RechKopfFrm* Oeffnen(const zk::DokumentAufruf& aufruf);

}  // namespace Zk4RechKopfFenster
