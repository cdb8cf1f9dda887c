// Registers the document commands with the shell: the openers of the six
// document lists and the take-over window of the lists' data exchange.
#pragma once

namespace zk {
class ShellHooks;
}

void DokumenteAnmelden(zk::ShellHooks& shell);
// Once every subsystem has registered: the opener of a document list, only
// when its list window is in the dialog registry.
void DokumenteVerbinden(zk::ShellHooks& shell);
