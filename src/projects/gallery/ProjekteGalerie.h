// The project windows in the window gallery: creation, administration and
// the conversion progress with sample lines.
#pragma once

namespace zk {
class ShellHooks;
}

void ProjekteGalerie(zk::ShellHooks& shell);
