// The options dialog in the window gallery, on the main window of the shell.
#pragma once

namespace zk {
class ShellHooks;
}

void OptionenGalerie(zk::ShellHooks& shell);
