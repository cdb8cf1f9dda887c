// Registers the two dialogs of quotes that other subsystems open by class
// name: the copy-source dialog (the invoice, purchase-order, delivery-note
// and order lists) and the search in the base quote (the position editor).
#pragma once

namespace zk {
class ShellHooks;
}

void AnboteDialogeAnmelden(zk::ShellHooks& shell);
