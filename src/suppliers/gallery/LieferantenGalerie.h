// The supplier windows in the window gallery, on a sample register.
#pragma once

namespace zk {
class ShellHooks;
}

void LieferantenGalerie(zk::ShellHooks& shell);
