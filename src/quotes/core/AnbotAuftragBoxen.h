// The input boxes the quote's and the order's header windows share, by
// their fields: the same twenty fields at each kind's own box indexes (the
// kind's Eingabe enum; the fourth name line is the quote's ImNam3 and the
// order's ImAdr4), followed by the boxes of the kind's own; and the fields
// of an address both kinds take over into the same boxes.
#pragma once

#include <array>
#include <cstddef>

#include "documents/core/KopfBoxen.h"

namespace AnbotAuftragBoxen {

inline constexpr std::size_t kGemeinsam = 20;

// The shared boxes of logic `L` (its Eingabe values), the fourth name line
// at `adr4`, then `eigene`.
template <class L, std::size_t N>
constexpr std::array<KopfBoxen::Box, kGemeinsam + N> Boxen(int adr4,
                                                           const std::array<KopfBoxen::Box, N>& eigene) {
    using KopfBoxen::Art;
    const std::array<KopfBoxen::Box, kGemeinsam> gemeinsam{{
        {"Tit", L::ImTit, Art::Text},         {"BauVorh", L::ImBauVorh, Art::Text},
        {"Zei", L::ImZei, Art::Text},         {"AOrt", L::ImAOrt, Art::Text},
        {"Dat", L::ImDat, Art::Tag},          {"KdNr", L::ImKdNr, Art::Text},
        {"Adr1", L::ImAdr1, Art::Text},       {"Adr2", L::ImAdr2, Art::Text},
        {"Adr3", L::ImAdr3, Art::Text},       {"Adr4", adr4, Art::Text},
        {"Str", L::ImStr, Art::Text},         {"Plz", L::ImPlz, Art::Text},
        {"Ort1", L::ImOrt1, Art::Text},       {"Ort2", L::ImOrt2, Art::Text},
        {"LandID", L::ImLandID, Art::Text},   {"ZuLo", L::ImZuLo, Art::Prozent},
        {"ZuSo", L::ImZuSo, Art::Prozent},    {"Mwst", L::ImMwst, Art::Prozent},
        {"FWaeh", L::ImFremdWaeh, Art::Text}, {"FWaehF", L::ImFaktor, Art::Faktor},
    }};
    std::array<KopfBoxen::Box, kGemeinsam + N> alle{};
    for (std::size_t i = 0; i < kGemeinsam; ++i) alle[i] = gemeinsam[i];
    for (std::size_t i = 0; i < N; ++i) alle[kGemeinsam + i] = eigene[i];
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
