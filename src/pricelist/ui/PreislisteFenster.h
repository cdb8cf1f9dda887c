// What the price-list windows call back in the main window: the help of a
// window. The registration installs it for the life of the main window;
// without it (tests, gallery) the call does nothing.
#pragma once

#include <functional>

#include <QString>

#include "base/core/ProcessWide.h"

namespace PreislisteFenster {

struct Verbindungen {
    std::function<void(const QString& fenster)> hilfe;  // the help topic of a window (its class name)
};
using VerbindungenSlot = zk::ProcessWide<Verbindungen>;

void HilfeZeigen(const QString& fenster);

}  // namespace PreislisteFenster
