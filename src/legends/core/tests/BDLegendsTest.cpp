// The BD legends as recorded calls: the end of line 2 by name and the free
// text of "Leg_BD08".
#include "legends/core/tests/LegendTestSupport.h"

namespace BDLegendsTest {

using zk::legends::test::Expected;
using zk::legends::test::L;
using zk::legends::test::LegendTest;

class BD : public LegendTest {};

TEST_F(BD, SecondLineEndsByName) {
    struct Ends {
        const char *name, *first, *last;
    } const ends[] = {
        {"Leg_BD01", "0 #45 1 0", "W #1085 2 0"},    {"Leg_BD02", "0 #45 1 0", "W #80 2 0"},
        {"Leg_BD03", "0 #45 1 0", "W #8575 2 0"},    {"Leg_BD04", "0 #45 1 0", "W #8580 2 0"},
        {"Leg_BD05", "0 #45 1 0", "W #8585 2 0"},    {"Leg_BD06", "0 #45 1 0", "W #8590 2 0"},
        {"Leg_BD07", "0 #45 1 0", "2548 #8590 2 1"},
    };
    for (double width : {1500.0, 2700.0}) {
        pp.geometry.pageWidth = width;
        for (const Ends& e : ends) {
            SCOPED_TRACE(std::string(e.name) + " at " + std::to_string(static_cast<int>(width)));
            const QStringList caps = Captions(Legend(QString::fromUtf8(e.name)));
            ASSERT_FALSE(caps.isEmpty());
            EXPECT_EQ(caps.first(), Expected(e.first, width));
            EXPECT_EQ(caps.last(), Expected(e.last, width));
            // The caption count guards the middle of each legend, which the two comparisons above
            // do not see. Leg_BD07 has its own layout with 22 captions, and its last one stands at
            // 2548 whatever the width.
            EXPECT_EQ(caps.size(), QLatin1String(e.name) == QLatin1String("Leg_BD07") ? 22 : 9);
        }
    }
    // Index 7 is the last caption but one of nine. It also depends on the name: 1290 for Leg_BD01,
    // 1115 for Leg_BD04.
    EXPECT_EQ(Caps("Leg_BD01")[7], QStringLiteral("1550 \"#1290\" 2 0"));
    EXPECT_EQ(Caps("Leg_BD04")[7], QStringLiteral("1550 \"#1115\" 2 0"));
    // Near misses print nothing: numbers just outside the range, a missing zero and lower case.
    // The name must match exactly.
    for (const char* name : {"Leg_BD00", "Leg_BD09", "Leg_BD1", "leg_bd01"})
        EXPECT_TRUE(Captions(Legend(QString::fromUtf8(name))).isEmpty()) << name;
}

TEST_F(BD, FreeTextAtTheRightEdge) {
    pp.geometry.pageWidth = 2000;
    // Without a free text the caption is still printed, as an empty one. Below, the double blank
    // and the trailing blank must survive, so the text may not be trimmed.
    EXPECT_EQ(Caps("Leg_BD08").last(), QStringLiteral("2000 \"\" 2 0"));
    ctx.freitext = QStringLiteral("Stand  März ");
    EXPECT_EQ(Caps("Leg_BD08").last(), QStringLiteral("2000 \"Stand  März \" 2 0"));
    EXPECT_EQ(Caps("Leg_BD08").size(), 9);
}

}  // namespace BDLegendsTest
