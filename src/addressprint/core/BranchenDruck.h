// The trade directory printout of ADRBranchenDruckFrm: every trade of the
// address store's directory whose number lies in a range, with its name
// and, on request, its note, on the list page template; the column legend
// at every page end.
#pragma once

#include <QList>
#include <QString>

#include "addresses/core/ADRV3Cls.h"

namespace zk::print {
class PrintEngine;
}

namespace BranchenDruck {

// The range as the run compares it: both bounds padded or cut to 6
// characters, a blank upper bound the highest text, swapped when the lower
// one is greater.
struct Bereich {
    QString von, bis;
};
Bereich BereichVorbelegen(const QString& von, const QString& bis);
// Whether the trade number lies in the range (Windows-1252 codes compared).
bool ImBereich(const Bereich& b, const QString& nr);

// Prints the entries (rows 1..n of the store's directory, row 0 empty) in
// their order. `ausgabe` is StartDoc's output flag (true: the viewer, false:
// the printer). False when the document did not start.
bool Drucken(zk::print::PrintEngine& pp, const QList<zk::adr::BranchenEintrag>& eintraege, const Bereich& b,
             bool anmerkungen, bool ausgabe);

}  // namespace BranchenDruck
