#include "purchaseorders/gallery/BestellungenGalerie.h"

#include "shell/hooks/ShellHooks.h"

void BestellungenGalerie(zk::ShellHooks& shell) { (void)shell; }
