// The measurement-sheet, sum-sheet and measurement-list legends: their
// captions by parameter and layout value, as recorded calls.
#include "legends/core/tests/LegendTestSupport.h"

namespace MessblattLegendsTest {

using zk::legends::test::L;
using zk::legends::test::LegendTest;
using zk::legends::test::Null;

// Compares whole caption lists, or their tails by mid, for the sheet legends while elements of par
// and the layout value change. The parameters persist from one page end to the next inside a test,
// so the blocks reset elements before they try another combination. The order of the expected
// lists is the order of painting, which is not always from left to right. Line feeds and font
// changes are checked on the full lines from Legend.
class MessblattLegends : public LegendTest {};

TEST_F(MessblattLegends, Ambl01PByParameter10) {
    EXPECT_EQ(Caps("Leg_Ambl01P"), L({"0 \"#45\" 1 0", "330 \"#50\" 1 1", "0 \"#1590\" 1 0",
                                      "1210 \"#880\" 2 0", "1380 \"#65\" 2 0"}));
    // The first five captions are the same for every value; element 10 decides just the two behind
    // them. The number 2 and the text "3" both select a pair.
    par[10] = 2;
    EXPECT_EQ(Caps("Leg_Ambl01P").mid(5), L({"1620 \"#80\" 2 0", "1900 \"#500\" 2 0"}));
    par[10] = QStringLiteral("3");
    EXPECT_EQ(Caps("Leg_Ambl01P").mid(5), L({"1620 \"#1595/#65\" 2 0", "1900 \"#1645\" 2 0"}));
    par[10] = QStringLiteral("x");
    EXPECT_EQ(Caps("Leg_Ambl01P").size(), 5);
    // Traces are not cleared in this test, so the four belong to all page ends up to here. A text
    // that is no number cannot be compared, so no pair is chosen.
    ASSERT_EQ(traces.size(), 4);  // each row compared
    EXPECT_TRUE(traces[0].contains(QStringLiteral("Leg_Ambl01P")));
    par[10] = Null();
    EXPECT_EQ(Caps("Leg_Ambl01P").size(), 5);
}

TEST_F(MessblattLegends, Ambl02LayoutsAtWidth1800) {
    pp.geometry.pageWidth = 1800;
    EXPECT_EQ(Caps("Leg_Ambl02").mid(6), L({"0 \"#1605\" 1 0", "100 \"#42\" 1 0", "400 \"#1610\" 1 0",
                                            "1680 \"#60\" 2 0", "1700 \"#65\" 1 0"}));
    // Layout value 4 puts #50 at 400 and moves #1610 from there to 1100; the columns to the right
    // keep their places.
    pp.geometry.layoutValue = 4;
    EXPECT_EQ(Caps("Leg_Ambl02").mid(6), L({"0 \"#1605\" 1 0", "100 \"#42\" 1 0", "400 \"#50\" 1 0",
                                            "1100 \"#1610\" 1 0", "1680 \"#60\" 2 0", "1700 \"#65\" 1 0"}));
}

TEST_F(MessblattLegends, Ambl02ZAndAmbl03ByParameter1) {
    EXPECT_EQ(Caps("Leg_Ambl02Z"), L({"0 \"#42\" 1 0", "300 \"#50\" 1 0"}));
    // The bool True widens these legends: Leg_Ambl02Z goes from two to four captions.
    par[1] = true;
    EXPECT_EQ(Caps("Leg_Ambl02Z").size(), 4);
    EXPECT_EQ(Caps("Leg_Ambl03"),
              L({"0 \"#45\" 1 0", "300 \"#1590\" 1 0", "1700 \"#880\" 2 0", "1900 \"#65\" 2 0"}));
    EXPECT_EQ(Caps("Leg_Ambl03Q"),
              L({"0 \"#45\" 1 0", "300 \"#50\" 1 0", "850 \"#1590\" 1 0", "2000 \"#880\" 2 0",
                 "2090 \"#65\" 2 0", "2300 \"#80\" 2 0", "1900 \"#500\" 2 0"}));
    // The number 1 is not True, which compares as -1, so Leg_Ambl03Q falls back to the five
    // captions it also has with an Empty element.
    par[1] = 1;
    EXPECT_EQ(Caps("Leg_Ambl03Q").size(), 5);
    par[1] = QVariant();
    EXPECT_EQ(Caps("Leg_Ambl03Q"), L({"0 \"#45\" 1 0", "300 \"#50\" 1 0", "1000 \"#1590\" 1 0",
                                      "2460 \"#880\" 2 0", "1900 \"#65\" 2 0"}));
}

TEST_F(MessblattLegends, SuBl01Layouts) {
    // The legend's own last two calls, after Legend has removed the frame's closing line. They
    // must come out the same in the default layout and in layout 7.
    const QStringList fixedTail = L({"MoveDown 50", "SetFont - - - - 0"});
    QStringList l = Legend(QStringLiteral("Leg_SuBl01"));
    EXPECT_EQ(Captions(l).mid(0, 3), L({"0 \"#45\" 1 0", "325 \"#50\" 1 0", "1900 \"#65\" 2 0"}));
    EXPECT_EQ(l[3], QStringLiteral("NewLine 1"));
    EXPECT_EQ(l[4], QStringLiteral("PrintText 125 \"#1020\" 1 0"));
    EXPECT_EQ(l.mid(l.size() - 2), fixedTail);

    par[1] = 0;
    // Element 5 puts #1605 at 0 in front of #1020, which keeps its place at 125.
    par[5] = true;
    l = Legend(QStringLiteral("Leg_SuBl01"));
    EXPECT_EQ(l[4], QStringLiteral("PrintText 0 \"#1605\" 1 0"));
    EXPECT_EQ(l[5], QStringLiteral("PrintText 125 \"#1020\" 1 0"));

    // Elements 1 and 5 go back to Empty, so the next list shows the effect of 2 and 4 alone.
    par[1] = QVariant();
    par[5] = QVariant();
    par[2] = true;
    par[4] = true;
    EXPECT_EQ(Captions(Legend(QStringLiteral("Leg_SuBl01"))).mid(0, 6),
              L({"0 \"#45\" 1 0", "325 \"#50\" 1 0", "1350 \"#80\" 2 0", "1430 \" / #65\" 2 0",
                 "1720 \"#1115\" 2 0", "1900 \"#65\" 2 0"}));

    par[2] = par[4] = QVariant();
    // Value 7 with element 3 true gives a second row of its own, painted partly from right to
    // left: 200, 120, 0, then 300.
    par[1] = 7;
    par[3] = true;
    l = Legend(QStringLiteral("Leg_SuBl01"));
    EXPECT_EQ(Captions(l).mid(3),
              L({"200 \"#1040\" 1 0", "120 \"#705\" 1 0", "0 \"#700\" 1 0", "300 \"#1020\" 1 0",
                 "500 \"#695\" 1 0", "1350 \"#1021\" 2 0", "1430 \"#65\" 2 0", "1700 \"#115\" 2 0"}));
    EXPECT_EQ(l.mid(l.size() - 2), fixedTail);

    par[1] = 1;
    par[3] = QVariant();
    // With value 1, two texts are joined by a hyphen into one caption.
    EXPECT_TRUE(
        Captions(Legend(QStringLiteral("Leg_SuBl01"))).contains(QStringLiteral("1720 \"#1040-#115\" 2 0")));
    par[1] = 8;
    EXPECT_EQ(Legend(QStringLiteral("Leg_SuBl01"))[4], QStringLiteral("PrintText 125 \"#1020\" 1 0"));
}

}  // namespace MessblattLegendsTest
