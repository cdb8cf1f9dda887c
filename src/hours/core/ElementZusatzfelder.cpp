// The members of the additional fields by their property names.
#include "hours/core/ElementZusatzfelder.h"

#include <array>

namespace zk::hours {

// Works by position: the enumerator's value is the index, so a new member needs its name at the
// same place here.
const char* ZusatzfeldName(Zusatzfeld feld) {
    // In the order of the enumeration.
    static constexpr std::array<const char*, 24> kNamen = {
        nullptr,
        "BezeichnungZweitSprache",
        "EinheitZweitSprache",
        "MatGemKosten",
        "NebMat",
        "AVMin",
        "AVMax",
        "monAVProz",
        "monRepProz",
        "GemKostenAVP",
        "GemKostenRepLP",
        "GemKostenRepSP",
        "AndKostenL",
        "AndKostenS",
        "Artikelnummer",
        "EANnummer",
        "AlternativArtikelnummer",
        "AlternativArtikelnummernKuerzel",
        "Herstellernummer",
        "HerstellernummernKuerzel",
        "Referenznummer",
        "ReferenznummerKuerzel",
        "Herstellertype",
        "DatumDerLetztenSynch",
    };
    // Ties the list to the last member, which must have value 23 for 24 entries; it proves the
    // count, not the order.
    static_assert(static_cast<size_t>(Zusatzfeld::DatumDerLetztenSynch) + 1 == kNamen.size());
    const auto i = static_cast<size_t>(feld);
    // A value past the end gives nullptr, as entry 0 does.
    return i < kNamen.size() ? kNamen[i] : nullptr;
}

}  // namespace zk::hours
