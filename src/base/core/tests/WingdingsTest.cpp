// Wingdings codes become the Unicode symbols they stand for.
#include <gtest/gtest.h>

#include "base/core/Wingdings.h"

namespace WingdingsTest {

TEST(Wingdings, CodesBecomeTheirSymbols) {
    // Equal values in a pair mean that the character passes unchanged.
    const struct {
        char16_t code, symbol;
    } cases[] = {{0xFC, 0x2713}, {0xF4, 0x21F3}, {0xFB, 0x2717}, {0x6C, 0x25CF}, {u'A', u'A'}, {u' ', u' '}};
    for (const auto& c : cases)
        EXPECT_EQ(zk::WingdingsZeichen(QChar(c.code)).unicode(), c.symbol) << int(c.code);
    // Each character is converted by itself and the blanks stay.
    EXPECT_EQ(zk::WingdingsText(QStringLiteral(" \u00f4 ")), QStringLiteral(" \u21f3 "));
    EXPECT_TRUE(zk::IstWingdings(QStringLiteral("wingdings")));
    // Letter case does not matter, but the whole name must match: "Wingdings 2" is another font
    // with other symbols.
    EXPECT_FALSE(zk::IstWingdings(QStringLiteral("Wingdings 2")));
}

}  // namespace WingdingsTest
