// The input boxes the quote's and the order's header windows share, as one
// table per kind (KopfBoxen): the same twenty fields at each kind's own box
// indexes (the kind's Eingabe enum; the fourth name line is the quote's
// ImNam3 and the order's ImAdr4), then the boxes of the kind's own, each
// put at its index; and the fields of an address both kinds take over into
// the same boxes. The dates and numbers are unbound: their box holds a
// formatted value.
#pragma once

#include <array>
#include <cstddef>

#include "documents/core/KopfBoxen.h"

namespace AnbotAuftragBoxen {

inline constexpr std::size_t kGemeinsam = 20;
inline constexpr const char* kProzent = "#,0.00;;\\ \\";
// The factor shows five decimals ("1,00000").
inline constexpr const char* kFaktor = "#,0.00000;;\\ \\";

// A text box of the kind's own (laid out by the window).
constexpr KopfBoxen::Box Text(int im, const char* feld, int laenge, const char* code) {
    return {im, feld, KopfBoxen::Art::Text, laenge, code, "", "", KopfBoxen::kEigen};
}
// A date box of the kind's own.
constexpr KopfBoxen::Box Datum(int im, const char* feld) {
    return {im, feld, KopfBoxen::Art::Tag, 10, "d", "", "", KopfBoxen::kEigen};
}

// The boxes of a kind by index: the shared ones at the indexes of `L` (the
// kind's Eingabe values), the fourth name line at `adr4`, then `eigene`; as
// many boxes as rows. Two rows for one box, or an index past the last, do
// not compile; nor (KopfBoxen::InReihe) an index without its row.
template <class L, std::size_t E>
constexpr std::array<KopfBoxen::Box, kGemeinsam + E> Boxen(int adr4,
                                                           const std::array<KopfBoxen::Box, E>& eigene) {
    constexpr std::size_t N = kGemeinsam + E;
    using KopfBoxen::Art;
    const std::array<KopfBoxen::Box, kGemeinsam> gemeinsam{{
        Text(L::ImTit, "Tit", 40, "a"),
        Text(L::ImBauVorh, "BauVorh", 10, "M"),
        Text(L::ImZei, "Zei", 10, "a"),
        Text(L::ImAOrt, "AOrt", 15, "a"),
        Datum(L::ImDat, "Dat"),
        Text(L::ImKdNr, "KdNr", 10, "M"),
        Text(L::ImAdr1, "Adr1", 40, "a"),
        Text(L::ImAdr2, "Adr2", 40, "a"),
        Text(L::ImAdr3, "Adr3", 40, "a"),
        Text(adr4, "Adr4", 40, "a"),
        Text(L::ImStr, "Str", 40, "a"),
        Text(L::ImPlz, "Plz", 7, "A"),
        Text(L::ImOrt1, "Ort1", 40, "a"),
        Text(L::ImOrt2, "Ort2", 40, "a"),
        Text(L::ImLandID, "LandID", 2, "M"),
        {L::ImZuLo, "ZuLo", Art::Prozent, 10, kProzent, "", "", KopfBoxen::kEigen},
        {L::ImZuSo, "ZuSo", Art::Prozent, 10, kProzent, "", "", KopfBoxen::kEigen},
        {L::ImMwst, "Mwst", Art::Prozent, 10, kProzent, "", "", KopfBoxen::kEigen},
        Text(L::ImFremdWaeh, "FWaeh", 3, "A"),
        {L::ImFaktor, "FWaehF", Art::Faktor, 10, kFaktor, "", "", KopfBoxen::kEigen},
    }};
    std::array<KopfBoxen::Box, N> alle{};
    const auto setzen = [&alle](const KopfBoxen::Box& b) {
        if (b.im < 0 || std::size_t(b.im) >= N || alle[std::size_t(b.im)].feld) throw "two rows for one box";
        alle[std::size_t(b.im)] = b;
    };
    for (const KopfBoxen::Box& b : gemeinsam) setzen(b);
    for (const KopfBoxen::Box& b : eigene) setzen(b);
    return alle;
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
