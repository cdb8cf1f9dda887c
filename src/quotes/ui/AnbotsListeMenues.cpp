#include "quotes/ui/AnbotsListeMenues.h"

#include <QMenu>

AnbotsListeMenues AnbotsListeMenuesFuellen(ListenDruckAustausch::Liste liste, QMenu&, QMenu&, QMenu*,
                                           AnbotsListeMenueFenster&) {
    AnbotsListeMenues m;
    m.liste = liste;
    return m;
}

void AnbotsListeMenuesSchalten(const AnbotsListeMenues&) {}

ListenDruckAustausch::Dienste ProgrammDienste() { return {}; }
