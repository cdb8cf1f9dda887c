// The registration of the address store's windows with the shell.
//
// The address search dialog is opened by other windows (AdressFenster.h),
// not by a menu: the registration adds the dialog to the window gallery and
// the start-up's reading of the maker-internal mode (kInternalModeCommand).
#pragma once

namespace zk {
class ShellHooks;
}

void AdressenAnmelden(zk::ShellHooks& shell);
