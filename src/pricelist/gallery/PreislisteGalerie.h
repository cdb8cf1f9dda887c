// The price-list windows in the window gallery, on a small sample price
// list in a folder that lives as long as the window showing it.
#pragma once

namespace zk {
class ShellHooks;
}

void PreislisteGalerie(zk::ShellHooks& shell);
