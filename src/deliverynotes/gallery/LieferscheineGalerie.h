// The delivery-note windows in the window gallery, each with a sample note in
// a project folder that lives as long as the window showing it.
#pragma once

namespace zk {
class ShellHooks;
}

void LieferscheineGalerie(zk::ShellHooks& shell);
