// The registration of address printing: the label options, the single
// label, the trade directory, the control-file editor and the serial-letter
// manager in the dialog registry.
#pragma once

namespace zk {
class ShellHooks;
}

void AdressdruckAnmelden(zk::ShellHooks& shell);
