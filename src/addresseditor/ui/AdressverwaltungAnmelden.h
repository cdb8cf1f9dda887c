// The registration of the address management window with the shell: the
// command "ADRBearbeitenFrm" (Extras -> "&Adressverwaltung" and the quick-menu
// items that run it), the window for the document windows in the dialog
// registry, and the windows of the gallery.
#pragma once

namespace zk {
class ShellHooks;
}

void AdressverwaltungAnmelden(zk::ShellHooks& shell);
