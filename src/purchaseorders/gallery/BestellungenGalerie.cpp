#include "purchaseorders/gallery/BestellungenGalerie.h"

#include "purchaseorders/gallery/BestKopfGalerie.h"
#include "shell/hooks/ShellHooks.h"

void BestellungenGalerie(zk::ShellHooks& shell) { BestKopfGalerie(shell); }
