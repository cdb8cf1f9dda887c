// The registration of the appointments with the shell: the list and the
// appointment window under their class names.
#pragma once

namespace zk {
class ShellHooks;
}

void TermineAnmelden(zk::ShellHooks& shell);
