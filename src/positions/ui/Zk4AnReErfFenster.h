// How the position editor is opened: by the list windows of quotes,
// invoices, purchase orders and orders, their header windows and the
// customer overview, through the editor the registration installs
// (zk::PositionenEditor, documents/ui/PositionenEditor.h).
//
// There is one editor in the process at a time. It goes into the main
// window's window area, maximised; when it closes, the opener's window is
// shown again. An opener that comes while an editor is open gets that editor
// to the front.
#pragma once

#include <QtGlobal>

#include "documents/ui/DokumentAufruf.h"

class Zk4AnReErfFrm;

namespace Zk4AnReErfFenster {

// The open editor, or null.
Zk4AnReErfFrm* Offenes();
// Opens the editor on document `aufruf` of kind `aktion` (1, 2, 3, 6); its
// window to go back to is shown again when it closes (at once when it could
// not open). The editor, or null.
Zk4AnReErfFrm* Oeffnen(qint16 aktion, const zk::DokumentAufruf& aufruf);

}  // namespace Zk4AnReErfFenster
