// The position lines of a printed quote, order, purchase order or invoice:
// one row of the document's positions by its row kind (text row, group
// heading, subtotal, page break, priced position; the grand-total row is
// the document printer's), with the running sums of the document.
//
// The kinds print alike but for the points of ZeilenRegeln: quotes and
// orders know alternative groups and positions and leave out positions of
// quantity 0 on request; purchase orders and invoices have neither; invoices
// print the VAT group of each position and sum the groups' bases.
#pragma once

#include <QList>
#include <QString>

#include <functional>

#include "base/records/DocumentRecords.h"

namespace zk::docprint {

class Zk4DruckenCls;
struct DruckDokument;

struct ZeilenRegeln {
    bool leererTextZeile;                // a text row with a blank short text prints an empty line
    bool wahlpositionen;                 // alternative groups and positions
    int zwischensummeStil;               // line style of the subtotal's rule
    bool titelNachUmbruch;               // a page break after a group-sum line clears the group's title
    bool mengeNullAuslassen;             // option 28 is read
    bool immerFett;                      // a position's short text is always bold
    bool platzVorMenge;                  // room asked for before the quantity (unit-price layout)
    bool ustGruppen;                     // VAT groups printed and summed
    bool leereAnteileAuslassen = false;  // a wage or other part of 0 prints no line of its own
};
extern const ZeilenRegeln kAnbotsZeilen;     // quotes and orders
extern const ZeilenRegeln kBestellZeilen;    // purchase orders
extern const ZeilenRegeln kRechnungsZeilen;  // invoices

// Called after every printed ordinary position with the position as its
// amount was computed (its prices in the printed currency, its discount kept
// whether option 16 shows it or not) and that amount.
using NachPosition = std::function<void(const GLTyp::PosSatz& position, double zeilenbetrag)>;

// Prints row `n` of `positionen` (rows 1 .. `anzahl`) of `dokument`.
void ZeileDrucken(Zk4DruckenCls& druck, DruckDokument& dokument, QList<GLTyp::PosSatz>& positionen,
                  int anzahl, int n, const ZeilenRegeln& regeln, const NachPosition& nachPosition = {});

// The sum line of the open group: when `offen` and the sum is not 0, a
// rule, `titel` at `x1` and the sum at `x4` (in brackets for an alternative
// group, `wp` "W"), the second currency's sum with both currencies, a short
// rule; the line joins the document's group sums. Otherwise, with a title,
// only the rule that closes the group. The sums and `offen` are cleared.
void PrintWahlposPreis(Zk4DruckenCls& druck, bool& offen, double& summe, double& summeFW, double x1,
                       qint16 preise, const QString& titel, double x4, const QString& wp);

}  // namespace zk::docprint
