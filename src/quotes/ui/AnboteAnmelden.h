// The registration of the quote and order windows with the shell: the lists,
// the copy-source dialog and the search in the base quote, each under its
// class name in the dialog registry, and the header windows' openers.
#pragma once

namespace zk {
class ShellHooks;
}

void AnboteAnmelden(zk::ShellHooks& shell);
