#include "invoices/ui/RechnungenAnmelden.h"

#include "shell/hooks/ShellHooks.h"

void RechnungenAnmelden(zk::ShellHooks& shell) { (void)shell; }
