// The rules of the order header window that need no widgets: its status
// list, the kind of each input box for the commands, which search F2 and F3
// start, and the commands' states by the focused control. The tabs, the
// other lists, the toolbar's states by tab and the Delete key are the quote
// header's (AnbotsKopfRegeln), which the order header shares.
#pragma once

#include <QStringList>

#include "documents/core/KopfRegeln.h"
#include "quotes/core/AnbotsKopfRegeln.h"

namespace AuftragsKopfRegeln {

using AnbotsKopfRegeln::Suche;
using KopfRegeln::Befehle;
using KopfRegeln::Fokus;

// The order status list: "Offen", "Beauftragt" (0 and 1).
QStringList Status();

// The kind of input box `im` (its index 0..20): the building-site code and
// the order address (Im 1, 5 to 9, 11 to 14) are addresses, Im 4 the date.
Fokus FokusVonFeld(int im);

// The commands' states for `fokus`, as the quote header has them, except
// that on the date the first search item reads "Datum suchen" and its
// toolbar item is on.
Befehle BefehleFuer(Fokus fokus, bool aktiv);

// What F2 (`f3` false) or F3 opens for input box `im` (-1 none) or a text
// control (`text`): F2 and F3 in Im 1 the address search into the building-
// site code, in the order address the take-over; F2 alone the date picker
// in Im 4 and the text modules in a text; nothing elsewhere.
Suche SucheFuer(int im, bool text, bool f3);

}  // namespace AuftragsKopfRegeln
