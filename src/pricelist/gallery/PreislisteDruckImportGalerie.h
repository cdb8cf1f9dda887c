// The gallery entries of the price-list printout, the imports and the
// category table, with a sample list.
#pragma once

namespace zk {
class ShellHooks;
}

void PreislisteDruckImportGalerie(zk::ShellHooks& shell);
