// The position editor's registration with the shell: the editor for the
// list windows ("Zk4AnReErfFrm" in the dialog registry) and the command that
// empties the row clipboard.
#pragma once

namespace zk {
class ShellHooks;
}

void PositionenAnmelden(zk::ShellHooks& shell);
