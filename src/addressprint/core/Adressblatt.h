// The address sheet of the address print wizard: the marked addresses of
// the result rows, one page each, with their master data, payment terms and
// the blocks the print options ask for (notes, branches, contact persons,
// further addresses), preceded by the selection criteria on request.
#pragma once

#include <QList>
#include <QString>

#include "addressprint/core/AdressAuswahl.h"

class ADRV3Cls;

namespace zk::print {
class PrintEngine;
}

namespace zk::adressdruck {

// The option boxes of the layout page as the printers read them.
struct DruckOptionen {
    bool kriterien = false;        // Chk(0) "Auswahlkriterien drucken"
    bool seitenumbruch = false;    // Chk(1) "Seitenumbruch nach Gruppenwechsel"
    bool anmerkungen = true;       // Chk(2)
    bool branchen = true;          // Chk(3)
    bool ansprechpersonen = true;  // Chk(4)
    bool weitereAdressen = true;   // Chk(5)
};

// The selection criteria (match codes to branches) at the current position,
// then two lines further down; nothing unless `drucken`.
void AuswahlkriterienDrucken(print::PrintEngine& pp, const ADRV3Cls& adr, const AuswahlKriterien& k,
                             bool drucken);

// One payment-term line at x: days right-aligned at x + 170, "Tage",
// percent right-aligned at x + 370; nothing when both are zero.
void ZahlungsBedZeile(print::PrintEngine& pp, qint16 tage, double prozent, double x);

// The further addresses of the sheet, at most this many.
inline constexpr int kWeitereAdressenGedruckt = 30;

// Prints the sheets of the marked rows whose match code is still in the
// file, in row order, to the viewer (`vorschau`) or the printer. `schnell`
// (the quick print of one sheet) has the viewer open at the whole page.
// False when the document did not start; a cancelled run keeps its pages.
bool StammBlattDrucken(print::PrintEngine& pp, ADRV3Cls& adr, const QList<AuswahlZeile>& zeilen,
                       const AuswahlKriterien& k, const DruckOptionen& o, bool vorschau, bool schnell);

}  // namespace zk::adressdruck
