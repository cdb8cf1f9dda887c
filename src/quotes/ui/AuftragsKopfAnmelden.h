// Registers the order header window "Zk4AuftragsKopfFrm" in the dialog registry.
#pragma once

namespace zk {
class ShellHooks;
}

void AuftragsKopfAnmelden(zk::ShellHooks& shell);
