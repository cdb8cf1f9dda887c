// The invoice header window (an invoice being written, and a sent invoice
// under the invoicing law) and the payments window in the window gallery.
#pragma once

namespace zk {
class ShellHooks;
}

void RechnungsKopfGalerie(zk::ShellHooks& shell);
