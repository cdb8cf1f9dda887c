#include "purchaseorders/ui/BestellungenAnmelden.h"

#include "purchaseorders/ui/BestKopfAnmelden.h"
#include "shell/hooks/ShellHooks.h"

void BestellungenAnmelden(zk::ShellHooks& shell) { BestKopfAnmelden(shell); }
