// The bill-of-quantities legends as recorded calls: the captions by the
// parameters, the price components and the bill's code, and the heading line.
#include "legends/core/LegendPainters.h"
#include "legends/core/tests/LegendTestSupport.h"

namespace LeistungsverzeichnisLegendsTest {

using zk::legends::test::Expected;
using zk::legends::test::L;
using zk::legends::test::LegendEnds;
using zk::legends::test::LegendTest;

// Runs bill-of-quantities legends through the fixture's page end and compares the recorded
// captions with fixed texts. One test covers the names at two page widths, the others vary the
// parameters, the price components and the code for a few names. Parameters and context fields
// keep their values within a test, so each block builds on what the one before it has set and
// resets what would disturb it. One check calls the heading-line painter directly, without a page
// end.
class Leistungsverzeichnis : public LegendTest {};

// A pattern's W stands for the page width: "W #75 2 1" becomes 1500 "#75" 2 1 at the first width
// and 2700 "#75" 2 1 at the second. The underscore in "#80_#83" becomes a blank, because the
// pattern itself is split at blanks.
TEST_F(Leistungsverzeichnis, FirstAndLastCaptionOfEveryName) {
    const LegendEnds ends[] = {
        {"Leg_LV_01", "0 #45 1 0", "W #75 2 1"},
        {"Leg_LV_02", "0 #45 1 0", "W #75 2 1"},
        {"Leg_LV_03", "0 #45 1 0", "W #75 2 1"},
        {"Leg_LV_04", "0 #45 1 0", "W #75 2 1"},
        {"Leg_LV_05", "0 #45 1 0", "W #75 2 1"},
        {"Leg_LV_06", "0 #45 1 0", "W #75 2 1"},
        {"Leg_LV_07", "0 #45 1 0", "W #65 2 1"},
        {"Leg_LV_08", "0 #45 1 0", "W #75 2 1"},
        {"Leg_LV_09", "0 #45 1 0", "330 #50 1 0"},
        {"Leg_LV_10", "0 #45 1 0", "W #65 2 1"},
        {"Leg_LV_11", "0 #45 1 0", "W #75 2 1"},
        {"Leg_LV_12", "0 #45 1 0", "W #75 2 0"},
        {"Leg_LV_13", "0 #45 1 0", "1700 #80_#83 2 1"},
        {"Leg_LV_20", "0 #45 1 0", "W #1300 2 0"},
        {"Leg_LV_21", "0 #45 1 0", "W #1300 2 0"},
        {"Leg_LV_22", "0 #1020 1 0", "W #1300 2 0"},
        {"Leg_LV_23", "0 #42 1 0", "W #65 2 0"},
        {"Leg_LV_24", "0 #42 1 0", "2190 #1330 2 0"},
        {"Leg_WesPos", "0 #45 1 0", "1415 #65 1 0"},
        {"Leg_NU", "0 #1760 1 0", "W #65 2 0"},
        {"Leg_ZAExport", "0 #45 1 0", "1180 #80 2 0"},
        {"Leg_LV_umnummerieren", "0 #7330 1 0", "W #7340 2 1"},
    };
    // Two widths tell captions bound to the right page edge from those at a fixed position: 330 or
    // 1700 must stay the same at both.
    ExpectEnds(std::vector<LegendEnds>(std::begin(ends), std::end(ends)), {1500.0, 2700.0});
    for (const char* name : {" Leg_LV_01", "Leg_LV_14", "Leg_LV_19", "leg_lv_01", "Leg_LV_1", "Leg_NU "})
        EXPECT_TRUE(Captions(Legend(QString::fromUtf8(name))).isEmpty()) << name;
}

TEST_F(Leistungsverzeichnis, CaptionsByParametersComponentsAndCode) {
    // number tells whether #45 appears, code55 whether #55 does. Element 1 hides both when it is
    // True and also when it is Null, since a comparison with Null gives no truth value. Element 2
    // must equal 3 as text or number; "03" does not count.
    struct Case {
        QVariant p1, p2;
        bool number, code55;
    } const cases[] = {
        {{}, {}, true, false},
        {false, QStringLiteral("3"), true, true},
        {{}, 3, true, true},
        {true, QStringLiteral("3"), false, false},
        {{}, QStringLiteral("03"), true, false},
        {zk::legends::test::Null(), QStringLiteral("3"), false, false},
    };
    for (const Case& c : cases) {
        par[1] = c.p1;
        par[2] = c.p2;
        const QStringList caps = Caps("Leg_LV_01");
        EXPECT_EQ(caps.contains(QStringLiteral("0 \"#45\" 1 0")), c.number);
        EXPECT_EQ(caps.contains(QStringLiteral("0 \"#55\" 1 0")), c.code55);
        EXPECT_TRUE(caps.contains(QStringLiteral("1330 \"#1245\" 1 0")));
    }
    // The last case left Null in element 1, which would go on hiding captions in the checks below.
    par[1] = QVariant();
    ctx.priceComponentNames = {QStringLiteral("Lohn"), QStringLiteral("Stoff"), QStringLiteral("Gerät"),
                               QStringLiteral("Sonst")};
    // The second component shows from n = 2 and the third from n = 3; the fourth name stays out of
    // Leg_LV_02 even at n = 4. Leg_LV_08 prints the second name whatever n is.
    for (int n = 1; n <= 4; ++n) {
        ctx.priceComponents = n;
        const QStringList caps = Caps("Leg_LV_02");
        EXPECT_EQ(caps.contains(QStringLiteral("890 \"Stoff\" 2 0")), n > 1);
        EXPECT_EQ(caps.contains(QStringLiteral("1180 \"Gerät\" 2 0")), n > 2);
        EXPECT_FALSE(caps.join(QLatin1Char(' ')).contains(QStringLiteral("Sonst")));
        EXPECT_TRUE(Caps("Leg_LV_08").contains(QStringLiteral("1400 \"Stoff\" 2 0")));
    }
    // Element 2 still holds "3" from the last case, so the missing #55 shows that this legend does
    // not follow that element as Leg_LV_01 does; setting kennzeichen to "3" brings the caption.
    EXPECT_FALSE(Caps("Leg_LV_02").contains(QStringLiteral("0 \"#55\" 1 0")));
    ctx.kennzeichen = QStringLiteral("3");
    EXPECT_TRUE(Caps("Leg_LV_02").contains(QStringLiteral("0 \"#55\" 1 0")));
    EXPECT_TRUE(Caps("Leg_LV_03").contains(QStringLiteral("0 \"#55\" 1 0")));

    // "Leg_LV_24" joins the parameters' text forms; Empty adds nothing.
    par[1] = 12;
    par[2] = QVariant();
    // 12 is appended to "#3330", whereas the Empty element leaves just the blank after "#1315" and
    // "#1321".
    EXPECT_EQ(Caps("Leg_LV_24").mid(5, 3),
              L({"1670 \"#3330 12\" 2 0", "2190 \"#1315 \" 2 0", "1900 \"#1321 \" 2 0"}));
}

// The text "True" is not the truth value True, so the count stays at 8; with the bool, three
// heading captions follow the eight, hence mid(8).
TEST_F(Leistungsverzeichnis, HeadingLineOnlyWithThirdParameterTrue) {
    EXPECT_EQ(Caps("Leg_LV_01").size(), 8);
    par[3] = QStringLiteral("True");
    EXPECT_EQ(Caps("Leg_LV_01").size(), 8);
    par[3] = true;
    EXPECT_EQ(Caps("Leg_LV_01").mid(8), L({"330 \"#4705\" 1 0", "1520 \"#880\" 2 0", "1550 \"#4710\" 1 0"}));
    EXPECT_EQ(Caps("Leg_LV_06").mid(7), L({"230 \"#4705\" 1 0", "1420 \"#880\" 2 0", "1450 \"#4710\" 1 0"}));
    EXPECT_EQ(Caps("Leg_LV_11").size(), 4);
    // PageEnd clears the recorder by itself; a direct painter call does not, so the lines of the
    // legend before must go first.
    pp.lines.clear();
    zk::legends::PaintLegLVZeile(pp, ctx, 3);
    // The third caption stands 30 to the right of the second, as in the legends above: 1520 and
    // 1550, 1420 and 1450, here 0 and 30.
    EXPECT_EQ(Captions(pp.lines), L({"0 \"#4705\" 1 0", "0 \"#880\" 2 0", "30 \"#4710\" 1 0"}));
}

// Legend has already taken off the frame's closing line, so the final NewLine is the list's own.
// The name with a capital U paints no caption, as names are compared by case.
TEST_F(Leistungsverzeichnis, RenumberingList) {
    const QStringList l = Legend(QStringLiteral("Leg_LV_umnummerieren"));
    EXPECT_EQ(Captions(l)[1], QStringLiteral("300 \"(#7335)\" 1 0"));
    EXPECT_EQ(l.last(), QStringLiteral("NewLine 1"));
    EXPECT_TRUE(Captions(Legend(QStringLiteral("Leg_LV_Umnummerieren"))).isEmpty());
}

}  // namespace LeistungsverzeichnisLegendsTest
