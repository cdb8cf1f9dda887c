#include "invoices/gallery/RechnungenGalerie.h"

#include "shell/hooks/ShellHooks.h"

void RechnungenGalerie(zk::ShellHooks& shell) { (void)shell; }
