// How the delivery-note line editor is opened: by the delivery-note list,
// the header window and the customer overview, through the opener the
// registration installs (zk::DokumentFensterVon<zk::fenster::LieferZeilen>,
// documents/ui/DokumentFenster.h).
//
// There is one line editor in the process at a time. It goes into the main
// window's window area, maximised; its opener is hidden meanwhile and shown
// again when it closes. An opener that comes while an editor is open gets
// that editor to the front.
#pragma once

#include "documents/ui/DokumentAufruf.h"

class Zk4LiefErfFrm;

namespace Zk4LiefErfFenster {

// The open editor, or null.
Zk4LiefErfFrm* Offenes();
// Opens the editor on the header record of `aufruf`; its window to go back to is shown
// again when it closes (at once when it could not open). The window, or null
// when it could not be opened.
Zk4LiefErfFrm* Oeffnen(const zk::DokumentAufruf& aufruf);

}  // namespace Zk4LiefErfFenster
