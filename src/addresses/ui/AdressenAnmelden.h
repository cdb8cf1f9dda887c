// The registration of the address store's windows with the shell.
//
// The address search dialog is opened by other windows (AdressFenster.h),
// not by a menu: the registration only installs what the address windows
// call back in the main window (AdressFenster::Verbindungen: the help).
#pragma once

namespace zk {
class ShellHooks;
}

void AdressenAnmelden(zk::ShellHooks& shell);
