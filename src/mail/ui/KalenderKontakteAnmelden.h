// The registration of the calendar and contacts link: the calendar item
// window and the contacts folder choice in the dialog registry, and the
// file layer behind the messaging facade.
#pragma once

namespace zk {
class ShellHooks;
}

void KalenderKontakteAnmelden(zk::ShellHooks& shell);
