// The registration of the maker-internal customer administration's windows.
#pragma once

namespace zk {
class ShellHooks;
}

// Registers "ADRBrPartAktFrm" (the address editor's Abfragen entry) and
// "AdrNewsChkFrm" (opened by name only) in the dialog registry.
void LizenzenAnmelden(zk::ShellHooks& shell);
