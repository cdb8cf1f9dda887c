/*
 * Installs the opener function of the header window under the shell's tag for purchase-order
 * headers.
 */
#include "purchaseorders/ui/BestKopfAnmelden.h"

#include "documents/ui/DokumentFensterEintrag.h"
#include "purchaseorders/ui/Zk4BestKopfFenster.h"
#include "purchaseorders/ui/Zk4BestKopfFrm.h"
#include "shell/hooks/ShellHooks.h"

void BestKopfAnmelden(zk::ShellHooks& shell) {
    zk::DokumentFensterEintragen<zk::fenster::BestellKopf, &Zk4BestKopfFenster::Oeffnen>(shell);
}
