/*
 * Both answers come from a fresh search of the open windows on each call, so no flag has to be
 * kept in step.
 */
#include "documents/ui/KundenuebersichtOffen.h"

#include "documents/core/Kundenuebersicht.h"
#include "ui/widgets/OffeneFenster.h"

namespace zk::documents {

bool KundenuebersichtOffen() { return OffeneFenster::current().finden<Kundenuebersicht>() != nullptr; }

bool UebersichtAufgehalten() {
    return OffeneFenster::current().finden<BelegFenster>(
               [](const BelegFenster& f) { return f.haeltUebersichtAuf(); }) != nullptr;
}

}  // namespace zk::documents
