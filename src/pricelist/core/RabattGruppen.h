// Discount groups and the sales price of an article.
//
// The discount groups of a price list are the chain "r" of its .ZMF, started
// from PtrRGr of the .ZMP's header. A window that opens a list loads them once
// into a RabattGruppe table and looks up a group's percentage by binary search
// for every row it shows. The sales price (wage + other less the group's
// percentage, rounded to the list's decimals) is never stored.
#pragma once

#include <QList>

namespace BIBModul01 {

// One discount group: its number and percentage (negative: a surcharge).
struct RabattGruppe {
    qint16 Nr = 0;
    double Proz = 0.0;
    bool operator==(const RabattGruppe&) const = default;
};

// Fills `tabelle` with the discount groups of the open price list, in chain
// order (ascending by number). Always at least one element: a list without
// groups, or whose chain cannot be read (reported by the storage layer),
// gives one element with number 0 and percentage 0.
void RabattGruppenLaden(QList<RabattGruppe>& tabelle, qint16 zmpKanal, qint16 zmfKanal, qint32 zmfLetzter);

// The percentage of group `gruppe`, 0 when the table has none (and for a
// group of 0 or less).
double RabattProzentSuchen(const QList<RabattGruppe>& tabelle, qint16 gruppe);

// The sales price of wage `lohn` and other `sonst` at `prozent` discount,
// rounded to the current price list's decimals (gPrLiNk).
double VKPreisBerechnen(double lohn, double sonst, double prozent);

}  // namespace BIBModul01
