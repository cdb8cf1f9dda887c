// The installed font families as the user sees them: without their foundry, each once.
#include <gtest/gtest.h>

#include "ui/core/FontFamilies.h"

namespace FontFamiliesTest {

TEST(FontFamilies, NamesWithoutTheirFoundryEachOnce) {
    // The blank before the bracket goes with the foundry.
    EXPECT_EQ(zk::FamilieOhneHersteller(QStringLiteral("C059 [UKWN]")), QStringLiteral("C059"));
    EXPECT_EQ(zk::FamilieOhneHersteller(QStringLiteral("D050000L [URW ]")), QStringLiteral("D050000L"));
    EXPECT_EQ(zk::FamilieOhneHersteller(QStringLiteral("Arial")), QStringLiteral("Arial"));
    // Nothing stands before this bracket, so cutting it would leave an empty name; the family
    // stays whole.
    EXPECT_EQ(zk::FamilieOhneHersteller(QStringLiteral("[Symbol]")), QStringLiteral("[Symbol]"));
    // Both C059 entries shrink to the same name and become one, at the place of the first. The
    // order of the others is kept.
    EXPECT_EQ(
        zk::FamilienOhneHersteller({QStringLiteral("C059 [UKWN]"), QStringLiteral("Arial"),
                                    QStringLiteral("C059 [urw]"), QStringLiteral("Nimbus Roman [urw]")}),
        (QStringList{QStringLiteral("C059"), QStringLiteral("Arial"), QStringLiteral("Nimbus Roman")}));
}

}  // namespace FontFamiliesTest
