// The documents' windows in the window gallery: the take-over window with
// a sample source project.
#pragma once

namespace zk {
class ShellHooks;
}

void DokumenteGalerie(zk::ShellHooks& shell);
