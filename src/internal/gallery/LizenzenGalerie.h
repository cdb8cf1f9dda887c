// The windows of the maker-internal customer administration in the window
// gallery, on a sample address register.
#pragma once

namespace zk {
class ShellHooks;
}

void LizenzenGalerie(zk::ShellHooks& shell);
