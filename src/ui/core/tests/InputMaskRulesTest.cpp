/*
 * Checks the rules of masked text boxes without a window: a tag, the box's text and the caret go
 * in, and the key, text, caret and flags to apply come out. The tag is first reduced to a mask
 * code, which decides the characters a box takes. The tests then follow a box through its use:
 * entering it, typing, pasting, and leaving it, when numbers, times and dates are formatted or
 * refused. Character sets, language and decimal separator are read from global settings, so a test
 * that needs other values sets them before the call.
 */
#include <gtest/gtest.h>

#include "base/core/InputSettings.h"
#include "base/core/LanguageSettings.h"
#include "base/core/NumberSettings.h"
#include "testsupport/Fixture.h"
#include "ui/core/InputMaskRules.h"

namespace InputMaskRulesTest {

// Literals with umlauts and signs are UTF-8 bytes here, so they are converted before lengths or
// characters are compared.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }
// Gives the first UTF-16 unit, so the argument must not be empty. "é" is two bytes in UTF-8 but
// one unit here.
char16_t C(const char* utf8) { return QString::fromUtf8(utf8).at(0).unicode(); }

// Fixture for the mask tests, several of which change the global settings in place.
class InputMask : public zk::test::Fixture {};

TEST_F(InputMask, CharacterSetsHaveTheirDefaults) {
    // The exact sizes are pinned because a character lost or doubled in a set would otherwise go
    // unnoticed.
    EXPECT_EQ(zk::inputSettings().gZeichenText.size(), 103);
    EXPECT_EQ(zk::inputSettings().gZeichenMatch.size(), 69);
    EXPECT_EQ(zk::inputSettings().gZeichenDatei.size(), 90);
    EXPECT_EQ(zk::inputSettings().gZeichenZahl, U("1234567890+-,. "));
    EXPECT_TRUE(zk::inputSettings().gZeichenText.contains(U("½")));
    EXPECT_TRUE(zk::inputSettings().gZeichenText.contains(u'"'));
    EXPECT_TRUE(zk::inputSettings().gZeichenText.contains(u'\\'));
    // Backslash and slash separate folders in a path, so they must not get into a file name.
    EXPECT_FALSE(zk::inputSettings().gZeichenDatei.contains(u'\\'));
    EXPECT_FALSE(zk::inputSettings().gZeichenDatei.contains(u'/'));
}

TEST_F(InputMask, TagGivesTheMaskCode) {
    const struct {
        const char* tag;
        const char* code;
    } cases[] = {{"", "a"},  {"A", "A"},           {"#,##0.00", "#"}, {"0", "#"},
                 {"+", "#"}, {"-x", "#"},          {"D", "D"},        {"T", "T"},
                 {"L", "L"}, {"\\FTRLDSG ", "\\"}, {"\\0123", "\\"},  {"Q", "Q"}};
    // An empty tag counts as free text "a", and digits, signs and number formats all become "#". A
    // tag starting with a backslash lists its own characters and is reduced to the backslash. An
    // unknown tag such as "Q" is its own code.
    for (const auto& c : cases) EXPECT_EQ(InputMaskRules::Code(U(c.tag)), U(c.code)) << c.tag;
    EXPECT_TRUE(InputMaskRules::IstZahlenfeld(U("#,##0.00")));
    // Digits after a backslash are a custom character set, not a number format.
    EXPECT_FALSE(InputMaskRules::IstZahlenfeld(U("\\0123")));
}

// One row per tag: characters taken (as they arrive in the box) and refused.
TEST_F(InputMask, TypedCharactersPerMaskCode) {
    const struct {
        const char* tag;
        // The keys do not build on one another, which is why "12+- " passes in a number field even
        // with signs after digits.
        const char* typed;   // each character typed into an empty field
        const char* result;  // what the box takes; "¬" for a refused key
    } cases[] = {
        {"A", "aZ9ä§\" é€", "AZ9Ä§\" ¬¬"},
        {"a", "aZ9ä§\"é", "aZ9ä§\"¬"},
        {"", "ab", "ab"},
        {"M", "müä/._ +*-\\", "M¬¬/._ +*-¬"},
        {"m", "ab", "AB"},
        {"F", "aB1ä(_/\\:?", "aB1ä(_¬¬¬¬"},
        {"Z", "12 a.", "12 ¬¬"},
        {"#,##0.00", "12+- a", "12+- ¬"},
        {"D", "12.a ", "12.¬¬"},
        {"T", "09:a", "09¬¬"},
        {"\\FTRLDSG ", "fFx ", "FF¬ "},
        {"\\abc", "aAd", "a¬¬"},
        {"L", "a1", "¬¬"},
        {"Q", "Qa", "¬¬"},
    };
    for (const auto& c : cases) {
        const QString typed = U(c.typed), result = U(c.result);
        // typed and result are compared position by position, so a row of unequal lengths would
        // read past the end of the shorter one.
        ASSERT_EQ(typed.size(), result.size()) << c.tag;
        for (qsizetype i = 0; i < typed.size(); ++i) {
            // The same empty Feld for each key: tag, text, caret 0.
            const auto r = InputMaskRules::TasteGedrueckt({U(c.tag), QString(), 0}, typed[i].unicode());
            // 0xAC is the sign "¬" of the table; a refused key comes back as 0.
            const QChar want = result[i] == QChar(0xAC) ? QChar(0) : result[i];
            EXPECT_EQ(QChar(r.key), want) << c.tag << " typed " << typed.mid(i, 1).toStdString();
            // changedValue goes with an accepted key and is false for a refused one. Tag L is left
            // out here; its flags are checked with the locked box below.
            if (U(c.tag) != u"L") {
                EXPECT_EQ(r.changedValue, want != QChar(0)) << c.tag;
            }
        }
    }
}

TEST_F(InputMask, FreeTextSetOutsideGermanyHoldsEveryCharacter) {
    // The default set refuses "é", as the table above shows. Once the set holds it the key passes,
    // so the setting decides and not a fixed list in the rules.
    zk::inputSettings().gZeichenText.clear();
    for (int c = 32; c <= 255; ++c) zk::inputSettings().gZeichenText += QChar(c);
    EXPECT_EQ(InputMaskRules::TasteGedrueckt({U("a"), {}}, C("é")).key, C("é"));
}

TEST_F(InputMask, CzechLettersStayLowerCase) {
    // With this language the accented letters keep their case under tag "A", while a plain "c"
    // still becomes "C".
    zk::languageSettings().gSpracheZeichen = U("Tschechien");
    // The letters must be in the set first, or "é" would be refused before its case matters. "É"
    // is added too, as it is the result expected for Austria.
    zk::inputSettings().gZeichenText += U("čéÉ");
    EXPECT_EQ(InputMaskRules::TasteGedrueckt({U("A"), {}}, C("č")).key, C("č"));
    EXPECT_EQ(InputMaskRules::TasteGedrueckt({U("A"), {}}, C("é")).key, C("é"));
    EXPECT_EQ(InputMaskRules::TasteGedrueckt({U("A"), {}}, u'c').key, u'C');
    // The language is read at each call, so the same key now gives a capital.
    zk::languageSettings().gSpracheZeichen = U("Austria");
    EXPECT_EQ(InputMaskRules::TasteGedrueckt({U("A"), {}}, C("é")).key, C("É"));
}

TEST_F(InputMask, EnterEscapeLockedAndControlKeys) {
    const InputMaskRules::Feld feld{U("A"), U("abc"), 1};
    // Enter and Escape are swallowed: the key is 0 and the box does not count as changed.
    for (char16_t k : {u'\r', char16_t(27)}) {
        const auto r = InputMaskRules::TasteGedrueckt(feld, k);
        EXPECT_EQ(r.key, 0);
        EXPECT_FALSE(r.setChanged);
    }
    // A box tagged L refuses the key audibly and has its background reset.
    const auto l = InputMaskRules::TasteGedrueckt({U("L"), U("x"), 0}, u'a');
    EXPECT_TRUE(l.beep && l.resetBackground && !l.setChanged);
    // The fourth member locks the box. Its keys are dropped in silence, unlike the beep of tag L.
    const auto locked = InputMaskRules::TasteGedrueckt({U("A"), U("x"), 0, true}, u'a');
    EXPECT_TRUE(locked.key == 0 && !locked.beep && !locked.setChanged);
    // Tab passes through so that it can still move the focus, and leaves the box unchanged.
    const auto tab = InputMaskRules::TasteGedrueckt(feld, 9);
    EXPECT_EQ(tab.key, 9);
    EXPECT_FALSE(tab.setChanged);
    // Control characters such as backspace (8) are not measured against the mask: tag D would
    // otherwise refuse them, as they are neither digit, dot nor blank. They come back as they are
    // and are reported as a change.
    for (char16_t k : {char16_t(3), char16_t(22), char16_t(24), char16_t(25), char16_t(8)}) {
        const auto r = InputMaskRules::TasteGedrueckt({U("D"), {}}, k);
        EXPECT_EQ(r.key, k);
        EXPECT_TRUE(r.setChanged && r.changedValue);
    }
}

// A second decimal separator never takes the first away: it is refused with
// a beep and the reason; just before the separator it moves the caret past
// it. In a formula each number has a separator of its own.
TEST_F(InputMask, ASecondDecimalSeparatorIsRefusedAndTold) {
    const QString tag = U("#,##0.00");
    const struct {
        const char* text;
        // Position between characters: 2 in "12,5" lies just before the comma, 4 at the end.
        int caret;
        char16_t key;
        bool formel;
        // The key to insert, which may differ from the one typed: "." becomes "," when the comma
        // is the decimal separator.
        char16_t taken;  // 0: refused
        int caretAfter;
        // Whether the user gets the beep together with a reason.
        bool told;
    } cases[] = {
        {"12,5", 4, u'.', false, 0, 4, true},      // caret at the end of 12,5
        {"12,5", 1, u',', false, 0, 1, true},      // caret in front of it
        {"12,5", 2, u',', false, 0, 3, false},     // caret just before it: moves past
        {"125", 2, u'.', false, u',', 2, false},   // the first separator is taken
        {"3,5*2", 5, u',', true, u',', 5, false},  // a formula's second number
        {"3,5*2,4", 7, u',', true, 0, 7, true},    // that number has one already
        {"3,5*2,4", 2, u',', true, 0, 2, true},    // so has the first
    };
    for (const auto& c : cases) {
        InputMaskRules::Feld f{tag, U(c.text), c.caret};
        // With formel set, only the number around the caret is searched for a separator. In
        // "3,5*2" with the caret at 5 that is "2", so a comma is taken; in "3,5*2,4" at 7 it is
        // "2,4", so it is refused.
        f.formel = c.formel;
        const auto r = InputMaskRules::TasteGedrueckt(f, c.key);
        // The text stays as it was in all rows, even when the key is taken: the result names the
        // key, and inserting it is left to the box.
        EXPECT_EQ(r.text, U(c.text)) << c.text << " " << c.caret;
        EXPECT_EQ(r.key, c.taken) << c.text << " " << c.caret;
        // The caret moves only when the key is typed just before the separator, from 2 to 3 in
        // "12,5". An accepted key leaves it in place, since the insertion has not happened yet.
        EXPECT_EQ(r.caret, c.caretAfter) << c.text << " " << c.caret;
        EXPECT_EQ(r.beep, c.told) << c.text << " " << c.caret;
        // Beep and reason belong together; passing over the separator is no error and gives
        // neither.
        EXPECT_EQ(r.hinweis.isEmpty(), !c.told) << c.text << " " << c.caret;
    }
    // with "." as separator a typed comma becomes a point
    zk::numberSettings().gDezimalTrenner = U(".");
    EXPECT_EQ(InputMaskRules::TasteGedrueckt({tag, U("7"), 1}, u',').key, u'.');
}

// A quantity takes a formula's operators and brackets; any other number
// field refuses them.
TEST_F(InputMask, AFormulaFieldTakesOperatorsAndBrackets) {
    for (char16_t k : {u'*', u'/', u'(', u')'}) {
        // A new Feld per key, asked twice with formel as the only difference, so a change in the
        // answer comes from that flag.
        InputMaskRules::Feld f{U("#,0.00;;\\ \\"), U("3,5"), 3};
        EXPECT_EQ(InputMaskRules::TasteGedrueckt(f, k).key, 0);
        f.formel = true;
        EXPECT_EQ(InputMaskRules::TasteGedrueckt(f, k).key, k);
    }
    EXPECT_TRUE(InputMaskRules::IstFormel(U("3,5*2,40")));
    // A minus between two numbers makes a formula; a leading one, as in "-12,5", is a sign.
    // Thousands dots do not count as operators.
    EXPECT_TRUE(InputMaskRules::IstFormel(U("10-2")));
    EXPECT_FALSE(InputMaskRules::IstFormel(U("-12,5")));
    EXPECT_FALSE(InputMaskRules::IstFormel(U("1.234,5")));
}

// The box holds "X" for yes and is otherwise blank. A blank toggles it, j and x set it, n clears
// it, and other keys are refused.
TEST_F(InputMask, YesNoField) {
    const struct {
        const char* text;
        char16_t key;
        // What is left in the box before the key is inserted. "X" and a blank give an emptied text
        // plus the key ' ', so the old X is replaced and not added to.
        const char* newText;
        // 0 stands both for a refused key and for n, which has done its work by emptying the text.
        char16_t taken;
    } cases[] = {{"", u' ', "", u'X'}, {" ", u' ', " ", u'X'}, {"X", u' ', "", u' '},
                 {"", u'j', "", u'X'}, {"", u'J', "", u'X'},   {"", u'x', "", u'X'},
                 {"X", u'n', "", 0},   {"X", u'N', "", 0},     {"", u'a', "", 0}};
    for (const auto& c : cases) {
        // The caret stands at the end of the text.
        const auto r = InputMaskRules::TasteGedrueckt({U("J"), U(c.text), int(U(c.text).size())}, c.key);
        EXPECT_EQ(r.text, U(c.newText)) << c.text << char(c.key);
        EXPECT_EQ(r.key, c.taken) << c.text << char(c.key);
    }
}

TEST_F(InputMask, PasteIsCleanedAndCheckedByTheTagsFirstCharacter) {
    // Line breaks vanish inside the text as well as at its ends, so a number copied over two lines
    // becomes one: "12345".
    EXPECT_EQ(InputMaskRules::EinfuegeText(U("  12\r\n345 \n")), U("12345"));
    // Pasting has rules of its own. Tag Z takes a typed blank but refuses "12 3" as a paste, and
    // "x#" refuses "12" because its first character, not the "#", decides. A custom set fixes the
    // characters and not their order, so "\BA" passes for "\AB".
    const struct {
        const char* tag;
        const char* text;
        bool ok;
    } cases[] = {
        {"#,##0.00", "12345", true}, {"#,##0.00", "abc", false}, {"T", "12:30", false}, {"T", "TT", true},
        {"D", "01.02.2023", true},   {"Z", "12 3", false},       {"J", "x", true},      {"J", "x ", false},
        {"\\AB", "\\BA", true},      {"\\AB", "C", false},       {"M", "ABC-1", true},  {"M", "Ä", false},
        {"", "Ä b", true},           {"x#", "12", false}};
    for (const auto& c : cases)
        EXPECT_EQ(InputMaskRules::EinfuegenErlaubt(U(c.tag), U(c.text)), c.ok) << c.tag;
}

TEST_F(InputMask, EnteringDropsThousandsSeparatorsAndTrailingBlanks) {
    // The thousands dots are taken out so that the number can be edited as plain digits; leaving
    // the box puts them back.
    EXPECT_EQ(InputMaskRules::FeldBetreten(U("#,##0.00"), U("1.234.567,50 "), false), U("1234567,50"));
    // In free text a dot is content and stays; only the trailing blanks go.
    EXPECT_EQ(InputMaskRules::FeldBetreten(U("a"), U("Wand.  "), false), U("Wand."));
    // With the third argument true the text comes back untouched, trailing blank included.
    EXPECT_EQ(InputMaskRules::FeldBetreten(U("D"), U("01.02.2023 "), true), U("01.02.2023 "));
}

TEST_F(InputMask, NumberFieldIsFormattedOnLeaving) {
    // Blanks and dots are ignored when the number is read, so "1.234" is 1234 and not a fraction.
    // Rounding follows the format: ",125" shows as ",13", and "12,7" under "0" as "13". Unreadable
    // input such as "1,2,3" empties the box. In a format with three sections the last one is for
    // zero, here a blank. "#,0.###" keeps its separator without decimals, hence "3,".
    const struct {
        const char* tag;
        const char* text;
        const char* result;
    } cases[] = {{"#,##0.00", "1234,5", "1.234,50"},
                 {"#,##0.00", " 1 234 567,125 ", "1.234.567,13"},
                 {"#,##0.00", "-12", "-12,00"},
                 {"#,##0.00", "1.234", "1.234,00"},
                 {"#,##0.00", "abc", ""},
                 {"#,##0.00", "1,2,3", ""},
                 {"#,##0.00", "", ""},
                 {"0", "12,7", "13"},
                 {"#,0.00;;\\ \\", "0", " "},
                 {"#,0.###", "2,5", "2,5"},
                 {"#,0.###", "3", "3,"},
                 {"000", "7", "007"}};
    for (const auto& c : cases)
        EXPECT_EQ(InputMaskRules::FeldVerlassen(U(c.tag), U(c.text), U(c.text)).text, U(c.result)) << c.text;
}

TEST_F(InputMask, TimeFieldIsFormattedOnLeaving) {
    const struct {
        const char* tag;
        const char* text;
        // The characters entered without the pattern's colon and placeholders: "24:__" on screen
        // is "24" here.
        const char* typed;
        const char* result;
    } cases[] = {
        {"T", "24:00", "2400", "24:00"}, {"t", "24:__", "24", "24:00"},  {"T", "09:30", "0930", "09:30"},
        {"T", "9:5", "95", ""},          {"T", "25:00", "2500", ""},     {"T", "12:61", "1261", ""},
        {"T", "__:__", "", "__:__"},     {"T", "0930", "0930", "09:30"}, {"T", "7", "7", "07:00"}};
    // 24:00 is a valid time, while 25:00 and 12:61 empty the box. Hours alone get full minutes,
    // "7" becoming "07:00", and an untouched pattern stays as it is.
    for (const auto& c : cases)
        EXPECT_EQ(InputMaskRules::FeldVerlassen(U(c.tag), U(c.text), U(c.typed)).text, U(c.result)) << c.text;
}

// A date box takes its dots as typed, and a date typed without them gets
// them on leaving; in a box with an input pattern the pattern places them.
TEST_F(InputMask, DateIsTakenWithAndWithoutDots) {
    EXPECT_EQ(InputMaskRules::TasteGedrueckt({U("D"), U("15"), 2}, u'.').key, u'.');
    EXPECT_EQ(InputMaskRules::TasteGedrueckt({U("d"), U("15"), 2}, u'.').key, u'.');
    // The fifth member marks a box with an input pattern. Its dots are already in place, so the
    // key is not inserted a second time.
    EXPECT_EQ(InputMaskRules::TasteGedrueckt({U("D"), U("15.__.____"), 2, false, true}, u'.').key, 0);
    // Text and typed characters are the same here, as such a box shows no placeholders.
    const struct {
        const char* typed;
        const char* result;
        bool invalid;
    } cases[] = {{"15.12.2026", "15.12.2026", false},   {"15122026", "15.12.2026", false},
                 {"151226", "15.12.2026", false},       {"1.2.2026", "01.02.2026", false},
                 {"15.12.26", "15.12.2026", false},     {"1.2.75", "01.02.1975", false},
                 {"15.12.2026  ", "15.12.2026", false}, {"31022026", "01.03.2026", true},
                 {"1512", "01.03.2026", true},          {"15.12", "01.03.2026", true}};
    for (const auto& c : cases) {
        // A refused date gives back the date the box held when it was entered.
        const auto r = InputMaskRules::FeldVerlassen(U("D"), U(c.typed), U(c.typed), U("01.03.2026"));
        EXPECT_EQ(r.text, U(c.result)) << c.typed;
        // 31022026 is split into a day that does not exist, and "1512" lacks a year. Both are
        // flagged and not guessed at.
        EXPECT_EQ(r.datumUngueltig, c.invalid) << c.typed;
    }
}

// Two-digit years: 00-49 give 20xx, 50-99 give 19xx; only dates that exist
// from 1900 to 2099 pass.
TEST_F(InputMask, DateFieldIsCompletedAndCheckedOnLeaving) {
    // The rows sit on the limits: 49 gives 2049 and 50 gives 1950, 31.12.1899 is refused and
    // 01.01.1900 passes. 29.02.2023 fails because 2023 is no leap year.
    const struct {
        const char* text;
        const char* typed;
        const char* result;
        bool invalid;
    } cases[] = {{"01.02.23__", "010223", "01.02.2023", false},
                 {"01.02.2023", "01022023", "01.02.2023", false},
                 {"01.02.75__", "010275", "01.02.1975", false},
                 {"01.02.49__", "010249", "01.02.2049", false},
                 {"01.02.50__", "010250", "01.02.1950", false},
                 {"31.13.2023", "31132023", "", true},
                 {"31.02.2023", "31022023", "", true},
                 {"29.02.2023", "29022023", "", true},
                 {"31.12.1899", "31121899", "", true},
                 {"01.01.2100", "01012100", "", true},
                 {"01.01.1900", "01011900", "01.01.1900", false},
                 {"31.12.2099", "31122099", "31.12.2099", false},
                 {"__.__.____", "", "__.__.____", false}};
    for (const auto& c : cases) {
        const auto r = InputMaskRules::FeldVerlassen(U("D"), U(c.text), U(c.typed));
        // No earlier date is passed here, so a refused one leaves the box empty. The untouched
        // pattern is kept and is not an error, so a date box can be left without a date.
        EXPECT_EQ(r.text, U(c.result)) << c.text;
        EXPECT_EQ(r.datumUngueltig, c.invalid) << c.text;
        // The focus goes back to the box exactly when its date was refused.
        EXPECT_EQ(r.fokusZurueck, c.invalid) << c.text;
    }
}

// A literal of the pattern typed into its box closes the run of places at
// the caret: "1." of a date gives "01." and the caret after the dot.
TEST_F(InputMask, APatternsLiteralEndsTheRunTypedSoFar) {
    // "%" stands for one place to fill, and the other characters are the pattern's literals.
    const QString datum = U("%%.%%.%%%%");
    const struct {
        const char* text;
        int caret;
        char16_t literal;
        const char* result;  // nullptr: the key is no literal ending the run
        int caretDanach;
    } cases[] = {
        {"1 .  .    ", 1, u'.', "01.  .    ", 3}, {"01.2 .    ", 4, u'.', "01.02.    ", 6},
        {"15.  .    ", 3, u'.', "15.  .    ", 3},  // a run not yet typed: passed over
        {"15.12.2   ", 7, u'.', nullptr, 0},       // the year's run ends no literal
        {"1 .  .    ", 1, u':', nullptr, 0},       // not this pattern's literal
    };
    for (const auto& c : cases) {
        // The last argument is the character that marks an empty place in the text. With "1 "
        // before the dot, the run of two places is padded to "01" and the caret goes from 1 to 3,
        // behind the dot.
        const auto r = InputMaskRules::MusterLiteral(datum, U(c.text), c.caret, QChar(c.literal), u' ');
        // Asserted and not just expected, since the result is read below. An empty result tells
        // the caller that the key is no closing literal and is to be handled as any other key.
        ASSERT_EQ(r.has_value(), c.result != nullptr) << c.text;
        if (!r) continue;
        EXPECT_EQ(r->text, U(c.result)) << c.text;
        EXPECT_EQ(r->caret, c.caretDanach) << c.text;
    }
    // The same rule with a colon and with "_" as the empty place.
    const auto zeit = InputMaskRules::MusterLiteral(U("%%:%%"), U("9_:__"), 1, u':', u'_');
    ASSERT_TRUE(zeit);
    EXPECT_EQ(zeit->text, U("09:__"));
}

// A number field takes no more decimals than its display format shows, as
// the format would round them away when the field is left.
TEST_F(InputMask, ANumberFieldTakesTheDecimalsItsFormatShows) {
    const struct {
        const char* tag;
        // Decimals the format can show, optional ones included: "#,0.0#" counts 2.
        int stellen;
        const char* text;
        const char* grund;  // nullptr: taken
    } cases[] = {
        {"#,0.00;;\\ \\", 2, "1234,56", nullptr},
        {"#,0.00;;\\ \\", 2, "1234,567", "Das Feld nimmt höchstens 2 Nachkommastellen."},
        {"#,0.000", 3, "12,375", nullptr},
        {"#,0;;\\ \\", 0, "12,", "Das Feld nimmt nur ganze Zahlen."},
        {"0", 0, "12", nullptr},
        {"#,0.0#;-#,0.0#", 2, "-1,25", nullptr},
        {"\\0123456789,", 0, "1,234", nullptr},  // a custom set is no number field
    };
    for (const auto& c : cases) {
        // Whole-number formats and custom sets both give 0, so this count alone cannot refuse a
        // separator. NachkommaGrund must also see that "\0123456789," is no number field, or
        // "1,234" would be turned away.
        EXPECT_EQ(InputMaskRules::Nachkommastellen(U(c.tag)), c.stellen) << c.tag;
        const std::optional<QString> grund = InputMaskRules::NachkommaGrund(U(c.tag), U(c.text));
        // No reason means the text is taken; it is compared as an empty string.
        EXPECT_EQ(grund.value_or(QString()), c.grund ? U(c.grund) : QString()) << c.tag << " " << c.text;
    }
}

}  // namespace InputMaskRulesTest
