// Registers the purchase-order header window "Zk4BestKopfFrm" in the dialog registry.
#pragma once

namespace zk {
class ShellHooks;
}

void BestKopfAnmelden(zk::ShellHooks& shell);
