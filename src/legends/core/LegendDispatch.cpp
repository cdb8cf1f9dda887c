/*
 * Maps a legend name to the one or two functions that paint it. Build() writes the families down
 * as rows of names with their painters and flattens them into a hash, which FindLegendPainters
 * keeps for the life of the program. LegendPageEnd looks the name up and calls what it finds.
 * Since a whole family shares one painter, that painter gets only the context and has to tell the
 * names apart by ctx.name itself.
 */
#include "legends/core/LegendDispatch.h"

#include <QHash>

#include <initializer_list>

#include "legends/core/LegendPainters.h"

namespace zk::legends {

namespace {

// Holds no copy of its names: the initializer_list points to an array that lives as long as the
// entry. Entries must therefore stay inside Build(), which turns the names into QStrings of their
// own before it returns.
struct Entry {
    std::initializer_list<const char*> names;
    LegendPainters painters;
};

// The measurement-sheet legends "Leg_Ambl01", "Leg_Ambl01P" and
// "Leg_Ambl01REB" are followed by the measurement-sheet footer.
QHash<QString, LegendPainters> Build() {
    // A new legend needs its name in one of these rows and a branch for it in that row's painter;
    // with the row alone the lookup succeeds but the painter is handed a name it does not serve.
    // The second pointer is nullptr where nothing follows the first painter.
    const Entry entries[] = {
        {{"Leg_Ambl01", "Leg_Ambl01P", "Leg_Ambl01REB"}, {&Leg_AR_RE, &PaintLegDatumZeile}},
        {{"Leg_Ambl02",  "Leg_Ambl02Z",   "Leg_Ambl03",  "Leg_Ambl03Q", "Leg_Ambl04",
          "Leg_AMBL_V1", "Leg_AMBL_V1_1", "Leg_AMBL_V2", "Leg_SuBl01",  "Leg_MgVgl",
          "Leg_MgAbw",   "Leg_MgArVgl",   "Leg_RE_01",   "Leg_RE_02",   "Leg_RE_03",
          "Leg_RE_04",   "Leg_RE_08",     "Leg_RE_2%",   "Leg_RE_AV",   "Leg_A2063_AMBLImport",
          "KO_Liste",    "KO_Liste_ARGE", "KO_Rech01",   "KO_Rech02",   "Leg_B2114_Exp",
          "Leg_B2114M0"},
         {&Leg_AR_RE, nullptr}},
        {{"Leg_Sp_Ar_01", "Leg_Sp_Ar_02", "Leg_Si_Ge_01", "Leg_Si_Ge_01_1", "Leg_Si_Ge_02", "Leg_Si_Ge_03",
          "Leg_Si_Ge_04", "Leg_Si_Ge_04_1", "Leg_Si_Ge_05", "Leg_Si_Ge_06"},
         {&PaintLegSiGe, nullptr}},
        {{"Leg_ÖNErr"}, {&PaintLegOENErr, nullptr}},
        {{"Leg_BMUmrech_Lohn", "Leg_BMUmrech_Mat", "Leg_BMUmrech_Geraet"}, {&PaintLegBMUmrech, nullptr}},
        {{"Leg_PV", "Leg_PVZus", "Leg_PV_PROT", "Leg_PV_PROTZUS", "Leg_PV_AbwAnaly"}, {&PaintLegPV, nullptr}},
        {{"Planung_Balkenplan", "Leg_PL"}, {&PaintLegPlanung, nullptr}},
        {{"AB_SEL01", "AB_SEL02", "AB_SEL03", "AB_SEL04", "AB_SEL05", "AB_STAT"}, {&PaintLegAbgabe, nullptr}},
        {{"Leg_WK_KO", "Leg_WK_GR", "Leg_WK_GR_ZuSt", "Leg_ABC_BM_Kosten", "Leg_ABC_BM_Preis",
          "Leg_ABC_LV_Kosten", "Leg_ABC_LV_Preis", "Leg_ABC_LV_Stunden", "Leg_ARGE"},
         {&PaintLegWKABC, nullptr}},
        {{"Leg_K7",
          "Leg_K7_Buch",
          "Leg_BmZuL",
          "Leg_BmZuM",
          "Leg_BmZuG",
          "Leg_BmZuA",
          "Leg_ChkK7",
          "Leg_K7Rck",
          "Leg_BM_K4_1999",
          "Leg_BM_K4_2020",
          "Leg_BM_K4",
          "Leg_BM_K4_WaLi",
          "Leg_BM_PA",
          "Leg_BM_LO",
          "Leg_BM_LO_WeitKos",
          "Leg_BM_MA",
          "Leg_BM_MA_WeitKos",
          "Leg_BM_GE",
          "Leg_BM_GE_WeitKos",
          "Leg_BM_GE_2020",
          "Leg_BM_GE_WeitKos_2020",
          "Leg_BM_K6",
          "Leg_BM_K6_2020",
          "Leg_BM_AK",
          "Leg_BM_K5",
          "Leg_BM_AK_WeitKos",
          "Leg_BM_K5_1999",
          "Leg_WGR",
          "Leg_UML",
          "Leg_PW",
          "Leg_CheckBM",
          "Leg_BMUmrech_A+V"},
         {&PaintLegK7BM, nullptr}},
        {{"Leg_KA_K2_2020"}, {&PaintLegKAK2, nullptr}},
        {{"Leg_KOA_1", "Leg_KOA_2", "Leg_KOA_3", "Leg_KOA_4", "Leg_KOA_5", "Leg_KOA_6", "Leg_BAS_1",
          "Leg_BAS_2", "Leg_BAS_3", "Leg_BAS_4", "Leg_BAS_5", "Leg_BAS_6", "Leg_KOA_1_StdKnt",
          "Leg_KOA_3_StdKnt"},
         {&PaintLegKOABAS, nullptr}},
        {{"Leg_LV_01", "Leg_LV_02", "Leg_LV_03", "Leg_LV_04", "Leg_LV_05",  "Leg_LV_06", "Leg_LV_07",
          "Leg_LV_08", "Leg_LV_09", "Leg_LV_10", "Leg_LV_11", "Leg_LV_12",  "Leg_LV_13", "Leg_LV_20",
          "Leg_LV_21", "Leg_LV_22", "Leg_LV_23", "Leg_LV_24", "Leg_WesPos", "Leg_NU",    "Leg_ZAExport"},
         {&PaintLegLV, nullptr}},
        {{"Leg_LV_umnummerieren"}, {&PaintLegLVUmnum, nullptr}},
        {{"Leg_BD01", "Leg_BD02", "Leg_BD03", "Leg_BD04", "Leg_BD05", "Leg_BD06", "Leg_BD07", "Leg_BD08"},
         {&PaintLegBD, nullptr}},
        {{"Leg_HB1", "Leg_HB2", "Leg_HB3"}, {&PaintLegHB, nullptr}},
        {{"Leg_BT01", "Leg_BT02", "Leg_BT03", "Leg_BT04", "Leg_BT05a", "Leg_BT05b", "Leg_BT05c", "BTB"},
         {&PaintLegBT, nullptr}},
        {{"Leg_AS_01", "Leg_AS_02"}, {&PaintLegAS, nullptr}},
        {{"Leg_WoPl", "Leg_StdNaKa", "Leg_StdNaKamBAS"}, {&PaintLegWoPl, nullptr}},
    };
    QHash<QString, LegendPainters> table;
    // The names are read as UTF-8, which "Leg_ÖNErr" depends on: its "Ö" is two bytes in the
    // literal but one character in the key. Read as Latin-1 it would become two characters and the
    // lookup would miss. insert() replaces, so a name listed in two rows would silently get the
    // painters of the later one.
    for (const Entry& e : entries)
        for (const char* name : e.names) table.insert(QString::fromUtf8(name), e.painters);
    return table;
}

}  // namespace

const LegendPainters* FindLegendPainters(const QString& name) {
    // Built at the first call and constant afterwards; the language makes this initialisation
    // happen once even if several threads arrive together.
    static const QHash<QString, LegendPainters> table = Build();
    const auto it = table.constFind(name);
    // The address of the value inside the table, not of a copy. As the table is never changed, the
    // pointer stays good between calls and the caller must not delete it. "leg_pv" gives nullptr
    // although "Leg_PV" is listed.
    return it == table.cend() ? nullptr : &*it;
}

}  // namespace zk::legends
