// The A 2063 exchange's windows in the window gallery, with a sample state.
#pragma once

namespace zk {
class ShellHooks;
}

void A2063Galerie(zk::ShellHooks& shell);
