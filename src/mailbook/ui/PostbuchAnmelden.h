// The mail book's registration with the shell: its command and its windows
// in the dialog registry.
#pragma once

namespace zk {
class ShellHooks;
}

void PostbuchAnmelden(zk::ShellHooks& shell);
