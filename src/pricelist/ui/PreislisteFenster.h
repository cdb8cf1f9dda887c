// What the price-list windows ask of the main window: the help of a window,
// through the main window's service (shell/hooks/MainWindowService.h);
// without a main window (tests, gallery) the call does nothing.
#pragma once

#include <QString>

namespace PreislisteFenster {

void HilfeZeigen(const QString& fenster);

}  // namespace PreislisteFenster
