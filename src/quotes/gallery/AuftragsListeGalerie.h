// The order list in the window gallery, over a sample project of orders.
#pragma once

namespace zk {
class ShellHooks;
}

void AuftragsListeGalerie(zk::ShellHooks& shell);
