// The registration of the price list with the main window: its commands,
// the windows that other windows open by class name (the gallery's windows:
// pricelist/gallery).
#pragma once

namespace zk {
class ShellHooks;
}

void PreislisteAnmelden(zk::ShellHooks& shell);
