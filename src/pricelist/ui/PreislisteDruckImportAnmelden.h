// Registers the price-list printout, the three imports of the data exchange
// menu and the category table of the maker-internal mode.
#pragma once

namespace zk {
class ShellHooks;
}

void PreislisteDruckImportAnmelden(zk::ShellHooks& shell);
