/*
 * Registers the list and the header window with the shell by calling their own registrations.
 */
#include "purchaseorders/ui/BestellungenAnmelden.h"

#include "purchaseorders/ui/BestKopfAnmelden.h"
#include "purchaseorders/ui/BestellungenListeAnmelden.h"
#include "shell/hooks/ShellHooks.h"

void BestellungenAnmelden(zk::ShellHooks& shell) {
    BestellungenListeAnmelden(shell);
    BestKopfAnmelden(shell);
}
