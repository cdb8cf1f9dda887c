// The values that the merge-field table and the field requests compute from
// addresses and the bill of quantities: a country's name, the customer number
// and VAT id of a match code, an address block of eight lines, and the lists
// of surcharges and discounts of an exchange phase (which the exchange of
// bills of quantities hands over as a TXAbfWrapper).
#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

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

// One surcharge or discount of an exchange phase's list, in its order.
struct TXZuschlag {
    QString Name;
    QString Nummer;
    double Prozent = 0;
    double Betrag = 0;
};

// What the bill-of-quantities exchange hands the text layer for the
// surcharge fields: its phase when it has one, and the phase's surcharge
// object (the list) when that exists.
struct TXAbfPhase {
    std::optional<std::vector<TXZuschlag>> zuschlaege;
};
struct TXAbfWrapper {
    std::optional<TXAbfPhase> phase;
};

// Appends one line per surcharge and discount of the wrapper's phase whose
// percentage is not 0 (name " (" number ")", the percentage "+ #,0.00" and
// " %", the amount in gFmtLVBetragLeer), then drops the closing CR LF of
// each text longer than 2 characters. Nothing happens unless the current
// bill of quantities is of kind 2 (the exchange format) and the wrapper,
// its phase and the phase's list exist.
void ZuschlagListe(const TXAbfWrapper* wrapper, QString& namen, QString& prozente, QString& betraege);
// The same for the billing wrapper (AbfWrapperK).
inline void ZuschlagListeK(const TXAbfWrapper* wrapper, QString& namen, QString& prozente,
                           QString& betraege) {
    ZuschlagListe(wrapper, namen, prozente, betraege);
}

}  // namespace zk::textserver::TXWerte
