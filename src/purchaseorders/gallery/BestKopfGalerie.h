// The purchase-order header window in the window gallery, over a sample purchase order.
#pragma once

namespace zk {
class ShellHooks;
}

void BestKopfGalerie(zk::ShellHooks& shell);
