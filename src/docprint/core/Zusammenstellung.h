// The recapitulation at a document's grand-total row: from the net sum of
// the positions through the surcharges and reductions of the print options
// and the VAT to the document's total, and for invoices on through the VAT
// block to the amount to pay.
//
// One table (Zusammenstellung.cpp, and src/docprint/README.md) says for each
// of the 13 lines where its value comes from, what it adds up and where it
// prints.
// Each line is rounded to the project's decimals; a VAT group's VAT is its
// base times its rate rounded to them too, an invoice's VAT their sum; an
// invoice's lines after the gross are money, in cents, computed as the
// e-invoice computes them (einvoice/core/Zahlbetrag.h).
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include "docprint/core/DokumentStand.h"

namespace zk::print {
class PrintEngine;
}

namespace zk::docprint {

// Mode 1: the lines' texts and rates from options 7 to 15, 25 to 27, 29
// and 30 and the document's VAT rate; every amount 0.
void ZusammenstellungVorbereiten(ZusammenstellungsZeilen& zeilen, const QList<QVariant>& druckOpt,
                                 double mwst);

// Mode 2: the amounts of every line for the net sums `netto` (as printed),
// `nettoFW` (second currency) and `nettoHW` (project currency) of document
// kind `art` ('A', 'G', 'B', 'R'; its total's label follows the kind and,
// for invoices, the title). The fixed amounts of the options are in the
// project currency: printed in the second currency they are converted by
// `Kurs`. For invoices the percent lines before the VAT are spread onto the
// groups in use by their shares, the fixed ones go to group 0, and each
// group in use gets its VAT and gross. Returns the document's total as
// printed (line 13).
double ZusammenstellungRechnen(DokumentStand& stand, const QList<QVariant>& druckOpt, double netto,
                               double nettoFW, double nettoHW, char art);

// Mode 3: prints the recapitulation at the current line, ending at
// `rechts` (the amount column), texts from `links`: the group sums when more
// than one was printed, the lines not 0, the note on the positions'
// discounts `posRabatt` (not in the maker-internal mode `intern`), and the
// total with a closing rule; an invoice then its VAT block. The second
// currency shows in brackets with both currencies or the end sums in the
// second currency.
void PrintZusammenstellung(zk::print::PrintEngine& pp, const DokumentStand& stand,
                           const QList<QVariant>& druckOpt, char art, double posRabatt, bool intern,
                           double links, double rechts);

// The VAT block of an invoice: the lines per VAT group in use (when the
// invoice uses groups), the VAT, the gross, the percent line after VAT, the
// fixed line after VAT, the deduction and the amount to pay in bold; the
// latter named "Forderungsbetrag" (for a credit note titled "GUTSCHRIFT"
// "Gutschriftsbetrag").
void PrintUstBlock(zk::print::PrintEngine& pp, const DokumentStand& stand, const QList<QVariant>& druckOpt,
                   double links, double rechts);

}  // namespace zk::docprint
