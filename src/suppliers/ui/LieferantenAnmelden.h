// The supplier windows' registration with the shell: the assessment window,
// the XML import options and the export for the accounting product in the
// dialog registry.
#pragma once

namespace zk {
class ShellHooks;
}

void LieferantenAnmelden(zk::ShellHooks& shell);
