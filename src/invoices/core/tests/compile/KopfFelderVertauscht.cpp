// Must not compile: the invoice header's field table with two rows moved
// out of place stops the build at the table's order check (the ctest
// KopfFelderReihe expects that check's message).
#include <algorithm>
#include <array>

#include "invoices/core/RechnungsKopfFelder.h"

namespace KopfFelderVertauschtDetail {

constexpr auto Vertauscht() {
    std::array<KopfBoxen::Box, std::size(RechnungsKopfFelder::kBoxen)> t{};
    std::copy(std::begin(RechnungsKopfFelder::kBoxen), std::end(RechnungsKopfFelder::kBoxen), t.begin());
    std::swap(t[RechnungsKopfEingaben::ImZei], t[RechnungsKopfEingaben::ImOrt]);
    return t;
}
constexpr auto kVertauscht = Vertauscht();
static_assert(KopfBoxen::InReihe(kVertauscht), "row i of the invoice header's boxes names box i");

}  // namespace KopfFelderVertauschtDetail
