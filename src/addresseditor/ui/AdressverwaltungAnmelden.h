// The registration of the address management window with the shell: the
// command "ADRBearbeitenFrm" (Extras -> "&Adressverwaltung" and the quick-menu
// items that run it) and the window for the document windows in the dialog
// registry (its windows in the gallery: addresseditor/gallery).
#pragma once

namespace zk {
class ShellHooks;
}

void AdressverwaltungAnmelden(zk::ShellHooks& shell);
