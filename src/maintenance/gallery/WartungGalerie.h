// The maintenance invoice windows in the window gallery.
#pragma once

namespace zk {
class ShellHooks;
}

void WartungGalerie(zk::ShellHooks& shell);
