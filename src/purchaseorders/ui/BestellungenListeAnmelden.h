// The registration of the purchase-order list with the shell: the window
// under its class name in the dialog registry, which the documents' opener
// (Bearbeiten -> "&Bestellungen") shows.
#pragma once

namespace zk {
class ShellHooks;
}

void BestellungenListeAnmelden(zk::ShellHooks& shell);
