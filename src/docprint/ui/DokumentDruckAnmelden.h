// The registration of document printing with the shell: the blank-error
// window in the dialog registry.
#pragma once

namespace zk {
class ShellHooks;
}

void DokumentDruckAnmelden(zk::ShellHooks& shell);
