/*
 * Checks the text helpers of BIBModul01 against literal results: padding, OEM and ANSI conversion,
 * replacing control codes, searching, reading bits and taking over an old code. Several helpers
 * also change the text they are given, so those cases keep it in a named variable and check both
 * the return value and what the call leaves behind.
 */
#include <gtest/gtest.h>

#include "base/core/AnsiCodec.h"
#include "base/core/TextUtil.h"

namespace TextUtilTest {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

TEST(TextUtil, PadsFillWithBlanksOrCut) {
    using BIBModul01::PadLeft;
    using BIBModul01::PadRight;
    EXPECT_EQ(PadRight(U("ab"), 4), U("ab  "));
    EXPECT_EQ(PadRight(U("abcdef"), 4), U("abcd"));
    EXPECT_EQ(PadRight(U("ab"), 0), QString());
    EXPECT_EQ(PadRight(U("ab"), -3), QString());
    // The width counts characters, not UTF-8 bytes: "Größe" has 5 characters in 7 bytes, so width
    // 6 adds one blank.
    EXPECT_EQ(PadRight(U("Größe"), 6), U("Größe "));
    EXPECT_EQ(PadRight(42, 5), U("42   "));
    EXPECT_EQ(PadLeft(U("ab"), 4), U("  ab"));
    // Padding on the left still cuts at the end: "abcdef" at width 4 keeps "abcd", not "cdef".
    EXPECT_EQ(PadLeft(U("abcdef"), 4), U("abcd"));
    EXPECT_EQ(PadLeft(-7, 3), U(" -7"));
    EXPECT_EQ(PadLeft(U("x"), 0), QString());
}

TEST(TextUtil, OemAnsiConvertsOldDosTextsAndTrimsTheCallersText) {
    // The caller holds the OEM bytes of "äöüß", the diameter sign (0xED) and "x" as read from the file.
    const QString oem = zk::FromAnsi(QByteArray("\x84\x94\x81\xE1\xEDx"));
    QString text = U("  ") + oem + U("  ");
    EXPECT_EQ(BIBModul01::OemAnsi(1, text), U("äöüßøx"));
    // The caller's text loses its outer blanks but keeps its OEM codes; only the return value is
    // converted.
    EXPECT_EQ(text, oem);

    QString neu = U(" Ø 5ø Größe ");
    const QString inOem = BIBModul01::OemAnsi(2, neu, U("R"));
    // Direction 2 also puts "Ý" for "ø" in the caller's text, as "Ý" is the character that
    // converts to 0xED, the diameter sign. "R" drops the trailing blank only.
    EXPECT_EQ(neu, U(" Ø 5Ý Größe"));
    EXPECT_EQ(zk::ToAnsi(inOem), QByteArray(" \x9D 5\xED Gr\x94\xE1"
                                            "e"));
    EXPECT_EQ(inOem.size(), neu.size());
    // The assignment yields `neu` itself, so the call gets a variable it can change; the way back
    // turns 0xED into "ø" again.
    EXPECT_EQ(BIBModul01::OemAnsi(1, neu = zk::FromAnsi(zk::ToAnsi(inOem)), U("R")), U(" Ø 5ø Größe"));

    QString links = U("  a  ");
    EXPECT_EQ(BIBModul01::OemAnsi(1, links, U("L")), U("a  "));
    QString keiner = U("  a  ");
    // A letter other than those for a side trims nothing.
    EXPECT_EQ(BIBModul01::OemAnsi(1, keiner, U("X")), U("  a  "));
}

TEST(TextUtil, SteuerzeichenErsetzenReplacesControlCodesAndCode255) {
    QString text = U("a\tb") + QChar(1) + U("ÿc\r\n");
    QString copy = text;
    BIBModul01::SteuerzeichenErsetzen(text);
    EXPECT_EQ(text, U("a b  c  "));
    BIBModul01::SteuerzeichenErsetzen(copy, '_');
    EXPECT_EQ(copy, U("a_b__c__"));
}

TEST(TextUtil, TextEnthaeltComparesUpperCasedTextsWithoutTrailingBlanks) {
    struct Case {
        const char* such;
        const char* text;
        bool found;
        // What the call leaves in its two arguments, also when nothing is found. "ß" has no single
        // capital and stays, so "straße" does not match "STRASSE"; "?" stands for one character.
        const char* suchAfter;
        const char* textAfter;
    } const cases[] = {
        {"", "abc", false, "", "abc"},
        {"welt  ", "Hallo Welt  ", true, "WELT", "HALLO WELT"},
        {"w?lt", "Hallo Welt", true, "W?LT", "HALLO WELT"},
        {"straße", "STRASSE", false, "STRAßE", "STRASSE"},
        {"müller", "Herr Müller", true, "MÜLLER", "HERR MÜLLER"},
        {"x", "abc", false, "X", "ABC"},
    };
    for (const Case& c : cases) {
        QString such = U(c.such);
        QString text = U(c.text);
        EXPECT_EQ(BIBModul01::TextEnthaelt(such, text), c.found) << c.such;
        EXPECT_EQ(such, U(c.suchAfter));
        EXPECT_EQ(text, U(c.textAfter));
    }
}

TEST(TextUtil, BitGesetztReadsTheBitsOfTheCharactersCodes) {
    const QString code128(1, zk::AnsiToChar(128));
    // Bits count from the highest: 128 is 1000 0000, so bit 0 is set and bit 7 is not. Bit 8 lies
    // past the only character and reads as false.
    EXPECT_TRUE(BIBModul01::BitGesetzt(code128, 0));
    EXPECT_FALSE(BIBModul01::BitGesetzt(code128, 7));
    EXPECT_FALSE(BIBModul01::BitGesetzt(code128, 8));
    // Bit 9 is the second highest of the second byte, and 0x40 is 0100 0000. The explicit length
    // keeps the leading zero byte from ending the text.
    EXPECT_TRUE(BIBModul01::BitGesetzt(QByteArray("\x00\x40", 2), 9));
}

TEST(TextUtil, KennungKonvertierenTakesOverTheOldOneCharacterCode) {
    QString zwei = U("00");
    QString eins = U("X");
    EXPECT_EQ(BIBModul01::KennungKonvertieren(zwei, eins), U("X"));
    // "00" counts as not yet set: it takes the old code, filled to two characters, and the old
    // variable is blanked. A code already set, such as "AB" or "A ", wins and leaves the old one
    // alone.
    EXPECT_EQ(zwei, U("X "));
    EXPECT_EQ(eins, U(" "));

    QString schon = U("AB");
    QString alt = U("X");
    EXPECT_EQ(BIBModul01::KennungKonvertieren(schon, alt), U("AB"));
    EXPECT_EQ(alt, U("X"));
    QString halb = U("A ");
    EXPECT_EQ(BIBModul01::KennungKonvertieren(halb, alt), U("A"));
}

}  // namespace TextUtilTest
