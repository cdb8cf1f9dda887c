// The A 2063 exchange's registration with the shell: the host of the
// exchange runs and the progress display of the exchange engines, both for
// the life of the main window. No command reaches the exchange yet.
#pragma once

namespace zk {
class ShellHooks;
}

void A2063Anmelden(zk::ShellHooks& shell);
