// The A 2063 exchange's registration with the shell: the progress display of
// the exchange engines. No command reaches the exchange yet.
#pragma once

namespace zk {
class ShellHooks;
}

void A2063Anmelden(zk::ShellHooks& shell);
