// The registration of the invoice windows with the shell: the invoice list,
// the invoice header window and the payments window, each under its class
// name in the dialog registry.
#pragma once

namespace zk {
class ShellHooks;
}

void RechnungenAnmelden(zk::ShellHooks& shell);
