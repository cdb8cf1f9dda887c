#include "texts/ui/TexteFenster.h"

namespace TexteFenster {

void HilfeZeigen(const QString& fenster) {
    if (const auto& f = VerbindungenSlot::get().hilfe) f(fenster);
}

}  // namespace TexteFenster
