// The subsystems' windows for the audit and the gallery: the gallery
// function of every subsystem whose manifest names one (GALLERY in
// src/<name>/subsystem.cmake), in a list generated into the build tree.
// Each adds its windows with their sample data through the shell it gets;
// the program itself links none of them.
#pragma once

#include <span>

namespace zk {
class ShellHooks;
}

namespace zk::test {

struct SubsystemGallery {
    const char* name;
    void (*add)(ShellHooks&);
};

std::span<const SubsystemGallery> SubsystemGalleries();

}  // namespace zk::test
