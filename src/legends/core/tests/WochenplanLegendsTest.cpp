// The weekly-plan grid and the hour post-calculation legends as recorded
// calls.
#include "legends/core/tests/LegendTestSupport.h"

namespace WochenplanLegendsTest {

using zk::legends::test::L;
using zk::legends::test::LegendEnds;
using zk::legends::test::LegendTest;

class Wochenplan : public LegendTest {};

TEST_F(Wochenplan, GridAtTheRightEdge) {
    ctx.text = [](int n) {
        return n == 1825 ? QStringLiteral("JaFeMrApMaJnJlAuSeOkNoDe") : QStringLiteral("#%1").arg(n);
    };
    for (double w : {1500.0, 2700.0}) {
        pp.geometry.pageWidth = w;
        const QStringList l = Legend(QStringLiteral("Leg_WoPl"));
        const QStringList caps = Captions(l);
        ASSERT_EQ(caps.size(), 18);
        const double d = w - 1260;
        EXPECT_EQ(caps[4], QStringLiteral("%1 \"Res\" 3 0").arg(d + 45));
        EXPECT_EQ(caps[5], QStringLiteral("%1 \"Ja\" 3 0").arg(d + 135));
        EXPECT_EQ(caps[16], QStringLiteral("%1 \"De\" 3 0").arg(d + 90 * 12 + 45));
        EXPECT_EQ(caps[17], QStringLiteral("%1 \"#1835\" 1 0").arg(w - 80));
        QStringList rules;
        for (const QString& s : l)
            if (s.startsWith(QLatin1String("DrawLine"))) rules.append(s);
        ASSERT_EQ(rules.size(), 18);
        EXPECT_EQ(rules[0], QStringLiteral("DrawLine %1 -250 %1 2550 4").arg(d + 90));
        EXPECT_EQ(rules[12], QStringLiteral("DrawLine %1 -250 %1 2550 4").arg(d));
        EXPECT_EQ(rules[16], QStringLiteral("DrawLine 0 -250 0 2590 4"));
        EXPECT_EQ(rules[17], QStringLiteral("DrawLine %1 -250 %1 2590 4").arg(w));
        EXPECT_EQ(l.last(), QStringLiteral("NewLine 1"));
    }
    // A short text 1825 leaves the later columns empty.
    ctx.text = [](int n) { return n == 1825 ? QStringLiteral("Ja") : QStringLiteral("#%1").arg(n); };
    EXPECT_EQ(Caps("Leg_WoPl")[6], QStringLiteral("%1 \"\" 3 0").arg(2700 - 1260 + 225));
}

TEST_F(Wochenplan, HourPostCalculations) {
    ExpectEnds({{"Leg_StdNaKa", "0 #45 1 0", "W #1905 2 1"}, {"Leg_StdNaKamBAS", "0 #45 1 0", "W #1905 2 1"}},
               {1500.0, 2700.0});
    EXPECT_EQ(Caps("Leg_StdNaKa").size(), 12);
    EXPECT_EQ(Caps("Leg_StdNaKamBAS").size(), 17);
    EXPECT_EQ(Caps("Leg_StdNaKamBAS")[8], QStringLiteral("1640 \"#1885\" 2 1"));
    for (const char* name : {"Leg_WoPl ", "leg_wopl", "Leg_StdNaKamBas"})
        EXPECT_TRUE(Captions(Legend(QString::fromUtf8(name))).isEmpty()) << name;
}

}  // namespace WochenplanLegendsTest
