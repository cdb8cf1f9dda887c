// The costing-sheet legends as recorded calls: the dispatch of their names,
// the parameter lines of the K7 check list and the further-cost lines of
// the equipment sheets.
#include "legends/core/tests/LegendTestSupport.h"

namespace KalkulationsblattLegendsTest {

using zk::legends::test::Expected;
using zk::legends::test::L;
using zk::legends::test::LegendTest;

struct Ends {
    const char* name;
    const char* first;
    const char* last;
};

const Ends kEnds[] = {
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
};

class Kalkulationsblatt : public LegendTest {};

TEST_F(Kalkulationsblatt, FirstAndLastCaptionOfEveryName) {
    for (double width : {1500.0, 2700.0}) {
        pp.geometry.pageWidth = width;
        for (const Ends& e : kEnds) {
            SCOPED_TRACE(std::string(e.name) + " at " + std::to_string(static_cast<int>(width)));
            const QStringList caps = Captions(Legend(QString::fromUtf8(e.name)));
            ASSERT_FALSE(caps.isEmpty());
            EXPECT_EQ(caps.first(), Expected(e.first, width));
            EXPECT_EQ(caps.last(), Expected(e.last, width));
        }
    }
}

// Names compared exactly; the K7 sheets paint nothing, and nor does a name
// differing by case, a blank or a number.
TEST_F(Kalkulationsblatt, NamesThatPaintNothing) {
    for (const char* name : {"Leg_K7", "Leg_K7_Buch", "leg_k7rck", " Leg_K7Rck", "Leg_K7Rck ",
                             "Leg_BM_GE_2021", "LEG_BMZUL", "Leg_BmZu"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Captions(Legend(QString::fromUtf8(name))).isEmpty());
    }
}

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
    EXPECT_EQ(c.mid(5, 3), L({"300 \"#1850\" 1 0", "500 \"#1855\" 1 0", "300 \"#2435\" 1 0"}));
}

TEST_F(Kalkulationsblatt, SurchargeListsDifferInTheEndOfLineOne) {
    pp.geometry.pageWidth = 2700;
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
    EXPECT_EQ(Captions(weit)[16], QStringLiteral("300 \"#475 / #1585\" 1 0"));

    const QStringList l2020 = Legend(QStringLiteral("Leg_BM_GE_2020"));
    const QStringList w2020 = Legend(QStringLiteral("Leg_BM_GE_WeitKos_2020"));
    EXPECT_EQ(l2020.count(QStringLiteral("SetFont - 7 - - -")), 1);
    EXPECT_EQ(l2020.last(), QStringLiteral("NewLine 1"));
    EXPECT_FALSE(l2020.contains(QStringLiteral("MoveDown 10")));
    EXPECT_EQ(Captions(w2020).size(), Captions(l2020).size() + 7);
    EXPECT_EQ(w2020[l2020.size()], QStringLiteral("MoveDown 10"));
}

}  // namespace KalkulationsblattLegendsTest
