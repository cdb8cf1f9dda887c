// The registration of the delivery-note windows with the shell: the list, the
// header window and the line editor, each under its class name in the dialog
// registry.
#pragma once

namespace zk {
class ShellHooks;
}

void LieferscheineAnmelden(zk::ShellHooks& shell);
