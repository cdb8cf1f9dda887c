// The position editor's registration with the shell: the editor its openers
// call (zk::PositionenEditor) and the command that empties the row clipboard.
#pragma once

namespace zk {
class ShellHooks;
}

void PositionenAnmelden(zk::ShellHooks& shell);
