// The registration of the purchase-order windows with the shell: the list and
// the header window, each under its class name in the dialog registry.
#pragma once

namespace zk {
class ShellHooks;
}

void BestellungenAnmelden(zk::ShellHooks& shell);
