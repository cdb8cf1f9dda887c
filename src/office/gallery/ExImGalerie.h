// The exchange windows in the window gallery: the control window during a
// run, the take-over options, the field mapping on import and on export,
// and the selection limits, each with sample fields and columns.
#pragma once

namespace zk {
class ShellHooks;
}

void ExImGalerie(zk::ShellHooks& shell);
