// The invoice, cost-list, quantity-comparison and exchange legends of the
// measurement-sheet painter, as recorded calls.
#include "legends/core/tests/LegendTestSupport.h"

namespace ListenLegendsTest {

using zk::legends::test::L;
using zk::legends::test::LegendTest;
using zk::legends::test::Null;

// Checks lists and exchange forms by the index of a caption or line in the recorded output, so a
// caption added or moved in a painter shifts the numbers expected here. The context fields modus,
// priceComponents and priceComponentNames are changed between page ends of one test to show what
// follows them. Most checks read captions through Caps; those about spacing, rules or pen read the
// full lines through Legend.
class ListenLegends : public LegendTest {};

// Captions at index 1 and 2 tell the two layouts apart: in Leg_RE_AV #50 stands at 300, in
// Leg_RE_01 it moves to 325 behind #46, which ends at 310.
TEST_F(ListenLegends, InvoiceLegendsByNameAndMode) {
    EXPECT_EQ(Caps("Leg_RE_AV").mid(1, 2), L({"300 \"#50\" 1 0", "930 \"#1250\" 1 0"}));
    EXPECT_EQ(Caps("Leg_RE_01").mid(1, 2), L({"310 \"#46\" 2 0", "325 \"#50\" 1 0"}));

    const QStringList re02 = Legend(QStringLiteral("Leg_RE_02"));
    EXPECT_EQ(re02[3], QStringLiteral("MoveDown 41"));  // h = 36 at 8 pt, + 5
    EXPECT_FALSE(Captions(re02).join('|').contains(QStringLiteral("\"U\"")));
    EXPECT_EQ(Caps("Leg_RE_2%")[3], QStringLiteral("1900 \"#1336\" 2 0"));
    // Mode 2 turns the fourth caption of Leg_RE_02 into "U" at the same position 1900; Leg_RE_2%
    // keeps #1336 in this mode too.
    ctx.modus = 2;
    EXPECT_EQ(Caps("Leg_RE_02")[3], QStringLiteral("1900 \"U\" 2 0"));
    EXPECT_EQ(Caps("Leg_RE_2%")[3], QStringLiteral("1900 \"#1336\" 2 0"));
    // Leg_RE_03 is Leg_RE_02 plus the caption #1340 at 1400: with that one removed, both lists
    // must be equal in content and order.
    QStringList re03 = Caps("Leg_RE_03");
    re03.removeAll(QStringLiteral("1400 \"#1340\" 2 0"));
    EXPECT_EQ(re03, Caps("Leg_RE_02"));

    // The mode also decides on spacing: Leg_RE_08 has a NewLine at index 4 in mode 2 and none at
    // all in mode 0.
    EXPECT_EQ(Legend(QStringLiteral("Leg_RE_08"))[4], QStringLiteral("NewLine 1"));
    ctx.modus = 0;
    EXPECT_FALSE(Legend(QStringLiteral("Leg_RE_08")).contains(QStringLiteral("NewLine 1")));
    EXPECT_TRUE(Caps("leg_re_01").isEmpty());
}

TEST_F(ListenLegends, InvoiceLegendWithPriceComponents) {
    ctx.priceComponentNames = {QStringLiteral("Lohn"), QStringLiteral("Material"), QStringLiteral("Gerät"),
                               QStringLiteral("Sonst")};
    // columns lists the expected x positions of the component headings, and its size is the number
    // of components printed; p1 is the x position of #80, which depends on the component count as
    // well.
    struct Case {
        int n;
        QStringList columns;
        const char* p1;
    } cases[] = {
        {0, {}, "0"},
        {1, {"1000"}, "525"},
        {2, {"1000", "1400"}, "525"},
        {3, {"900", "1200", "1500"}, "525"},
        {4, {"700", "975", "1250", "1525"}, "375"},
        {9, {"0", "0", "0", "0"}, "0"},  // no positions for it; the loops stop at the fourth
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        ctx.priceComponents = c.n;
        const QStringList caps = Caps("Leg_RE_04");
        const int n = static_cast<int>(c.columns.size());
        // Nine captions are fixed and each component adds two, so n = 2 gives 13. The assertion
        // stops the test before the indexes below could run past the list.
        ASSERT_EQ(caps.size(), 9 + 2 * n);
        EXPECT_EQ(caps[4], QStringLiteral("%1 \"#80\" 2 0").arg(QLatin1String(c.p1)));
        // The first group starts at index 6, the second behind it at 8 + n: for two components
        // that is 6 and 7, then 10 and 11. The name is checked in the second group, after "#116-".
        for (int i = 0; i < n; ++i) {
            EXPECT_TRUE(caps[6 + i].startsWith(c.columns[i] + QLatin1Char(' ')));
            EXPECT_TRUE(
                caps[8 + n + i].contains(QStringLiteral("\"#116-") + ctx.priceComponentNames[size_t(i)]));
        }
        EXPECT_EQ(caps.last(), QStringLiteral("1900 \"#1345\" 2 1"));
    }
}

TEST_F(ListenLegends, CostListsAndTheFittedComponentCaption) {
    EXPECT_EQ(Caps("KO_Liste_ARGE")[0], QStringLiteral("0 \"#8540\" 1 0"));
    EXPECT_EQ(Caps("KO_Liste_ARGE")[4], QStringLiteral("0 \"#1985\" 1 0"));
    // An empty component name does not drop its column: one caption prints as an empty text, the
    // other as the bare prefix "#500-".
    ctx.priceComponentNames = {QStringLiteral("Lohn"), QString(), QStringLiteral("Gerät"), QString()};
    const QStringList r1 = Caps("KO_Rech01");
    EXPECT_EQ(r1[6], QStringLiteral("1500 \"\" 2 0"));
    EXPECT_EQ(r1[7], QStringLiteral("1900 \"#500-\" 2 0"));
    ctx.priceComponentNames[1] = QStringLiteral("Materialanteil");
    const QStringList r2 = Caps("KO_Rech02");
    // 200 wide at 8 pt: 12 characters.
    EXPECT_EQ(r2[7], QStringLiteral("1350 \"#500-Materia\" 2 0"));
    EXPECT_EQ(r2[9], QStringLiteral("1900 \"#500-Gerät\" 2 0"));
}

// The column without a caption at index 11 of Leg_MgArVgl is recorded as an empty text, so it
// counts in the indexes.
TEST_F(ListenLegends, QuantityComparisons) {
    ctx.name = QStringLiteral("Leg_MgVgl");
    const QStringList mg = Legend(QStringLiteral("Leg_MgVgl"));
    EXPECT_FALSE(mg.join('|').contains(QStringLiteral("NewLine")));
    EXPECT_EQ(Captions(mg)[8], QStringLiteral("230 \"#1245\" 1 0"));
    EXPECT_EQ(Caps("Leg_MgAbw")[6], QStringLiteral("1850 \"#1670\" 3 0"));
    EXPECT_EQ(Caps("Leg_MgArVgl").last(), QStringLiteral("1900 \"+/- %\" 2 1"));
    EXPECT_EQ(Caps("Leg_MgArVgl")[11], QStringLiteral("1200 \"\" 2 0"));
}

TEST_F(ListenLegends, B2114ExportHeadAndBox) {
    // The text looks like markup and ends in a backslash; it must reach the canvas unchanged, as
    // caps[0] shows.
    ctx.lvBez1 = QStringLiteral("<#Seitentext3>\\");
    par[2] = Null();
    par[3] = QVariantList{1, 2};
    pp.geometry.pageNumber = 12;
    const QStringList l = Legend(QStringLiteral("Leg_B2114_Exp"));
    EXPECT_EQ(l[0], QStringLiteral("SetPen 0 0 1"));
    EXPECT_EQ(l[1], QStringLiteral("DrawLine 0 110 1900 110 2"));
    // The rule at 1420 must be drawn exactly once, though it is one of 20 lines in the head and
    // box.
    EXPECT_EQ(l.count(QStringLiteral("DrawLine 1420 110 1420 250 2")), 1);
    EXPECT_EQ(l.filter(QStringLiteral("DrawLine")).size(), 20);
    const QStringList caps = Captions(l);
    EXPECT_EQ(caps.size(), 25);
    EXPECT_EQ(caps[0], QStringLiteral("0 \"#85: <#Seitentext3>\\\" 1 0"));
    EXPECT_EQ(caps[1], QStringLiteral("1250 \"09.03.2026\" 0 0"));
    EXPECT_EQ(caps[2], QStringLiteral("1890 \"#90: 12\" 2 0"));
    // The captions for Null and the list still print with their number texts, so missing values do
    // not shift the row.
    EXPECT_EQ(caps.mid(3, 3), L({"0 \"#800: \" 1 0", "800 \"#805: \" 1 0", "1300 \"#810: \" 1 0"}));
    EXPECT_EQ(traces.size(), 2);  // Null and a list have no text
    EXPECT_TRUE(l.contains(QStringLiteral("SetY 10 3")));
    // Read from the canvas after the page end: this is the state the following output starts with.
    EXPECT_EQ(pp.FontSize(), 9);
    EXPECT_FALSE(pp.Underline());
}

TEST_F(ListenLegends, ImportReportAndB2114M0) {
    const QStringList l = Legend(QStringLiteral("Leg_A2063_AMBLImport"));
    // mid(4) runs to the end of the list, so the rule and the line feed must be the last two calls
    // of the legend.
    EXPECT_EQ(l.mid(4), L({"DrawHLine 1 0 0 1900 2", "NewLine 1"}));
    EXPECT_EQ(Caps("Leg_B2114M0").last(), QStringLiteral("900 \"#60 (*1000)\" 2 1"));
}

}  // namespace ListenLegendsTest
