#include "invoices/gallery/RechnungenGalerie.h"

#include "invoices/gallery/RechnungsKopfGalerie.h"
#include "shell/hooks/ShellHooks.h"

void RechnungenGalerie(zk::ShellHooks& shell) { RechnungsKopfGalerie(shell); }
