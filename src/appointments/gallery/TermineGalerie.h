// The appointment windows in the window gallery, each on a project of
// sample appointments.
#pragma once

namespace zk {
class ShellHooks;
}

void TermineGalerie(zk::ShellHooks& shell);
