#include "invoices/ui/RechnungenAnmelden.h"

#include "invoices/ui/RechnungsKopfAnmelden.h"
#include "shell/hooks/ShellHooks.h"

void RechnungenAnmelden(zk::ShellHooks& shell) { RechnungsKopfAnmelden(shell); }
