// The search tables' registration with the shell: the editor, the new-entry
// dialog and the import in the dialog registry.
#pragma once

namespace zk {
class ShellHooks;
}

void SuchtabellenAnmelden(zk::ShellHooks& shell);
