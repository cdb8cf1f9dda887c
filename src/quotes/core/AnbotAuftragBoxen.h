// The rows of the quote's and the order's header tables (KopfBoxen), each
// kind with its own table of its boxes, captions and cells; and the fields
// of an address both kinds take over into the same boxes. The dates and
// numbers are unbound: their box holds a formatted value.
#pragma once

#include "documents/core/KopfBoxen.h"

namespace AnbotAuftragBoxen {

inline constexpr const char* kProzent = "#,0.00;;\\ \\";
// The factor shows five decimals ("1,00000").
inline constexpr const char* kFaktor = "#,0.00000;;\\ \\";

// A text box with caption `text` at `zelle`.
constexpr KopfBoxen::Box Text(int im, const char* feld, int laenge, const char* code, const char* text,
                              KopfBoxen::Zelle zelle) {
    return {im, feld, KopfBoxen::Art::Text, laenge, code, "", text, zelle};
}
// A date box.
constexpr KopfBoxen::Box Datum(int im, const char* feld, const char* text, KopfBoxen::Zelle zelle) {
    return {im, feld, KopfBoxen::Art::Tag, 10, "d", "", text, zelle};
}
// A percentage.
constexpr KopfBoxen::Box Prozent(int im, const char* feld, const char* text, KopfBoxen::Zelle zelle) {
    return {im, feld, KopfBoxen::Art::Prozent, 10, kProzent, "", text, zelle};
}
// The foreign currency's factor.
constexpr KopfBoxen::Box Faktor(int im, const char* feld, const char* text, KopfBoxen::Zelle zelle) {
    return {im, feld, KopfBoxen::Art::Faktor, 10, kFaktor, "", text, zelle};
}

// Address `a` (the header logic's Adresse) into the boxes of `werte` both
// kinds take it into, at logic L's indexes: the match code, the first two
// name lines, the street, the postcode, the town and the country.
template <class L, class Adresse, class Werte>
void AdresseIn(const Adresse& a, Werte& werte) {
    werte.Im[L::ImKdNr] = a.nr;
    werte.Im[L::ImAdr1] = a.nam1;
    werte.Im[L::ImAdr2] = a.nam2;
    werte.Im[L::ImStr] = a.str;
    werte.Im[L::ImPlz] = a.plz;
    werte.Im[L::ImOrt1] = a.ort;
    werte.Im[L::ImLandID] = a.land;
}

}  // namespace AnbotAuftragBoxen
