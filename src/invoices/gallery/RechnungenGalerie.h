// The invoice windows in the window gallery, each with sample invoices in a
// project folder that lives as long as the window showing it.
#pragma once

namespace zk {
class ShellHooks;
}

void RechnungenGalerie(zk::ShellHooks& shell);
