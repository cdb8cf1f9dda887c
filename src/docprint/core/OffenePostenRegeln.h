// The rules of the open-items list and the dunning letters, apart from the
// printing: which invoice is open and overdue, the automatic dunning mark,
// the interest on arrears of a dunning block, the range text and the
// default interest rate.
#pragma once

#include <QString>

#include "base/records/DocumentRecords.h"
#include "documents/core/DruckAuswahl.h"

namespace zk::docprint::OffenePosten {

// Cancelled invoices (bit 1 of `Bit`) are never listed nor dunned.
bool Storniert(const GLTyp::RechnungKopf& kopf);
// Open: the paid amount is smaller in magnitude than the invoice amount,
// both in cents rounded half to even, and the cash discount is not exactly 1.
bool Offen(const GLTyp::RechnungKopf& kopf);
// Overdue: the due date (`PDat`, or day 0 without one) lies before `heute`.
bool Ueberfaellig(const GLTyp::RechnungKopf& kopf, qint32 heute);
// The automatic dunning mark of an overdue invoice: marked, level at least 1.
// True when a field changed.
bool Markieren(GLTyp::RechnungKopf& kopf);

// The days of the payment term in a position's plain long text: the last
// run of digits, scanned from the end; 0 when there is none.
int ZahlungszielTage(const QString& text);

// The interest rows of a dunning block.
struct Zinsen {
    bool zeilen = false;  // the interest rows print
    double zins = 0;      // the interest
    double proTag = 0;    // per day
    qint32 bis = 0;       // "Verzugszinsen bis"
    qint32 faellig = 0;   // the due date shown ("Zahlungsziel")
};
// Interest on `offen` at `satz` percent a year for an invoice due on
// `pdat` (0: none, then its date `dat` counts; neither: no interest rows),
// by 360 days a year, on `heute`.
Zinsen ZinsBerechnen(double offen, double satz, qint32 pdat, qint32 dat, qint32 heute);

// "Alle Zeilen" when every row of the list is selected, else "Selektierte Zeile(n)".
QString BereichText(const modZk4_01::ListenZeilen& zeilen);

// The default interest rate: the setting "Zk4VZ", 12 when it is (about) 0.
double ZinssatzLesen();
void ZinssatzSchreiben(double satz);

}  // namespace zk::docprint::OffenePosten
