#include "purchaseorders/ui/BestellungenAnmelden.h"

#include "shell/hooks/ShellHooks.h"

void BestellungenAnmelden(zk::ShellHooks& shell) { (void)shell; }
