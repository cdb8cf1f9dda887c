// Every legend name of the other layouts prints its first and its last
// caption at its x and alignment; captions at the page width follow the
// width (1500, 1900 and 2700).
#include "legends/core/tests/LegendTestSupport.h"

namespace AlleLegendenTest {

using zk::legends::test::Expected;
using zk::legends::test::LegendTest;

struct Ends {
    const char* name;
    const char* first;  // "x text align advance", x as "W" or "W-k" at the page width
    const char* last;
};

// Only the two ends of each legend are pinned here; a change to a caption in between goes
// unnoticed by this table. An x without W must stay the same at each width, while "W-520" becomes
// 980, 1380 and 2180 for the three widths.
const Ends kEnds[] = {
    {"Leg_Ambl01", "0 #45 1 0", "W #65 2 0"},
    {"Leg_Ambl01P", "0 #45 1 0", "W-520 #65 2 0"},
    {"Leg_Ambl01REB", "0 #45 1 0", "W #65 2 0"},
    {"Leg_Ambl02", "0 #1020 1 0", "1700 #65 1 0"},
    {"Leg_Ambl02Z", "0 #42 1 0", "300 #50 1 0"},
    {"Leg_Ambl03", "0 #45 1 0", "W #65 2 0"},
    {"Leg_Ambl03Q", "0 #45 1 0", "W #65 2 0"},
    {"Leg_Ambl04", "0 #1020 1 0", "W #65 2 0"},
    {"Leg_AMBL_V1", "0 #1760 1 0", "1620 #180 1 0"},
    {"Leg_AMBL_V1_1", "0 #1760 1 0", "W #1725 2 0"},
    {"Leg_AMBL_V2", "200 #1020 1 0", "350 #695 1 0"},
    {"Leg_SuBl01", "0 #45 1 0", "W #65 2 1"},
    {"Leg_RE_01", "0 #45 1 0", "W #75 2 0"},
    {"Leg_RE_AV", "0 #45 1 0", "W #75 2 0"},
    {"Leg_RE_02", "0 #45 1 0", "W #75 2 0"},
    {"Leg_RE_03", "0 #45 1 0", "W #75 2 0"},
    {"Leg_RE_2%", "0 #45 1 0", "W #75 2 0"},
    {"Leg_RE_04", "0 #45 1 0", "W #1345 2 1"},
    {"Leg_RE_08", "0 #45 1 0", "W #75 2 0"},
    {"KO_Liste", "0 #1985 1 0", "900 #180 1 0"},
    {"KO_Liste_ARGE", "0 #8540 1 0", "W #8565 2 0"},
    {"KO_Rech01", "0 #45 1 0", "W #500- 2 0"},
    {"KO_Rech02", "0 #45 1 0", "W #500- 2 0"},
    {"Leg_MgVgl", "0 #45 1 0", "1425 #1685 2 0"},
    {"Leg_MgAbw", "0 #45 1 0", "W #3605 2 0"},
    {"Leg_MgArVgl", "0 #45 1 0", "W +/-_% 2 1"},
    {"Leg_B2114_Exp", "0 #85:_ 1 0", "750 #1210 1 0"},
    {"Leg_B2114M0", "0 #1620 1 0", "900 #60_(*1000) 2 1"},
    {"Leg_A2063_AMBLImport", "0 AMBL_Nr 1 0", "600 AMBL_Bezeichnung_laut_A2063 1 1"},
    {"Leg_PV", "0 #45 1 0", "480 #1251 1 0"},
    {"Leg_PVZus", "0 #45 1 0", "250 #50 1 0"},
    {"Leg_PV_PROT", "0 #45 1 0", "W #1330 2 0"},
    {"Leg_PV_PROTZUS", "0 #1735 1 0", "1600 #1750 2 0"},
    {"Leg_PV_AbwAnaly", "0 #45 1 0", "500 #3015 2 0"},
    {"Planung_Balkenplan", "10 #8570 1 0", "0 0 3 0"},
    {"Leg_Sp_Ar_01", "0 Nummer 1 0", "250 Anlage/Bauteil__Art_der_Arbeiten 1 0"},
    {"Leg_Sp_Ar_02", "0 Anlage_/_Bauteil 1 0", "1450 Einrichtung 1 0"},
    {"Leg_Si_Ge_01", "0 Nummer 1 0", "W Baudauer 2 0"},
    {"Leg_Si_Ge_01_1", "0 Nummer 1 0", "W Ende 2 0"},
    {"Leg_Si_Ge_02", "0 Leistungen/Gewerke 1 0", "2300 Zuständigkeit 1 0"},
    {"Leg_Si_Ge_03", "0 Nummer 1 0", "250 Positionen 1 0"},
    {"Leg_Si_Ge_04", "0 Nummer 1 0", "1280 Gewerk 1 0"},
    {"Leg_Si_Ge_04_1", "0 Nummer 1 0", "1130 Zuständigkeit 1 0"},
    {"Leg_Si_Ge_05", "0 Leistungen/Gewerke 1 0", "2250 Zuständigkeit 1 0"},
    {"Leg_Si_Ge_06", "0 Nummer 1 0", "W-250 zust._Firma 1 0"},
    {"Leg_ÖNErr", "0 #1910 1 0",
     "0 1234567890123456789012345678901234567890123456789012345678901234567890123456789012345678 1 0"},
    {"Leg_BMUmrech_Lohn", "0 #1350 1 0", "W #1640 2 0"},
    {"Leg_BMUmrech_Mat", "0 #1350 1 0", "W #1640 2 0"},
    {"Leg_BMUmrech_Geraet", "0 #1350 1 0", "1690 #1640 2 0"},
    {"AB_SEL01", "0 JJ 1 0", "W Eigener_Anteil 2 0"},
    {"AB_SEL02", "0 JJ 1 0", "2250 Sparte 2 0"},
    {"AB_SEL03", "0 JJ 1 0", "W Eigener_Anteil 2 0"},
    {"AB_SEL04", "0 JJ 1 0", "W Eigener_Preis 2 0"},
    {"AB_SEL05", "0 JJ 1 0", "W Eigener_Anteil 2 0"},
    {"AB_STAT", "0 JJ 1 0", "W Angebotssumme 2 0"},
    {"Leg_WK_KO", "0 #1350 1 0", "W #1570 2 0"},
    {"Leg_WK_GR", "0 #1555 1 0", "W #1570 2 0"},
    {"Leg_WK_GR_ZuSt", "0 #1555 1 0", "1500 #1575_% 2 0"},
    {"Leg_ABC_BM_Kosten", "0 #470 1 0", "W #510 2 0"},
    {"Leg_ABC_BM_Preis", "0 #470 1 0", "W #510 2 0"},
    {"Leg_ABC_LV_Kosten", "0 #470 1 0", "W #510 2 0"},
    {"Leg_ABC_LV_Preis", "0 #470 1 0", "W #510 2 0"},
    {"Leg_ABC_LV_Stunden", "0 #470 1 0", "W #510 2 0"},
    {"Leg_ARGE", "10 #42 1 0", "-10 #1302 2 0"},
};

class AlleLegenden : public LegendTest {};

TEST_F(AlleLegenden, FirstAndLastCaptionOfEveryName) {
    // Several widths are needed to tell a fixed x from one tied to the page: at 1900 alone, a
    // caption fixed at 1900 would look the same as one at W. The canvas reads its geometry on each
    // query, so the new width holds from the next legend on.
    for (double width : {1500.0, 1900.0, 2700.0}) {
        pp.geometry.pageWidth = width;
        for (const Ends& e : kEnds) {
            // Adds the name and width to a failure message, which would otherwise not show which
            // pass of the two loops failed.
            SCOPED_TRACE(std::string(e.name) + " at " + std::to_string(static_cast<int>(width)));
            const QStringList caps = Captions(ColumnLegend(QString::fromUtf8(e.name)));
            // first() and last() need a list that is not empty, so this check has to stop the
            // test. The comparisons below merely report and let the loop go on to the next name.
            ASSERT_FALSE(caps.isEmpty());
            EXPECT_EQ(caps.first(), Expected(e.first, width));
            EXPECT_EQ(caps.last(), Expected(e.last, width));
        }
    }
}

// A Null where a legend reads a value as text prints nothing there, is
// traced, and the legend goes on to its end.
TEST_F(AlleLegenden, NullInEveryElementReadAsText) {
    struct Case {
        const char* name;
        int element;
    } cases[] = {{"Leg_B2114_Exp", 1},  {"Leg_B2114_Exp", 2},  {"Leg_B2114_Exp", 3},  {"Leg_Si_Ge_01_1", 1},
                 {"Leg_Si_Ge_01_1", 2}, {"Leg_Si_Ge_01_1", 3}, {"Leg_Si_Ge_04_1", 1}, {"Leg_Si_Ge_04_1", 2},
                 {"Leg_Si_Ge_04_1", 3}, {"Leg_ARGE", 1},       {"Leg_ARGE", 2},       {"Leg_ARGE", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.element));
        // Clears what the previous case left, the Null included, before elements 1 to 3 get the
        // texts "Wert 1" to "Wert 3". Each text carries its own number so that it can be found
        // again in a caption.
        par.fill(QVariant());
        for (int i = 1; i <= 3; ++i) par[static_cast<size_t>(i)] = QStringLiteral("Wert %1").arg(i);
        if (QLatin1String(c.name) == QLatin1String("Leg_ARGE")) par[7] = 3;
        // This first run has no Null in elements 1 to 3 and gives the captions that the second run
        // is measured against.
        const QStringList whole = Captions(Legend(QString::fromUtf8(c.name)));
        // Painting Leg_ARGE changes these elements, so they are set again; otherwise the second
        // run would start from other texts than the first and the comparison would mean nothing.
        if (QLatin1String(c.name) == QLatin1String("Leg_ARGE"))  // the names were fitted back
            for (int i = 1; i <= 3; ++i) par[static_cast<size_t>(i)] = QStringLiteral("Wert %1").arg(i);
        par[static_cast<size_t>(c.element)] = zk::legends::test::Null();
        // Drops traces of the first run, so the count below belongs to the run with the Null
        // alone. Exactly one is expected, neither silence nor a repeat.
        traces.clear();
        const QStringList caps = Captions(Legend(QString::fromUtf8(c.name)));
        EXPECT_EQ(traces.size(), 1);
        // Equal counts show that the Null empties a caption but does not remove it, and that no
        // later caption is lost.
        ASSERT_EQ(caps.size(), whole.size());  // the legend reached its end
        // A copy is taken because replace() changes the string in place. For element 2, a last
        // caption holding "Wert 2" is expected with that part removed; a last caption without it
        // must come out unchanged.
        QString last = whole.last();
        EXPECT_EQ(caps.last(), last.replace(QStringLiteral("Wert %1").arg(c.element), QString()));
    }
}

}  // namespace AlleLegendenTest
