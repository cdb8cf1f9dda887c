// The registration of the purchase-order windows with the shell: the list and
// the header window (the list under its class name in the dialog registry,
// the header window's opener installed, BestKopfAnmelden).
#pragma once

namespace zk {
class ShellHooks;
}

void BestellungenAnmelden(zk::ShellHooks& shell);
