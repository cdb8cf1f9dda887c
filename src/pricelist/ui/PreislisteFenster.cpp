#include "pricelist/ui/PreislisteFenster.h"

namespace PreislisteFenster {

void HilfeZeigen(const QString& fenster) {
    if (const auto& f = VerbindungenSlot::get().hilfe) f(fenster);
}

void MenueRegelnAnwenden() {
    if (const auto& f = VerbindungenSlot::get().menueRegeln) f();
}

}  // namespace PreislisteFenster
