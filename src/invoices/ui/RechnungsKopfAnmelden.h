// Registers the invoice header window "Zk4RechKopfFrm" and its payments
// window "Zk4ZahlungenFrm" in the dialog registry.
#pragma once

namespace zk {
class ShellHooks;
}

void RechnungsKopfAnmelden(zk::ShellHooks& shell);
