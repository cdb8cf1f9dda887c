// The address labels of the address print wizard: one label per marked row,
// each a page of the label printer, laid out by the user's label settings
// (width and the paper margins; the printer's paper gives the height).
#pragma once

#include <QList>

#include "addressprint/core/AdressAuswahl.h"
#include "addressprint/core/EtikettEinstellungen.h"

class ADRV3Cls;

namespace zk::print {
class PrintEngine;
}

namespace zk::adressdruck {

// Prints the labels of the marked rows whose address is still in the file
// (the row's record number checked against its match code), in row order,
// a page break before every label but the first. The label printer is
// e.AdETDr when installed, else the default printer. False when the document
// did not start; a cancelled run keeps its labels.
bool EtikettenDrucken(print::PrintEngine& pp, ADRV3Cls& adr, const QList<AuswahlZeile>& zeilen,
                      const EtikettEinstellungen& e, bool vorschau);

}  // namespace zk::adressdruck
