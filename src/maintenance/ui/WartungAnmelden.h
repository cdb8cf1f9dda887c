// The registration of the maintenance invoice windows with the shell.
#pragma once

namespace zk {
class ShellHooks;
}

void WartungAnmelden(zk::ShellHooks& shell);
