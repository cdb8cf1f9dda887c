// The layouts of the element lists' additional-field records.
#include "a2063/records/ElementZusFelderCls.h"

namespace ElementZusFelderClsDetail {

using zk::a2063::ElementFeld;

// 44 characters: name and unit in the second language.
constexpr ElementFeld kLohn[] = {
    {{1, 40, false, false}, "BezeichnungZweitSprache"},
    {{41, 4, false, false}, "EinheitZweitSprache"},
};

// 256 characters; positions 140 to 157 are reserved and kept as stored.
constexpr ElementFeld kMaterial[] = {
    {{1, 15, false, false}, "Artikelnummer"},
    {{16, 18, false, false}, "EANnummer"},
    {{34, 15, false, false}, "AlternativArtikelnummer"},
    {{49, 13, false, false}, "AlternativArtikelnummernKuerzel"},
    {{62, 35, false, false}, "Herstellernummer"},
    {{97, 13, false, false}, "HerstellernummernKuerzel"},
    {{110, 17, false, false}, "Referenznummer"},
    {{127, 13, false, false}, "ReferenznummerKuerzel"},
    {{158, 35, false, false}, "Herstellertype"},
    {{193, 4, false, false}, "DatumDerLetztenSynch"},
    {{197, 40, false, false}, "BezeichnungZweitSprache"},
    {{237, 4, false, false}, "EinheitZweitSprache"},
    {{241, 8, true, true}, "MatGemKosten"},
    {{249, 8, true, true}, "NebMat"},
};

// 116 characters.
constexpr ElementFeld kGeraet[] = {
    {{1, 8, true, false}, "AVMin"},
    {{9, 8, true, false}, "AVMax"},
    {{17, 8, true, true}, "monAVProz"},
    {{25, 8, true, true}, "monRepProz"},
    {{33, 40, false, false}, "BezeichnungZweitSprache"},
    {{73, 4, false, false}, "EinheitZweitSprache"},
    {{77, 8, true, true}, "GemKostenAVP"},
    {{85, 8, true, true}, "GemKostenRepLP"},
    {{93, 8, true, true}, "GemKostenRepSP"},
    {{101, 8, true, true}, "AndKostenL"},
    {{109, 8, true, true}, "AndKostenS"},
};

}  // namespace ElementZusFelderClsDetail

// Each constructor hands the base class a table of positions and property names together with the
// record length; the accessors then find their field by name. The base keeps only a view of the
// table, which works because the tables are static. The length must match the last field's end: 41
// + 4 - 1 = 44.
BLZusFelderCls::BLZusFelderCls(zk::office::ElementDatei* kette)
    : ElementZusatzSatz(ElementZusFelderClsDetail::kLohn, 44, kette) {}

// Shares the wage elements' table, while the values belong to each object.
BAZusFelderCls::BAZusFelderCls(zk::office::ElementDatei* kette)
    : ElementZusatzSatz(ElementZusFelderClsDetail::kLohn, 44, kette) {}

// The table jumps from 139 to 158. No entry covers the gap, so a write never sets it. The last
// field ends at 249 + 8 - 1 = 256.
BMZusFelderCls::BMZusFelderCls(zk::office::ElementDatei* kette)
    : ElementZusatzSatz(ElementZusFelderClsDetail::kMaterial, 256, kette) {}

// The two texts lie between the numbers, at 33 to 76; the last number ends at 109 + 8 - 1 = 116.
BGZusFelderCls::BGZusFelderCls(zk::office::ElementDatei* kette)
    : ElementZusatzSatz(ElementZusFelderClsDetail::kGeraet, 116, kette) {}
