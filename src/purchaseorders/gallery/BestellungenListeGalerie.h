// The purchase-order list in the window gallery, over a project of sample
// purchase orders.
#pragma once

namespace zk {
class ShellHooks;
}

void BestellungenListeGalerie(zk::ShellHooks& shell);
