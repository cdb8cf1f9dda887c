// The registration of the exchange windows with the shell: the control
// window under its class name in the dialog registry, and the main menu's
// article import and export as a command.
#pragma once

namespace zk {
class ShellHooks;
}

void ExImAnmelden(zk::ShellHooks& shell);
