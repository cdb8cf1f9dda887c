// The further list layouts of the address print wizard: the portrait list
// (one block of match code, names and place per address) and the landscape
// list with phone, fax, e-mail and the contact persons. Both print the
// marked rows whose address is still in the file, in row order; with the
// group break on, a new page starts where the first letter of the match
// code changes from one printed address to the next.
#pragma once

#include <QList>

#include "addressprint/core/AdressAuswahl.h"
#include "addressprint/core/Adressblatt.h"

class ADRV3Cls;

namespace zk::print {
class PrintEngine;
}

namespace zk::adressdruck {

// Layout 1, portrait. False when the document did not start.
bool AdressListeDrucken(print::PrintEngine& pp, ADRV3Cls& adr, const QList<AuswahlZeile>& zeilen,
                        const AuswahlKriterien& k, const DruckOptionen& o, bool vorschau);
// Layout 2, landscape, with the contact persons when o.ansprechpersonen.
bool AdressListeQuerDrucken(print::PrintEngine& pp, ADRV3Cls& adr, const QList<AuswahlZeile>& zeilen,
                            const AuswahlKriterien& k, const DruckOptionen& o, bool vorschau);

}  // namespace zk::adressdruck
