// The rounded amount, cost and discount of one position.
//
// Amounts are rounded to the project's decimals (gProjNk, at least 2) by the
// program's one rounding rule. The project's amount mode (gRabBerArt) says
// where the rounding falls: mode 1 rounds the net unit price and multiplies,
// mode 2 rounds the net line.
#pragma once

#include <QString>
#include <QVariant>

namespace modZk4_01 {

// Computes the line amount `betrag` and the cost `kosten` (quantity x
// purchase price) of a position, and its whole discount in `rabattBetrag`.
// An alternative position (`wp` "W") and an unknown amount mode give amount
// and cost 0 and leave `rabattBetrag` as it was. An arithmetic overflow is
// reported (GlobalErrorMessage) and gives 0, 0 and an Integer 0.
void RechneZkBetrag(const QString& wp, double menge, double ep, double rab, double ekPreis, double& betrag,
                    double& kosten, QVariant& rabattBetrag);

// The unit price `ep` after the discount of `rab` percent, rounded to the
// project's decimals as amount mode 1 rounds it before multiplying: in that
// mode the amount is this price times the quantity, rounded.
double NettoEinheitspreis(double ep, double rab);

// The wage and other parts of a unit price split as `lohn` and `sonst` split
// theirs: a discount or surcharge taken into the price is shared out over
// both parts as it falls on the price. The other part is rounded to the
// project's decimals, the wage takes the rounding rest, so the two always
// add up to `preis`. Without parts (both 0) the price stays unsplit (0, 0).
struct PreisAnteile {
    double lohn = 0.0;
    double sonst = 0.0;
};
PreisAnteile AnteileZumPreis(double lohn, double sonst, double preis);

}  // namespace modZk4_01
