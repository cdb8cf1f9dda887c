// The registration of the options subsystem with the shell: the options
// dialog ("Optionen5Frm", OptionenBefehle.h), given the main window's quick
// menu, its status-bar font and the font size of its quick-menu panel.
#pragma once

namespace zk {
class ShellHooks;
}

void OptionenAnmelden(zk::ShellHooks& shell);
