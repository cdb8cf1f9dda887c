// The subsystems that register with the shell, in one list generated from
// their manifests (src/<name>/subsystem.cmake) into the build tree.
//
// Registration runs in two steps: every subsystem registers its commands,
// windows and installations without asking for those of others; then each
// one that depends on others resolves that (a command offered only when a
// window of another subsystem is there). So the order of the list carries
// no meaning.
#pragma once

#include <span>

namespace zk {

class ShellHooks;

struct Subsystem {
    const char* name;
    // Registers what the subsystem brings; asks nothing of the others.
    void (*registerWith)(ShellHooks&);
    // Run once every subsystem has registered (null: nothing to resolve).
    void (*resolve)(ShellHooks&);
};

// The subsystems of the build, in the order of their folder names.
std::span<const Subsystem> Subsystems();

// Registers every subsystem of `list`, then resolves what depends on others.
void RegisterSubsystems(ShellHooks& shell, std::span<const Subsystem> list);
// The same for the subsystems of the build.
void RegisterSubsystems(ShellHooks& shell);

}  // namespace zk
