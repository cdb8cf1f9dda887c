// How an e-invoice line states its price so that a receiver, recomputing the
// line from the XML, gets the printed amount to the cent.
//
// The line amount (BT-131) is the amount the invoice printed for the
// position. The net price (BT-146) is the price the amount mode multiplies:
// in mode 1 the price after the discount rounded to the project's decimals,
// in mode 2 that price to four decimals; a position discount shows as the
// gross price (BT-148) with the price discount (BT-147) between the two.
// Where quantity times that price does not give the amount (a project of
// three decimals, a discount taken off the line amount), a discounted line
// states its gross price, which is then also its net price, and the discount
// as a line allowance (BG-27) of the difference; any other line a net price of four
// decimals that gives the amount, or else the amount as the price of its
// whole quantity (base quantity BT-149).
#pragma once

#include <optional>

namespace zk::einvoice {

// The price part of one e-invoice line: the quantity and prices as the XML
// writes them (quantities and prices to four decimals). BT-131 =
// menge x preis / basisMenge - nachlass, each product rounded to cents.
struct ZeilenPreis {
    double menge = 0;                   // BT-129, never with a negative price
    double preis = 0;                   // BT-146
    double basisMenge = 0;              // BT-149, 0 when the price is per unit
    std::optional<double> bruttoPreis;  // BT-148 (BT-147 = bruttoPreis - preis, none when 0)
    double nachlass = 0;                // BG-27: above 0 an allowance, below 0 a charge
};

// The price part of a line of `menge` units at the price `ep` before the
// discount of `rab` percent, whose printed amount is `betrag` (in cents).
// The project's amount mode and decimals are those in force.
ZeilenPreis ZeilenPreisBilden(double menge, double ep, double rab, double betrag);

// The line amount a receiver computes from `preis` (rounded to cents).
double ZeilenBetrag(const ZeilenPreis& preis);

// A value to the four decimals the XML writes quantities and prices with.
double Vierstellig(double wert);

}  // namespace zk::einvoice
