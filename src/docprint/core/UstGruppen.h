// The VAT groups of the invoices: the table of the current price list (read
// once per invoice run) and the table of one invoice made from it.
#pragma once

#include <QString>

#include <vector>

#include "docprint/core/DruckBloecke.h"

namespace zk::docprint {

// One VAT group of the price list.
struct UstTabellenZeile {
    qint16 nr = 0;
    QString name;
    double prozent = 0;
};

// The VAT groups of the current price list (gPreisliste): the chain "u" of
// its .ZMF, at most 99 lines, in the chain's order. A group numbered outside
// 1 to 99 is left out (traced). Empty without a price list or without groups.
std::vector<UstTabellenZeile> ReadZMPListe();

// The table of an invoice: group 0 "Standard" with the invoice's VAT rate,
// the price list's groups with their names and percentages, every other
// entry empty.
UstGruppenTabelle UstGruppenAnlegen(const std::vector<UstTabellenZeile>& liste, double mwst);

}  // namespace zk::docprint
