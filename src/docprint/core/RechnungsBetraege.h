// The three amounts of an invoice as every view of it shows them (the
// invoice list and its workbooks, the payments window, the customer
// relationship overview): its amount, the amount paid and the open amount.
//
// The amount is the header's `RBet` as the printout wrote it, and while it
// has none the total of the invoice's positions (DokumentGesamt). The open
// amount is that amount less the amount paid, rounded to two decimals; an
// invoice whose open rest was written off as cash discount or rebate (`SKo`
// not 0) has nothing open, an overpaid one a negative open amount.
#pragma once

#include <QString>

namespace GLTyp {
struct RechnungKopf;
}

namespace zk::docprint {

struct RechnungsBetraege {
    double betrag = 0.0;
    double bezahlt = 0.0;
    double offen = 0.0;
};

// `betrag` - `bezahlt` rounded to two decimals, 0 when `sKo` is not 0.
double OffenerRest(double betrag, double bezahlt, double sKo);

// The amounts of the invoice header `kopf` of the project `projekt` (path
// prefix), its positions read from the project's `.Z5F` only while the
// header holds no amount.
RechnungsBetraege RechnungsBetraegeVon(const QString& projekt, const GLTyp::RechnungKopf& kopf);

}  // namespace zk::docprint
