// The address store's windows in the window gallery: the address search
// dialog on a sample register (Beispieladressen.h).
#pragma once

namespace zk {
class ShellHooks;
}

void AdressenGalerie(zk::ShellHooks& shell);
