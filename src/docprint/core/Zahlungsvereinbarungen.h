// The payment terms of an invoice: up to three tiers of days and discount,
// each with its due date and the amount to pay within it, and the day from
// which the invoice is overdue.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include "docprint/core/DruckBloecke.h"

namespace zk::print {
class PrintEngine;
}

namespace zk::docprint {

// What the payment terms are stated for: the amount to pay now as the VAT
// block printed it, the same in the second currency as the recap printed it,
// the overdue day the header holds already (below 1: none yet), the lines
// that state the claim with its retention (empty: none), and what the firm
// pays back (a credit note, deductions above the claim; empty: the customer
// pays, or nothing is left), which takes no tiers.
struct ZahlungsAngaben {
    double betrag = 0;
    double betragFW = 0;
    qint32 verzugGesetzt = 0;
    QStringList einbehalt{};
    QString rueckzahlung{};
};

// Prints the block "Zahlungsvereinbarungen" at x with the tiers of options
// 18/19, 20/21 and 22/23 (days, discount percent) for an amount the customer
// pays: per tier its days, its due date (for an invoice date above 0), "%
// Skonto" with the percent or "ohne Abzug", and the amount after the
// discount in cents (SkontoVon, as the e-invoice states it; also in the
// second currency with both currencies or `EndsummenZweit`: the recap's
// second-currency amount less the same discount, on a line of its own where
// it would run into the tier's text), ending at `rechts`. A tier without
// days is left out; the list ends after the first "ohne Abzug" line.
// Without any tier with days an amount to pay above 0 is "Zahlbar ohne
// Abzug" by the overdue day (the one set already, else the one returned), as
// the e-invoice states it. What the firm pays back is said so by the overdue
// day, without tiers; nothing to pay prints no terms. The claim's lines of a
// retention follow.
// Returns the overdue day: the last tier's due date plus 3; without any
// tier with days the invoice date plus 17; for an invoice date of 0 or less
// 0: no overdue day.
qint32 PrintZahlungsvereinbarungen(zk::print::PrintEngine& pp, const QList<QVariant>& druckOpt,
                                   const DokumentWaehrung& waehrung, double x, double rechts,
                                   const ZahlungsAngaben& angaben, qint32 datum);

}  // namespace zk::docprint
