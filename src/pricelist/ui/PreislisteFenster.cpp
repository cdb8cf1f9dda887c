/*
 * Passes a window's help request on to the main window's service.
 */
#include "pricelist/ui/PreislisteFenster.h"

#include "shell/hooks/MainWindowService.h"

namespace PreislisteFenster {

void HilfeZeigen(const QString& fenster) { zk::MainWindowService::current().hilfe(fenster); }

}  // namespace PreislisteFenster
