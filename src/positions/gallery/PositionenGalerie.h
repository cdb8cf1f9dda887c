// The position editor in the window gallery: a sample quote with a few
// positions in a project folder that lives as long as the window showing it.
#pragma once

namespace zk {
class ShellHooks;
}

void PositionenGalerie(zk::ShellHooks& shell);
