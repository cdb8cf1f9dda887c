// The guarantee-letter and tender-list legends as recorded calls.
#include "legends/core/tests/LegendTestSupport.h"

namespace HaftbriefLegendsTest {

using zk::legends::test::Expected;
using zk::legends::test::LegendTest;

class Haftbrief : public LegendTest {};

TEST_F(Haftbrief, FirstAndLastCaptionOfEveryName) {
    // The count stands beside the two ends because a caption lost or doubled in the middle would
    // leave both ends right.
    struct Ends {
        const char *name, *first, *last;
        int captions;
    } const ends[] = {
        {"Leg_HB1", "0 Haftbriefnr. 1 0", "W Betrag 2 0", 10},
        {"Leg_HB2", "0 Haftbriefnr. 1 0", "925 Bauleiter 1 0", 14},
        {"Leg_HB3", "0 Haftbriefnr. 1 0", "1250 Gw.Ablf-AN 1 0", 16},
        {"Leg_AS_01", "0 #45 1 0", "W #65 2 1", 6},
        {"Leg_AS_02", "0 #45 1 0", "W #65 2 1", 7},
    };
    // Two widths tell a caption placed at W, which must move with the page, from one at a fixed
    // number such as 925, which must not.
    for (double width : {1500.0, 2700.0}) {
        pp.geometry.pageWidth = width;
        for (const Ends& e : ends) {
            SCOPED_TRACE(std::string(e.name) + " at " + std::to_string(static_cast<int>(width)));
            const QStringList caps = Captions(Legend(QString::fromUtf8(e.name)));
            // A wrong count ends the test here, because first() and last() below need a list that
            // isn't empty.
            ASSERT_EQ(caps.size(), e.captions);
            EXPECT_EQ(caps.first(), Expected(e.first, width));
            EXPECT_EQ(caps.last(), Expected(e.last, width));
        }
    }
    EXPECT_TRUE(Caps("Leg_HB2").contains(QStringLiteral("150 \"Begünstigter Name 1\" 1 0")));
    EXPECT_TRUE(Caps("Leg_AS_02").contains(QStringLiteral("1500 \"#1260\" 2 0")));
    EXPECT_EQ(Legend(QStringLiteral("Leg_AS_01")).first(), QStringLiteral("SetFont \"Arial\" 8 0 0 1"));
    // Near misses must print no caption: a missing or unused number, lower case, and Leg_AS_1
    // without its zero.
    for (const char* name : {"Leg_HB4", "Leg_HB", "leg_hb1", "Leg_AS_03", "Leg_AS_1"})
        EXPECT_TRUE(Captions(Legend(QString::fromUtf8(name))).isEmpty()) << name;
}

}  // namespace HaftbriefLegendsTest
