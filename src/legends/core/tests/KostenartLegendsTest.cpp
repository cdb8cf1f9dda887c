// The cost-type and base legends as recorded calls: captions by name and
// the second line of the cost-type lists by the first parameter.
#include <QRegularExpression>

#include "legends/core/tests/LegendTestSupport.h"

namespace KostenartLegendsTest {

using zk::legends::test::Expected;
using zk::legends::test::L;
using zk::legends::test::LegendEnds;
using zk::legends::test::LegendTest;

class Kostenart : public LegendTest {};

TEST_F(Kostenart, FirstAndLastCaptionOfEveryName) {
    const LegendEnds ends[] = {
        {"Leg_KOA_1", "100 #1760 2 0", "1050 #1135 1 0"},
        {"Leg_KOA_2", "100 #1760 2 0", "125 #475 1 0"},
        {"Leg_KOA_3", "100 #1760 2 0", "1500 #60 2 0"},
        {"Leg_KOA_4", "100 #1760 2 0", "1700 #60 2 0"},
        {"Leg_KOA_5", "100 #1760 2 0", "W #1100 2 1"},
        {"Leg_KOA_1_StdKnt", "200 #7290 2 0", "1050 #1135 1 0"},
        {"Leg_KOA_3_StdKnt", "200 #7290 2 0", "525 #1785 1 0"},
        {"Leg_BAS_1", "0 #1080 1 0", "W #1100 2 0"},
        {"Leg_BAS_2", "0 #1080 1 0", "450 #50 1 0"},
        {"Leg_BAS_3", "0 #1080 1 0", "130 #475 1 0"},
        {"Leg_BAS_4", "0 #1080 1 0", "1380 #1090 2 0"},
        {"Leg_BAS_5", "0 #1080 1 0", "450 #50 1 0"},
        {"Leg_BAS_6", "0 #45 1 0", "W #1090 2 1"},
    };
    ExpectEnds(std::vector<LegendEnds>(std::begin(ends), std::end(ends)), {1500.0, 2700.0});
    for (const char* name : {"Leg_KOA_6", "Leg_KOA_7", "leg_koa_1", "Leg_BAS_7", "Leg_KOA_2_StdKnt"})
        EXPECT_TRUE(Captions(Legend(QString::fromUtf8(name))).isEmpty()) << name;
}

// Only "Leg_KOA_5" closes its first line with text 1100 at the right edge;
// the other names keep the line they started on or leave it by NewLine.
TEST_F(Kostenart, CaptionCountAndLineAdvanceOfEveryName) {
    // A line can be left in two ways, counted apart: by a NewLine call, or by a caption whose last
    // argument is 1.
    struct Case {
        const char* name;
        qsizetype captions;
        qsizetype newLines;
        qsizetype lineEnds;
    };
    const Case cases[] = {
        {"Leg_KOA_1", 3, 0, 0},        {"Leg_KOA_2", 2, 0, 0}, {"Leg_KOA_3", 7, 2, 0},
        {"Leg_KOA_4", 6, 2, 0},        {"Leg_KOA_5", 6, 0, 1}, {"Leg_KOA_1_StdKnt", 4, 0, 0},
        {"Leg_KOA_3_StdKnt", 6, 2, 0}, {"Leg_BAS_2", 8, 1, 0}, {"Leg_BAS_3", 2, 0, 0},
    };
    for (const Case& c : cases) {
        const QStringList l = Legend(QString::fromUtf8(c.name));
        const QStringList caps = Captions(l);
        EXPECT_EQ(caps.size(), c.captions) << c.name << " " << caps.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(l.count(QStringLiteral("NewLine 1")), c.newLines) << c.name;
        // The pattern looks at the last argument alone: a caption ending in "2 1" counts, one
        // ending in "1 0" doesn't.
        EXPECT_EQ(caps.filter(QRegularExpression(QStringLiteral(" 1$"))).size(), c.lineEnds) << c.name;
    }
}

TEST_F(Kostenart, SecondLineByFirstParameter) {
    pp.geometry.pageWidth = 2000;
    // Returns the captions after the first NewLine, including those of any later line. Without a
    // NewLine, indexOf gives -1 and mid(0) would return the whole legend, so it suits only names
    // that have one.
    auto line2 = [&](const char* name) {
        const QStringList l = Legend(QString::fromUtf8(name));
        const int nl = static_cast<int>(l.indexOf(QStringLiteral("NewLine 1")));
        return Captions(l.mid(nl + 1));
    };
    // True adds text 480 at the page width and moves the captions before it to the left to make
    // room: in Leg_KOA_3 text 65 goes from 1200 to 1130 and text 60 from 1500 to 1450, in
    // Leg_KOA_4 from 1400 to 1330 and from 1700 to 1600.
    par[1] = true;
    EXPECT_EQ(line2("Leg_KOA_3"), L({"125 \"#1780\" 1 0", "475 \"#1785\" 1 0", "1130 \"#65\" 1 0",
                                     "1450 \"#60\" 2 0", "2000 \"#480\" 2 0"}));
    EXPECT_EQ(line2("Leg_KOA_4"), L({"325 \"#1780\" 1 0", "675 \"#1785\" 1 0", "1330 \"#65\" 1 0",
                                     "1600 \"#60\" 2 0", "2000 \"#480\" 2 0"}));
    EXPECT_EQ(line2("Leg_KOA_3_StdKnt"), L({"225 \"#1780\" 1 0", "525 \"#1785\" 1 0", "2000 \"#480\" 2 0"}));
    // An Empty parameter must act like False: four captions, with no text 480.
    for (const QVariant& v : {QVariant(false), QVariant()}) {
        par[1] = v;
        EXPECT_EQ(line2("Leg_KOA_3"),
                  L({"125 \"#1780\" 1 0", "475 \"#1785\" 1 0", "1200 \"#65\" 1 0", "1500 \"#60\" 2 0"}));
        EXPECT_EQ(line2("Leg_KOA_4"),
                  L({"325 \"#1780\" 1 0", "675 \"#1785\" 1 0", "1400 \"#65\" 1 0", "1700 \"#60\" 2 0"}));
    }
    // Null: "differs from True" has no truth value, the other case holds.
    par[1] = zk::legends::test::Null();
    // Null gives a mixture: texts 65 and 60 stand where True puts them, yet the list ends there,
    // without text 480. The position and the extra caption thus hang on separate conditions, and
    // merging them into one would change this case.
    EXPECT_EQ(line2("Leg_KOA_4").mid(2), L({"1330 \"#65\" 1 0", "1600 \"#60\" 2 0"}));
    // The parameter is still Null here; it alters captions of the second line, not the number of
    // line changes.
    EXPECT_EQ(Legend(QStringLiteral("Leg_KOA_3")).count(QStringLiteral("NewLine 1")), 2);
    EXPECT_EQ(Legend(QStringLiteral("Leg_KOA_1")).count(QStringLiteral("NewLine 1")), 0);
}

}  // namespace KostenartLegendsTest
