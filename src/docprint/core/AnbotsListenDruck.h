// The quote list printouts of the quote list window: the landscape quote
// list (two lines a quote, optionally the customer's further address lines
// and the quote's notes) and the portrait quote tracking (a block a quote),
// both built from the cell texts of the list's grid with a total at the end.
// Hidden rows never print.
#pragma once

#include <QString>

#include "docprint/core/ListenZeilen.h"

namespace zk::grid {
class GridModel;
}

namespace zk::docprint {

enum class AnbotsListe { Liste = 0, Verfolgung = 1 };

struct AnbotsListenWahl {
    AnbotsListe art = AnbotsListe::Liste;
    bool adressen = false;  // "Erweiterte Adressinformationen drucken" (quote list only)
    bool notizen = false;   // "Notizen drucken"
};

// The currency code of a quote's currency index; empty outside the list.
QString AnbotsWaehrung(int index);

// Prints the chosen printout over `liste` to the viewer (`bildschirm`) or
// the printer; `kopfKanal` is the open quote file, `folgeKanal` and
// `folgeIndex` the open `.Z5F` (the notes).
void AnbotslisteDrucken(const zk::grid::GridModel& liste, const AnbotsListenWahl& wahl, bool bildschirm,
                        qint16 kopfKanal, qint16 folgeKanal, qint32 folgeIndex);

}  // namespace zk::docprint
