// What the price-list windows call back in the main window: the help of a
// window and the menu rules. The registration installs them for the life of
// the main window; without them (tests, gallery) the calls do nothing.
#pragma once

#include <functional>

#include <QString>

#include "base/core/ProcessWide.h"

namespace PreislisteFenster {

struct Verbindungen {
    std::function<void(const QString& fenster)> hilfe;  // the help topic of a window (its class name)
    std::function<void()> menueRegeln;                  // the main window applies its menu rules
};
using VerbindungenSlot = zk::ProcessWide<Verbindungen>;

void HilfeZeigen(const QString& fenster);
void MenueRegelnAnwenden();

}  // namespace PreislisteFenster
