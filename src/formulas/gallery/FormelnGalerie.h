// The calculation windows in the window gallery, each with sample lines
// and variables.
#pragma once

namespace zk {
class ShellHooks;
}

void FormelnGalerie(zk::ShellHooks& shell);
