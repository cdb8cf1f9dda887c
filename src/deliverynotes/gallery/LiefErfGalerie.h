// The delivery-note line editor in the window gallery, on a sample note
// with a line of every type.
#pragma once

namespace zk {
class ShellHooks;
}

void LiefErfGalerie(zk::ShellHooks& shell);
