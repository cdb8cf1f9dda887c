// The address management window and its telephone number and assignments
// dialogs in the window gallery, each with a sample address.
#pragma once

namespace zk {
class ShellHooks;
}

void AdressverwaltungGalerie(zk::ShellHooks& shell);
