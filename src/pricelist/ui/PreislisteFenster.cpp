#include "pricelist/ui/PreislisteFenster.h"

namespace PreislisteFenster {

void HilfeZeigen(const QString& fenster) {
    if (const auto& f = VerbindungenSlot::get().hilfe) f(fenster);
}

}  // namespace PreislisteFenster
