// The payment terms of an invoice: up to three tiers of days and discount,
// each with its due date and the amount to pay within it, and the day from
// which the invoice is overdue.
#pragma once

#include <QList>
#include <QVariant>

#include "docprint/core/DruckBloecke.h"

namespace zk::print {
class PrintEngine;
}

namespace zk::docprint {

// Prints the block "Zahlungsvereinbarungen" at x with the tiers of options
// 18/19, 20/21 and 22/23 (days, discount percent) for `betrag`: per tier its
// days, its due date (for an invoice date above 0), "% Skonto" with the
// percent or "ohne Abzug", and the amount after the discount (also in the
// second currency with both currencies or `EndsummenZweit`), ending at
// `rechts`. A tier without days is left out; the list ends after the first
// "ohne Abzug" line.
// Returns the overdue day: the last tier's due date plus 3; without any
// tier with days nothing is printed and it is the invoice date plus 17; for
// an invoice date of 0 or less 0: no overdue day.
qint32 PrintZahlungsvereinbarungen(zk::print::PrintEngine& pp, const QList<QVariant>& druckOpt,
                                   const DokumentWaehrung& waehrung, double x, double rechts, double betrag,
                                   qint32 datum);

}  // namespace zk::docprint
