/*
 * Passes the shell to the gallery entries of the list and the header window.
 */
#include "purchaseorders/gallery/BestellungenGalerie.h"

#include "purchaseorders/gallery/BestKopfGalerie.h"
#include "purchaseorders/gallery/BestellungenListeGalerie.h"
#include "shell/hooks/ShellHooks.h"

void BestellungenGalerie(zk::ShellHooks& shell) {
    BestellungenListeGalerie(shell);
    BestKopfGalerie(shell);
}
