// The input boxes the quote's and the order's header windows share, as the
// windows build them: for the twenty boxes of AnbotAuftragBoxen the record
// field that bounds the width (none for the dates and numbers, whose box
// holds a formatted value), the most characters and the input code, at each
// kind's own box indexes; then the boxes of the kind's own.
#pragma once

#include <array>
#include <cstddef>
#include <utility>

#include "documents/ui/KopfFensterTeile.h"

namespace AnbotAuftragFeldboxen {

using Zeile = KopfFensterTeile::FeldZeile;
// A box of the kind's own: its index and its row.
using Eigene = std::pair<int, Zeile>;

// The rows of the `N` boxes by index: the shared ones at the indexes of
// logic `L` (its Eingabe values), the fourth name line at `adr4`, then
// `eigene`. Every index gets its row (else the table does not compile).
template <class L, std::size_t N, std::size_t E>
constexpr std::array<Zeile, N> Zeilen(int adr4, const std::array<Eigene, E>& eigene) {
    constexpr const char* kProzent = "#,0.00;;\\ \\";
    const Eigene gemeinsam[] = {
        {L::ImTit, {"Tit", 40, "a"}},
        {L::ImBauVorh, {"BauVorh", 10, "M"}},
        {L::ImZei, {"Zei", 10, "a"}},
        {L::ImAOrt, {"AOrt", 15, "a"}},
        {L::ImDat, {"", 10, "d"}},
        {L::ImKdNr, {"KdNr", 10, "M"}},
        {L::ImAdr1, {"Adr1", 40, "a"}},
        {L::ImAdr2, {"Adr2", 40, "a"}},
        {L::ImAdr3, {"Adr3", 40, "a"}},
        {adr4, {"Adr4", 40, "a"}},
        {L::ImStr, {"Str", 40, "a"}},
        {L::ImPlz, {"Plz", 7, "A"}},
        {L::ImOrt1, {"Ort1", 40, "a"}},
        {L::ImOrt2, {"Ort2", 40, "a"}},
        {L::ImLandID, {"LandID", 2, "M"}},
        {L::ImZuLo, {"", 10, kProzent}},
        {L::ImZuSo, {"", 10, kProzent}},
        {L::ImMwst, {"", 10, kProzent}},
        {L::ImFremdWaeh, {"FWaeh", 3, "A"}},
        // The factor shows five decimals ("1,00000"): the box takes what it shows.
        {L::ImFaktor, {"", 10, "#,0.00000;;\\ \\"}},
    };
    std::array<Zeile, N> alle{};
    for (const Eigene& e : gemeinsam) alle[std::size_t(e.first)] = e.second;
    for (const Eigene& e : eigene) alle[std::size_t(e.first)] = e.second;
    for (const Zeile& z : alle)
        if (!z.feld) throw "a box without its row";
    return alle;
}

}  // namespace AnbotAuftragFeldboxen
