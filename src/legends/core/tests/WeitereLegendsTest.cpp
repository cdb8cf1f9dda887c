// The work-list, protection-plan, error-ruler, conversion, price-comparison,
// planning, selection and costing legends, as recorded calls.
#include "legends/core/tests/LegendTestSupport.h"

namespace WeitereLegendsTest {

using zk::legends::test::L;
using zk::legends::test::LegendTest;
using zk::legends::test::Null;

// Drives the remaining legends with chosen parameters and context values and checks positions that
// can be worked out by hand: column edges, month centres and year borders. Settings carry over
// from one step to the next, notably in the price-comparison test, where the print mode, column
// count and width change one at a time. Some tests also check what a page end leaves behind: the
// font on the canvas, a trace, or a parameter that the painter has rewritten. Names without a
// legend must give no lines beyond the frame's.
class WeitereLegends : public LegendTest {};

TEST_F(WeitereLegends, ProtectionPlanByBaseNameAndValueLine) {
    // The beginning of the program name selects the wording: the two names differ in their first
    // two letters, and the captions at index 3 and 7 change with them.
    ctx.exeName = QStringLiteral("Zk4_7");
    QStringList c = Caps("Leg_Si_Ge_02");
    EXPECT_EQ(c[3], QStringLiteral("1200 \"Gemeinsamk.\" 1 0"));
    EXPECT_EQ(c[7], QStringLiteral("2300 \"Zuständigkeit\" 1 0"));
    ctx.exeName = QStringLiteral("Qn4_7");
    c = Caps("Leg_Si_Ge_02");
    EXPECT_EQ(c[3], QStringLiteral("1200 \"Koord.\" 1 0"));
    EXPECT_EQ(c[7], QStringLiteral("2300 \"Auftrag im Gewerk.\" 1 0"));

    // With blanks in element 1 and no element 3 the value line stays out: Leg_Si_Ge_01_1 ends with
    // its line feed and Leg_Si_Ge_04_1 has none.
    par[1] = QStringLiteral("   ");
    QStringList l = Legend(QStringLiteral("Leg_Si_Ge_01_1"));
    EXPECT_EQ(l.last(), QStringLiteral("NewLine 1"));
    EXPECT_FALSE(Legend(QStringLiteral("Leg_Si_Ge_04_1")).contains(QStringLiteral("NewLine 1")));
    // A text in element 3 brings the value line, printed with its leading blanks. In
    // Leg_Si_Ge_04_1 the line feed comes with it.
    par[3] = QStringLiteral("  Wert");
    l = Legend(QStringLiteral("Leg_Si_Ge_01_1"));
    EXPECT_EQ(l.last(), QStringLiteral("PrintText 1150 \"  Wert\" 1 0"));
    EXPECT_TRUE(Legend(QStringLiteral("Leg_Si_Ge_04_1")).contains(QStringLiteral("NewLine 1")));
    // Null prints as nothing, traced; the line goes on.
    par[2] = Null();
    EXPECT_TRUE(Caps("Leg_Si_Ge_04_1").contains(QStringLiteral("700 \"\" 1 0")));
    EXPECT_FALSE(traces.isEmpty());
}

TEST_F(WeitereLegends, ErrorRulerLeavesCourierNewAndTheNextPageEndResetsTheFont) {
    // PageEnd and not Legend, since the frame's lines matter here: the second to last line is the
    // rule just before the frame's own last call.
    const QStringList l = PageEnd(QStringLiteral("Leg_ÖNErr"));
    EXPECT_TRUE(l.contains(QStringLiteral("SetFont - - 0 - -")));
    EXPECT_TRUE(l.contains(QStringLiteral("SetFont \"Courier New\" - - - 0")));
    EXPECT_EQ(l[l.size() - 2], QStringLiteral("DrawHLine 1 0 0 0 4"));
    EXPECT_EQ(pp.FontName(), QStringLiteral("Courier New"));
    EXPECT_EQ(pp.FontSize(), 8);
    const QStringList ruler = Captions(l).mid(8);
    ASSERT_EQ(ruler.size(), 2);
    // The two ruler lines stand under each other in a fixed-width font, so they match column by
    // column only if they are equally long.
    EXPECT_EQ(ruler[0].size(), ruler[1].size());
    // Another page end on the same canvas: the Courier New left by the ruler must not reach the
    // next legend.
    PageEnd(QStringLiteral("Leg_AMBL_V2"));
    EXPECT_EQ(pp.FontName(), QStringLiteral("Arial"));
}

TEST_F(WeitereLegends, ConversionColumnsByPercentageSwitch) {
    // Counts the captions between line feeds. The list starts with one open row and every NewLine
    // opens another, so a legend ending in a line feed ends in 0: {3, 3, 6, 0} means three rows.
    auto lineSizes = [&](const char* name) {
        QList<int> sizes{0};
        for (const QString& l : Legend(QString::fromUtf8(name))) {
            if (l.startsWith(QLatin1String("NewLine")))
                sizes.append(0);
            else if (l.startsWith(QLatin1String("PrintText")))
                ++sizes.last();
        }
        return sizes;
    };
    EXPECT_EQ(lineSizes("Leg_BMUmrech_Geraet"), (QList<int>{3, 3, 6, 0}));
    // The switch adds a row of two captions and doubles the last row from 6 to 12.
    ctx.matMitProzent = true;
    EXPECT_EQ(lineSizes("Leg_BMUmrech_Geraet"), (QList<int>{3, 6, 2, 12, 0}));
    EXPECT_EQ(Legend(QStringLiteral("Leg_BMUmrech_Lohn"))[0], QStringLiteral("SetFont \"Arial\" 8 0 0 1"));
}

TEST_F(WeitereLegends, PriceComparisonLayouts) {
    // Captions end 10 before the right edge of their column: 1000 + 250 - 10 = 1240 for the first,
    // 250 more for the second. Blanks at the end of a name are dropped.
    ctx.pvSpaltenAnzahl = 2;
    ctx.pvSpaltenStartX = 1000;
    ctx.pvSpaltenBreite = 250;
    pvTexts[1] = QStringLiteral("Bieter Eins mit langem Namen   ");
    pvTexts[2] = QStringLiteral("B2");
    QStringList c = Caps("Leg_PVZus");
    EXPECT_EQ(c, L({"0 \"#45\" 1 0", "250 \"#50\" 1 0", "1240 \"Bieter Eins mit langem Namen\" 2 1",
                    "1490 \"B2\" 2 1"}));
    EXPECT_EQ(Legend(QStringLiteral("Leg_PVZus")).last(), QStringLiteral("MoveDown 50"));
    ctx.pvDruckArt = 2;
    EXPECT_EQ(Caps("Leg_PVZus")[2], QStringLiteral("1240 \"Bieter Eins m\" 2 1"));  // 210 wide: 13 characters
    // Print modes 5 and -1 have no layout, so Leg_PV prints no caption for them.
    ctx.pvDruckArt = 5;
    EXPECT_TRUE(Caps("Leg_PV").isEmpty());
    ctx.pvDruckArt = -1;
    EXPECT_TRUE(Caps("Leg_PV").isEmpty());

    // Without columns the row captions go to the third column row.
    ctx.pvDruckArt = 0;
    ctx.pvSpaltenAnzahl = 0;
    par[3] = true;
    QStringList l = Legend(QStringLiteral("Leg_PV"));
    EXPECT_TRUE(l.contains(QStringLiteral("SetY -138 4")));  // y1 (-210, the frame's first line) + 2 x 36
    EXPECT_EQ(Captions(l).last(), QStringLiteral("450 \"#480\" 2 0"));

    // At most 99 columns.
    ctx.pvSpaltenAnzahl = 150;
    ctx.pvSpaltenBreite = 30000;
    l = Legend(QStringLiteral("Leg_PVZus"));
    // Two row captions and 99 columns, though 150 are asked for. The last one ends at 1000 + 99 *
    // 30000 - 10 = 2970990.
    EXPECT_EQ(Captions(l).size(), 2 + 99);
    EXPECT_EQ(Captions(l).last(), QStringLiteral("2970990 \"\" 2 1"));

    // In mode 4 the columns are the price components, 250 apart although pvSpaltenBreite is still
    // 30000. An empty name keeps its column as an empty caption.
    ctx.pvDruckArt = 4;
    ctx.priceComponents = 2;
    ctx.priceComponentNames = {QStringLiteral("L"), QString(), QString(), QString()};
    c = Caps("Leg_PVZus");
    EXPECT_EQ(c.mid(2, 2), L({"775 \"L\" 2 0", "1025 \"\" 2 0"}));
    ctx.priceComponents = 4;
    c = Caps("Leg_PV");
    EXPECT_TRUE(c.contains(QStringLiteral("1300 \"#1325\" 2 0")));
    EXPECT_TRUE(c.contains(QStringLiteral("1100 \"\" 2 0")));

    par[1] = true;
    EXPECT_EQ(Caps("Leg_PV_AbwAnaly").size(), 6);
    // With element 1 Empty and element 2 set to 1, one line feed appears and two captions follow
    // the first six.
    par[1] = QVariant();
    par[2] = 1;
    const QStringList ab = Legend(QStringLiteral("Leg_PV_AbwAnaly"));
    EXPECT_EQ(ab.count(QStringLiteral("NewLine 1")), 1);
    EXPECT_EQ(Captions(ab).mid(6), L({"1000 \"#3020\" 2 0", "1900 \"#3026\" 2 0"}));
}

TEST_F(WeitereLegends, PlanningScale) {
    // The scale starts in March 2024 and covers 12 months from x = 600, each 100 wide. Letters
    // stand in the middle of their month: March at 600 + 50 = 650, the twelfth month, February, at
    // 600 + 1100 + 50 = 1750.
    par[1] = QStringLiteral("03.2024");
    par[2] = 12;
    par[3] = 600;
    par[4] = QStringLiteral("100");
    const QStringList l = Legend(QStringLiteral("Planung_Balkenplan"));
    const QStringList c = Captions(l);
    EXPECT_EQ(c.mid(3, 2), L({"650 \"M\" 3 0", "750 \"A\" 3 0"}));
    EXPECT_TRUE(c.contains(QStringLiteral("1750 \"F\" 3 0")));
    // A year's number is centred over its months: March to December 2024 fill 600 to 1600, middle
    // 1100; the two months of 2025 fill 1600 to 1800, middle 1700.
    EXPECT_TRUE(c.contains(QStringLiteral("1100 \"2024\" 3 0")));
    EXPECT_EQ(c.last(), QStringLiteral("1700 \"2025\" 3 0"));
    // The frame's style is set before the frame on every page.
    EXPECT_EQ(l.indexOf(QStringLiteral("SetPen 0 0 7")), l.indexOf(QStringLiteral("SetY 0 4")) + 1);
    EXPECT_TRUE(l.contains(QStringLiteral("SetPen 3 0 3")));
    // The year border starts at the top, 0, and has its pen set directly before it; the border
    // between two months, as at 700, starts lower, at 36.
    const int year = l.indexOf(QStringLiteral("DrawLine 1600 0 1600 2740 2"));
    EXPECT_EQ(l[year - 1], QStringLiteral("SetPen 3 0 7"));
    EXPECT_TRUE(l.contains(QStringLiteral("DrawLine 700 36 700 2740 2")));

    // No months: the year still prints, centred on an empty span and so at the start, 600.
    par[2] = 0;
    EXPECT_EQ(Captions(Legend(QStringLiteral("Planung_Balkenplan"))).last(),
              QStringLiteral("600 \"2024\" 3 0"));
    par[1] = QStringLiteral("01.2024");
    par[2] = 1;
    // The middle of a 75 wide month is 600 + 37.5, which rounds to 638.
    par[4] = 75;
    const QStringList jan = Captions(Legend(QStringLiteral("Planung_Balkenplan")));
    EXPECT_EQ(jan.size(), 5);  // three heads, the letter, the last year
    EXPECT_EQ(jan[3], QStringLiteral("638 \"J\" 3 0"));
    // Texts in elements 2 to 4 count by the number they begin with.
    par[2] = QStringLiteral("x");
    // "x" counts as 0 months, which leaves the three heads and the year.
    EXPECT_EQ(Captions(Legend(QStringLiteral("Planung_Balkenplan"))).size(), 4);
    // An unknown name records just the frame's three lines, and Legend takes those off.
    EXPECT_TRUE(Legend(QStringLiteral("Leg_PL")).isEmpty());
}

// The selection lists share their first four columns; AB_STAT has the same captions set closer
// together.
TEST_F(WeitereLegends, SelectionKeyColumns) {
    for (const char* name : {"AB_SEL01", "AB_SEL02", "AB_SEL03", "AB_SEL04", "AB_SEL05"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Caps(name).mid(0, 4),
                  L({"0 \"JJ\" 1 0", "90 \"Nr.\" 1 0", "180 \"Ber.\" 1 0", "280 \"Land\" 1 0"}));
    }
    EXPECT_EQ(Caps("AB_STAT").mid(0, 4),
              L({"0 \"JJ\" 1 0", "50 \"Nr.\" 1 0", "100 \"Ber.\" 1 0", "170 \"Land\" 1 0"}));
    EXPECT_FALSE(Legend(QStringLiteral("AB_SEL02")).join('|').contains(QStringLiteral("NewLine")));
}

TEST_F(WeitereLegends, CostingLists) {
    EXPECT_EQ(Caps("Leg_WK_KO").size(), 6);
    par[1] = true;
    // True adds two captions to the six.
    EXPECT_EQ(Caps("Leg_WK_KO").size(), 8);
    EXPECT_EQ(Caps("Leg_ABC_LV_Stunden")[4], QStringLiteral("1380 \"#490 #495\" 2 0"));
}

TEST_F(WeitereLegends, JointVentureColumns) {
    pp.geometry.pageWidth = 2700;
    // Element 7 is the number of partner columns and element 10 the x where they begin. The space
    // up to the page width is shared evenly: (2700 - 1500) / 3 = 400, so rules stand at 1500, 1900
    // and 2300, with each name 8 to the right of its rule.
    par[7] = 3;
    par[10] = 1500;
    par[1] = QStringLiteral("Baumeister Huber und Söhne Gesellschaft mbH");
    par[2] = QStringLiteral("Maier");
    par[3] = QVariant();
    QStringList l = Legend(QStringLiteral("Leg_ARGE"));
    for (const char* rule :
         {"DrawLine 1500 0 1500 2740 2", "DrawLine 1900 0 1900 2740 2", "DrawLine 2300 0 2300 2740 2",
          "DrawLine 0 0 2700 0 2", "DrawLine 0 0 0 2780 2", "DrawLine 2700 0 2700 2780 2"})
        EXPECT_TRUE(l.contains(QString::fromUtf8(rule))) << rule;
    // 385 wide at 8 pt: 24 characters.
    EXPECT_TRUE(l.contains(QStringLiteral("PrintText 1508 \"Baumeister Huber und Söh\" 1 0")));
    // The painter writes the cut name back into the parameter, so a later page end starts from the
    // shortened text.
    EXPECT_EQ(par[1], QVariant(QStringLiteral("Baumeister Huber und Söh")));
    // An Empty name prints as an empty text and its column remains.
    EXPECT_TRUE(l.contains(QStringLiteral("PrintText 2308 \"\" 1 0")));

    // Counts the column rules by their lower end and width: they end at 2740, the side borders at
    // 2780.
    auto columns = [&] {
        return Legend(QStringLiteral("Leg_ARGE")).filter(QStringLiteral(" 2740 2")).size();
    };
    par[7] = 0;
    EXPECT_EQ(columns(), 0);
    EXPECT_TRUE(Caps("Leg_ARGE").contains(QStringLiteral("80 \"#1625\" 2 0")));
    // A negative count draws no columns, just as 0 does.
    par[7] = -2;
    EXPECT_EQ(columns(), 0);
    // Twelve are limited to ten, with one trace for the whole page end.
    par[7] = 12;
    traces.clear();
    EXPECT_EQ(columns(), 10);
    EXPECT_EQ(traces.size(), 1);
    par[7] = 3;
    par[10] = 70000;  // beyond 16 bits: positions go on in 64 bits
    EXPECT_TRUE(Legend(QStringLiteral("Leg_ARGE")).contains(QStringLiteral("DrawLine 70000 0 70000 2740 2")));
}

}  // namespace WeitereLegendsTest
