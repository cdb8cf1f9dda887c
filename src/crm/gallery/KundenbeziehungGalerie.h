// The customer relationship windows in the window gallery, with a sample
// address and documents in a fixture project.
#pragma once

namespace zk {
class ShellHooks;
}

void KundenbeziehungGalerie(zk::ShellHooks& shell);
