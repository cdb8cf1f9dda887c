// The search-table windows in the window gallery, on sample files.
#pragma once

namespace zk {
class ShellHooks;
}

void SuchtabellenGalerie(zk::ShellHooks& shell);
