// The text server's registration with the shell.
#pragma once

namespace zk {
class ShellHooks;
}

// Adds "TXVorlManagerFrm" to the window registry and installs the editor
// window's factory and the dialogs the link class asks the user with.
void TextserverAnmelden(zk::ShellHooks& shell);
