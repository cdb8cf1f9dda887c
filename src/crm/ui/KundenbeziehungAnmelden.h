// The registration of the customer relationship overview and the CRM link's
// windows: the windows others open by class name.
#pragma once

namespace zk {
class ShellHooks;
}

void KundenbeziehungAnmelden(zk::ShellHooks& shell);
