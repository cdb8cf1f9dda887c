// The subsystems that register with the shell, in one list.
#pragma once

namespace zk {

class ShellHooks;

// Calls the registration function of every subsystem with windows, in the
// order of the list.
void RegisterSubsystems(ShellHooks& shell);

}  // namespace zk
