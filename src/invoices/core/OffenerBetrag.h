// The open amount of an invoice: what the invoice list shows in its column
// "offener Betrag" and the payments window beside the amount paid.
//
// The amount is the invoice amount less the amount paid, rounded to two
// decimals; an invoice whose open rest was written off as cash discount or
// rebate (`SKo` not 0) has nothing open. An overpaid invoice has a negative
// open amount.
#pragma once

namespace GLTyp {
struct RechnungKopf;
}

namespace zk {

// `rBet` - `zBet` rounded to two decimals, 0 when `sKo` is not 0.
double OffenerBetrag(double rBet, double zBet, double sKo);

// The open amount of the invoice header `kopf` (its `RBet`, `ZBet`, `SKo`).
double OffenerBetrag(const GLTyp::RechnungKopf& kopf);

}  // namespace zk
