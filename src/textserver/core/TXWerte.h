// The values that the merge-field table and the field requests compute from
// addresses and the bill of quantities: a country's name, the customer number
// and VAT id of a match code, an address block of eight lines, and the lists
// of surcharges and discounts of an exchange phase.
#pragma once

#include <QString>

#include <array>

class ADRV3Cls;

namespace zk::textserver::TXWerte {

// Address lines 1 to 8 (index 0 unused): 1 name, 2 contact person, 3 post-
// office box, 4 street, 5 postcode and place, 6 name line 3, 7 country code,
// 8 match code.
using Adresszeilen = std::array<QString, 9>;

// Empty for an empty code and for the home country (Länderkennung); else the
// upper-cased print-language name, empty when the table does not know it.
QString LandName(const ADRV3Cls& adr, const QString& code);

// The customer number and the VAT id of the address with exactly this match
// code (the installed address reader); empty when none has it.
QString KdNrVonMatch(const QString& match);
QString UIDNrVonMatch(const QString& match);

// Line 1, line 4 and line 5 joined by CR LF; line 5 upper-cased and the
// upper-cased interface-language country name added for a foreign address.
// Upper-cases line 5 of `zeilen` in place.
QString AdressBlock(const ADRV3Cls& adr, Adresszeilen& zeilen);

// Appends the surcharges and discounts of the current exchange phase; with
// no phase the three texts stay as they were.
void ZuschlagListe(QString& namen, QString& prozente, QString& betraege);
void ZuschlagListeK(QString& namen, QString& prozente, QString& betraege);

}  // namespace zk::textserver::TXWerte
