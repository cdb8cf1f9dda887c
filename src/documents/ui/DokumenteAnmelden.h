// Registers the document commands with the shell: the openers of the six
// document lists and the take-over window of the lists' data exchange.
#pragma once

namespace zk {
class ShellHooks;
}

// Comes after the subsystems whose list windows it opens: an opener is
// registered only when its list window is in the dialog registry.
void DokumenteAnmelden(zk::ShellHooks& shell);
