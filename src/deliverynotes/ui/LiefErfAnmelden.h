// The line editor's part of the delivery notes' registration: the window
// "Zk4LiefErfFrm" that the list, the header window and the customer
// overview open by its name.
#pragma once

namespace zk {
class ShellHooks;
}

void LiefErfAnmelden(zk::ShellHooks& shell);
