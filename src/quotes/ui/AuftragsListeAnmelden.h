// The registration of the order list: "Zk4AuftragsListeFrm" in the dialog
// registry, which the documents' opener (Bearbeiten -> "Aufträ&ge") shows.
#pragma once

namespace zk {
class ShellHooks;
}

void AuftragsListeAnmelden(zk::ShellHooks& shell);
