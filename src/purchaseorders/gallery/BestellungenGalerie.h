// The purchase-order windows in the window gallery, each with sample purchase
// orders in a project folder that lives as long as the window showing it.
#pragma once

namespace zk {
class ShellHooks;
}

void BestellungenGalerie(zk::ShellHooks& shell);
