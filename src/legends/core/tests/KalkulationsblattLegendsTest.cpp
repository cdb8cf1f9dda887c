// The costing-sheet legends as recorded calls: the dispatch of their names,
// the parameter lines of the K7 check list and the further-cost lines of
// the equipment sheets.
#include "legends/core/tests/LegendTestSupport.h"

namespace KalkulationsblattLegendsTest {

using zk::legends::test::Expected;
using zk::legends::test::L;
using zk::legends::test::LegendEnds;
using zk::legends::test::LegendTest;

// Each row gives a name with its first and last caption: position, text, then the two closing
// arguments of the recorded call. W stands for the page width, so at 2700 a row with W-5 expects
// 2695, while a plain number holds at both widths. A text such as #485 is catalogue text 485.
const zk::legends::test::LegendEnds kEnds[] = {
    {"Leg_K7Rck", "0 #45 1 0", "W #500 2 1"},
    {"Leg_ChkK7", "0 #45 1 0", "1500 #1860 2 1"},
    {"Leg_BmZuL", "0 #470 1 0", "W #1845 2 0"},
    {"Leg_BmZuM", "0 #470 1 0", "W #1845 2 0"},
    {"Leg_BmZuG", "0 #470 1 0", "W #1845 2 0"},
    {"Leg_BmZuA", "0 #470 1 0", "W #1845 2 0"},
    {"Leg_BM_GE", "0 #1350 1 0", "1580 #10320 2 0"},
    {"Leg_BM_GE_WeitKos", "0 #1350 1 0", "1580 #10320 2 0"},
    {"Leg_BM_GE_2020", "0 #1350 1 0", "1270 #1515 2 0"},
    {"Leg_BM_GE_WeitKos_2020", "0 #1350 1 0", "W #485 2 0"},
    {"Leg_BM_K6", "100 #1485 2 0", "W #1345 2 0"},
    {"Leg_BM_K6_2020", "50 #3080 3 0", "W Betrag/EH 2 0"},
    {"Leg_BM_AK", "0 #1350 1 0", "W #485 2 0"},
    {"Leg_BM_K5", "0 #1350 1 0", "W #485 2 0"},
    {"Leg_BM_AK_WeitKos", "0 #1350 1 0", "W #485 2 0"},
    {"Leg_BM_K5_1999", "5 #475 1 0", "W-5 #1285 2 0"},
    {"Leg_BM_PA", "0 #1350 1 0", "1690 #1545 3 0"},
    {"Leg_WGR", "100 #1760 2 0", "1100 #4075 3 0"},
    {"Leg_UML", "8 #45 1 0", "W G=F-E 2 0"},
    {"Leg_PW", "0 #1690 1 0", "W #1710 2 0"},
    {"Leg_CheckBM", "0 #470 1 0", "W gefundener_Fehler 2 0"},
    {"Leg_BMUmrech_A+V", "0 #9940 1 0", "W #400 2 0"},
    {"Leg_BM_LO", "0 #1350 1 0", "W #485 2 0"},
    {"Leg_BM_LO_WeitKos", "0 #1350 1 0", "1400 #490 2 0"},
    {"Leg_BM_MA", "0 #1350 1 0", "W #1430 2 0"},
    {"Leg_BM_MA_WeitKos", "0 #1350 1 0", "W #485 2 0"},
    {"Leg_BM_K4", "0 #1355 1 0", "W #1430 2 1"},
    {"Leg_BM_K4_WaLi", "0 #1350 1 0", "W #1430 2 1"},
    {"Leg_BM_K4_2020", "50 #3080 3 0", "2305 #1367 2 0"},
    {"Leg_BM_K4_1999", "50 #3080 3 0", "W-5 #1345 2 1"},
    {"Leg_KA_K2_2020", "10 Nr. 1 0", "2530 %-Satz 2 0"},
};

// Adds nothing to LegendTest but a suite name. GoogleTest builds a new fixture object for each
// TEST_F, so a fixture member set in one test, such as a geometry or a parameter, doesn't carry
// over into the next; inside one test it does.
class Kalkulationsblatt : public LegendTest {};

TEST_F(Kalkulationsblatt, FirstAndLastCaptionOfEveryName) {
    ExpectEnds(std::vector<LegendEnds>(std::begin(kEnds), std::end(kEnds)), {1500.0, 2700.0});
}

// Names compared exactly; the K7 sheets paint nothing, and nor does a name
// differing by case, a blank or a number.
TEST_F(Kalkulationsblatt, NamesThatPaintNothing) {
    // Some names fail in one part only: Leg_BMUmrech_AV lacks the plus sign, and Leg_BM_K5_2020
    // joins a sheet and a year that both occur, but not together.
    for (const char* name :
         {"Leg_K7", "Leg_K7_Buch", "leg_k7rck", " Leg_K7Rck", "Leg_K7Rck ", "Leg_BM_GE_2021", "LEG_BMZUL",
          "Leg_BmZu", "Leg_BMUmrech_AV", "Leg_BM_K6_2021", "Leg_BM_K5_2020"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Captions(Legend(QString::fromUtf8(name))).isEmpty());
    }
}

// The two parameters add their lines independently. From 9 captions and 1 NewLine, the first adds
// 2 captions and a line (11, 2), the second 1 caption and a line (10, 2), and both together give
// 12 and 3. In the second, -1 counts as True; the number 1 in the first, the text "True" in the
// second and a Null in the first add nothing.
TEST_F(Kalkulationsblatt, CheckListParameterLines) {
    struct Case {
        QVariant p1, p2;
        int captions, newLines;
    } cases[] = {
        {{}, {}, 9, 1},
        {true, {}, 11, 2},
        {{}, -1, 10, 2},
        {true, true, 12, 3},
        {1, QStringLiteral("True"), 9, 1},
        {zk::legends::test::Null(), false, 9, 1},
    };
    for (const Case& c : cases) {
        par[1] = c.p1;
        par[2] = c.p2;
        const QStringList l = Legend(QStringLiteral("Leg_ChkK7"));
        EXPECT_EQ(Captions(l).size(), c.captions);
        EXPECT_EQ(l.count(QStringLiteral("NewLine 1")), c.newLines);
    }
    par[1] = true;
    par[2] = true;
    const QStringList c = Captions(Legend(QStringLiteral("Leg_ChkK7")));
    // The added lines stand inside the list, after its first five captions: entries 5 and 6 come
    // from the first parameter, entry 7 from the second, and the remaining four of the 12 follow.
    EXPECT_EQ(c.mid(5, 3), L({"300 \"#1850\" 1 0", "500 \"#1855\" 1 0", "300 \"#2435\" 1 0"}));
}

TEST_F(Kalkulationsblatt, SurchargeListsDifferInTheEndOfLineOne) {
    pp.geometry.pageWidth = 2700;
    // Entries 5 and 6 are where the lists part: L and M share the text at 1400 and differ at the
    // right edge, while G has its own text in both places.
    EXPECT_EQ(Caps("Leg_BmZuL").mid(5, 2), L({"1400 \"#1560\" 1 0", "2700 \"#1360\" 2 0"}));
    EXPECT_EQ(Caps("Leg_BmZuM").mid(5, 2), L({"1400 \"#1560\" 1 0", "2700 \"#4690\" 2 0"}));
    EXPECT_EQ(Caps("Leg_BmZuG").mid(5, 2), L({"1400 \"#4695\" 1 0", "2700 \"#4700\" 2 0"}));
    EXPECT_EQ(Caps("Leg_BmZuA").size(), 8);
}

TEST_F(Kalkulationsblatt, EquipmentSheetsWithFurtherCosts) {
    const QStringList plain = Legend(QStringLiteral("Leg_BM_GE"));
    const QStringList weit = Legend(QStringLiteral("Leg_BM_GE_WeitKos"));
    EXPECT_EQ(Captions(plain).size(), 18);
    EXPECT_EQ(Captions(weit).size(), 25);
    EXPECT_FALSE(plain.contains(QStringLiteral("SetFont - 8 - - -")));
    EXPECT_EQ(weit.count(QStringLiteral("NewLine 1")), 2);
    // The index pins the place as well as the text. Both sheets end with the same caption
    // according to the table of ends, so looking at the last one alone would not tell them apart.
    EXPECT_EQ(Captions(weit)[16], QStringLiteral("300 \"#475 / #1585\" 1 0"));

    const QStringList l2020 = Legend(QStringLiteral("Leg_BM_GE_2020"));
    const QStringList w2020 = Legend(QStringLiteral("Leg_BM_GE_WeitKos_2020"));
    EXPECT_EQ(l2020.count(QStringLiteral("SetFont - 7 - - -")), 1);
    EXPECT_EQ(l2020.last(), QStringLiteral("NewLine 1"));
    EXPECT_FALSE(l2020.contains(QStringLiteral("MoveDown 10")));
    EXPECT_EQ(Captions(w2020).size(), Captions(l2020).size() + 7);
    // The plain sheet's call count, used as an index, is the first call beyond that length.
    // MoveDown 10 there, and nowhere in the plain sheet, shows that the further costs start after
    // the plain sheet's calls are through.
    EXPECT_EQ(w2020[l2020.size()], QStringLiteral("MoveDown 10"));
}

// The rules of the ruled sheets follow the page: column rules to the rule
// bottom, frame rules 40 further, those at W at the page width.
TEST_F(Kalkulationsblatt, RuledFramesFollowTheGeometry) {
    // Keeps the pen and line calls in the order painted and drops the rest. Pen calls count in the
    // indexes below: k5[0] is SetPen, and k5[1] the first rule.
    auto rules = [&](const char* name) {
        QStringList out;
        for (const QString& l : Legend(QString::fromUtf8(name)))
            if (l.startsWith(QLatin1String("DrawLine")) || l.startsWith(QLatin1String("SetPen")))
                out.append(l);
        return out;
    };
    pp.geometry.pageWidth = 2700;
    // The 40 in this sum belongs to the rule bottom itself. A column rule ends at 2740, and a
    // frame rule at bottom + 40 = 2780.
    const double bottom = 200 + 2500 + 40;
    QStringList k5 = rules("Leg_BM_K5_1999");
    ASSERT_EQ(k5.size(), 16);
    EXPECT_EQ(k5[0], QStringLiteral("SetPen 0 0 0"));
    EXPECT_EQ(k5[1], QStringLiteral("DrawLine 1150 45 2700 45 2"));
    EXPECT_EQ(k5[5], QStringLiteral("DrawLine 0 0 0 %1 2").arg(bottom + 40));
    EXPECT_EQ(k5[7], QStringLiteral("DrawLine 1050 0 1050 %1 2").arg(bottom));
    EXPECT_EQ(k5[15], QStringLiteral("DrawLine 2700 0 2700 %1 2").arg(bottom + 40));

    // A legend height, page height and gap far outside 32 bits.
    pp.geometry.pageWidth = 1500;
    // The rule bottom is the legend height plus the page height plus twice the gap: 3e9 + 2e9 + 2
    // * 1e9 = 7000000000, and 40 more for a frame rule. A sum kept in 32 bits could not hold this,
    // and the final 40 shows that no digits are rounded away.
    pp.geometry.legend = 3e9;
    pp.geometry.pageHeight = 2e9;
    pp.geometry.bodyGap = 1e9;
    k5 = rules("Leg_BM_K5_1999");
    EXPECT_EQ(k5[7], QStringLiteral("DrawLine 1050 0 1050 7000000000 2"));
    EXPECT_EQ(k5[15], QStringLiteral("DrawLine 1500 0 1500 7000000040 2"));
    const QStringList pa = rules("Leg_BM_PA");
    ASSERT_EQ(pa.size(), 10);
    EXPECT_EQ(pa[1], QStringLiteral("DrawLine 0 0 1500 0 2"));
    EXPECT_EQ(pa[6], QStringLiteral("DrawLine 1500 0 1500 7000000000 2"));
    EXPECT_EQ(pa[9], QStringLiteral("DrawLine 1500 0 1500 7000000040 2"));
    // The second rule stands at 1850 although the page is only 1500 wide: these column positions
    // are fixed, and just the lower end follows the geometry.
    EXPECT_EQ(rules("Leg_UML").mid(1, 2),
              L({"DrawLine 1330 0 1330 7000000000 2", "DrawLine 1850 0 1850 7000000000 2"}));
}

TEST_F(Kalkulationsblatt, SheetVariantsByParameterAndName) {
    EXPECT_EQ(Caps("Leg_BM_PA").size(), 9);
    // The setting stays for the sheets below until the parameter is set again, so the AK, K5 and
    // K6 captions are checked with True in it.
    par[1] = true;
    EXPECT_EQ(Caps("Leg_BM_PA").size(), 11);
    EXPECT_EQ(Caps("Leg_BM_AK"), Caps("Leg_BM_K5"));
    EXPECT_EQ(Caps("Leg_BM_AK").size(), 6);
    EXPECT_EQ(Caps("Leg_BM_AK_WeitKos").size(), 11);
    // One caption can join two catalogue texts with a blank; it must stay a single call, or the
    // later indexes would shift.
    EXPECT_EQ(Caps("Leg_BM_K6")[13], QStringLiteral("760 \"#1525 #1345\" 2 0"));
    const QStringList k6 = Legend(QStringLiteral("Leg_BM_K6_2020"));
    EXPECT_EQ(k6.count(QStringLiteral("SetFont - 7 - - -")), 1);
    EXPECT_TRUE(k6.contains(QStringLiteral("PrintText 2300 \"%-Satz\" 2 0")));

    // Column F of the conversion list: the parameter as text, fitted to 200;
    // Null prints nothing, traced, and the legend goes on.
    par[1] = QStringLiteral("Faktor");
    EXPECT_EQ(Caps("Leg_UML")[8], QStringLiteral("2295 \"Faktor\" 2 0"));
    par[1] = zk::legends::test::Null();
    // Emptied so that the count of 1 below belongs to this one run with Null alone.
    traces.clear();
    const QStringList uml = Caps("Leg_UML");
    EXPECT_EQ(uml[8], QStringLiteral("2295 \"\" 2 0"));
    EXPECT_EQ(uml.size(), 19);
    EXPECT_EQ(traces.size(), 1);
}

// The material legends by layout; a body wider than 16 bits paints them.
TEST_F(Kalkulationsblatt, MaterialLayoutsByHeaderFlag) {
    // 40000 lies above 32767, the largest signed 16-bit number. A width cut to 16 bits would show
    // up in the captions at the right edge, which are compared with w.
    for (double width : {1500.0, 40000.0}) {
        pp.geometry.pageWidth = width;
        const QString w = QString::number(static_cast<qint64>(width));
        ctx.matMitProzent = false;
        QStringList c = Caps("Leg_BM_MA");
        ASSERT_EQ(c.size(), 17);
        EXPECT_EQ(c[2], QStringLiteral("880 \"#65\" 1 0"));
        EXPECT_EQ(c[7], w + QStringLiteral(" \"#1395\" 2 0"));
        EXPECT_EQ(c[12], QStringLiteral("1000 \"#245\" 2 0"));
        EXPECT_EQ(Legend(QStringLiteral("Leg_BM_MA")).count(QStringLiteral("NewLine 1")), 2);
        // The flag gives the sheet its wider layout: 21 captions instead of 17, three NewLine
        // calls instead of two, and text 65 moved from 880 to 1300.
        ctx.matMitProzent = true;
        c = Caps("Leg_BM_MA");
        ASSERT_EQ(c.size(), 21);
        EXPECT_EQ(c[2], QStringLiteral("1300 \"#65\" 1 0"));
        EXPECT_EQ(c[12], QStringLiteral("1150 \"#295-\" 2 0"));
        EXPECT_EQ(c[18], w + QStringLiteral(" \"#1430\" 2 0"));
        // With the flag set, two captions follow the one at the right edge. The row for Leg_BM_MA
        // in the table of ends, which closes with W #1430, therefore holds just for the flag
        // unset.
        EXPECT_EQ(c.mid(19), L({"1150 \"#10745\" 2 0", "1390 \"#245\" 2 0"}));
        EXPECT_EQ(Legend(QStringLiteral("Leg_BM_MA")).count(QStringLiteral("NewLine 1")), 3);
        EXPECT_EQ(Caps("Leg_BM_MA_WeitKos").size(), 21 + 8);
    }
    // These checks run after the loop, so the width is still 40000 and the flag still set. The
    // further costs bring six captions here, against eight on the material sheet.
    EXPECT_EQ(Caps("Leg_BM_LO").size(), 8);
    EXPECT_EQ(Caps("Leg_BM_LO")[5], QStringLiteral("1400 \"#1370 1-4\" 2 0"));
    EXPECT_EQ(Caps("Leg_BM_LO_WeitKos").size(), 14);
}

TEST_F(Kalkulationsblatt, K4SheetsByHeaderFlag) {
    ctx.matMitProzent = true;
    const QStringList wide = Caps("Leg_BM_K4");
    // With the flag set, both names give the same 15 captions. They part only when it is unset,
    // where Leg_BM_K4_WaLi has two captions more, 12 against 10.
    EXPECT_EQ(wide, Caps("Leg_BM_K4_WaLi"));
    ASSERT_EQ(wide.size(), 15);
    EXPECT_EQ(wide.last(), QStringLiteral("1450 \"#245\" 2 0"));
    EXPECT_EQ(Legend(QStringLiteral("Leg_BM_K4")).last(), QStringLiteral("NewLine 1"));
    ctx.matMitProzent = false;
    EXPECT_EQ(Caps("Leg_BM_K4").size(), 10);
    EXPECT_EQ(Caps("Leg_BM_K4_WaLi").size(), 12);
    EXPECT_EQ(Caps("Leg_BM_K4")[7], QStringLiteral("1300 \"#1425%\" 2 0"));

    // The 1999 sheet's frame at a changed geometry.
    pp.geometry.pageWidth = 2700;
    // Worked through: 150 + 1800 + 2 * 10 = 1970 for the column rule at 1250, and 1970 + 40 = 2010
    // for the frame rules at 0 and 2700.
    pp.geometry.legend = 150;
    pp.geometry.pageHeight = 1800;
    pp.geometry.bodyGap = 10;
    QStringList rules;
    // Pen calls are left out here, so index 0 is the first DrawLine, unlike in the frame test
    // above.
    for (const QString& l : Legend(QStringLiteral("Leg_BM_K4_1999")))
        if (l.startsWith(QLatin1String("DrawLine"))) rules.append(l);
    ASSERT_EQ(rules.size(), 12);
    EXPECT_EQ(rules[3], QStringLiteral("DrawLine 0 0 0 2010 2"));
    EXPECT_EQ(rules[5], QStringLiteral("DrawLine 1250 0 1250 1970 2"));
    EXPECT_EQ(rules[11], QStringLiteral("DrawLine 2700 0 2700 2010 2"));
}

// The overall-surcharge sheet: 47 captions, 22 rules; a Null or an object
// in the first parameter prints nothing there, traced, and the legend ends
// whole; a geometry outside 32 bits draws the rules where the sums say.
TEST_F(Kalkulationsblatt, OverallSurchargeSheet) {
    auto count = [](const QStringList& l, const char* prefix) {
        int n = 0;
        for (const QString& s : l) n += s.startsWith(QLatin1String(prefix)) ? 1 : 0;
        return n;
    };
    par[1] = QStringLiteral("Lohn");
    QStringList l = Legend(QStringLiteral("Leg_KA_K2_2020"));
    EXPECT_EQ(count(l, "PrintText"), 47);
    EXPECT_EQ(count(l, "DrawLine"), 22);
    EXPECT_EQ(l.first(), QStringLiteral("SetFont \"Arial\" 7 0 0 1"));
    EXPECT_TRUE(l.contains(QStringLiteral("PrintText 720 \"Lohn\" 3 0")));
    EXPECT_TRUE(l.contains(QStringLiteral("PrintText 1490 \"%-Satz \" 2 0")));
    EXPECT_TRUE(l.contains(QStringLiteral("NewLine 1.1")));
    const int bold = static_cast<int>(l.indexOf(QStringLiteral("SetFont - - 1 - -")));
    // indexOf gives -1 when the call is missing. The test must stop then, since bold + 1 would
    // read entry 0 and compare an unrelated call.
    ASSERT_GE(bold, 0);
    EXPECT_EQ(l[bold + 1], QStringLiteral("PrintText 2480 \"Gesamt-\" 3 0"));
    // Bold holds for one caption and is switched off by the very next call, so it can't spread to
    // the captions after it.
    EXPECT_EQ(l[bold + 2], QStringLiteral("SetFont - - 0 - -"));

    for (const QVariant& v : {zk::legends::test::Null(), QVariant::fromValue(QObjectList{})}) {
        par[1] = v;
        traces.clear();
        l = Legend(QStringLiteral("Leg_KA_K2_2020"));
        EXPECT_EQ(count(l, "PrintText"), 47);
        EXPECT_EQ(count(l, "DrawLine"), 22);
        EXPECT_TRUE(l.contains(QStringLiteral("PrintText 720 \"\" 3 0")));
        EXPECT_EQ(traces.size(), 1);
    }

    pp.geometry.pageWidth = 2700;
    pp.geometry.legend = 3e9;
    pp.geometry.pageHeight = 2e9;
    pp.geometry.bodyGap = 1e9;
    l = Legend(QStringLiteral("Leg_KA_K2_2020"));
    EXPECT_TRUE(l.contains(QStringLiteral("DrawLine 718 130 718 7000000000 2")));
    EXPECT_TRUE(l.contains(QStringLiteral("DrawLine 848 0 848 7000000000 2")));
    EXPECT_TRUE(l.contains(QStringLiteral("DrawLine 2408 0 2408 7000000000 2")));
    // The right frame rule is the last call of the legend, so finding it at the end also shows
    // that painting ran through to its end.
    EXPECT_EQ(l.last(), QStringLiteral("DrawLine 2700 0 2700 7000000040 2"));
}

}  // namespace KalkulationsblattLegendsTest
