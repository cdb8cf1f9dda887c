/*
 * Checks the helpers for day and time numbers, text search, counting up, single bits and files.
 * Dates become days from 1 January 1980 and times become seconds from midnight, and both are also
 * turned back into text. Positions in texts start at 1, so 0 can mean "not found", whereas bits
 * are counted from 0. Most tests need only their arguments; those that set the clock or write
 * files use the fixture.
 */
#include <gtest/gtest.h>

#include "base/core/QuickPak.h"
#include "testsupport/Fixture.h"

namespace QuickPakTest {

// Decoding as UTF-8 makes "ü" one character, so the positions expected below count characters and
// not bytes.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// GoogleTest does not allow TEST and TEST_F in one suite, so the tests without the fixture use
// suite names of their own.
class QuickPak : public zk::test::Fixture {};

// Day, month and a four-digit year are needed, with the same separator twice: point, dash or
// slash. Blanks around the text and a one-digit day are accepted. The calendar is checked too:
// 29.02.2000 is day 7364, but 2100 is no leap year. Dates before 1980 are negative, so a negative
// number alone is no sign of failure; kNotADate is.
TEST(QuickPakDays, EuropeanDateTextsAndTheirDayNumbers) {
    struct Case {
        const char* text;
        int day;
    } const cases[] = {
        {"01.01.1980", 0},
        {"02.01.1980", 1},
        {"31.12.1979", -1},
        {"01.01.1900", -29219},
        {"31.12.2099", 43829},
        {"17.09.2069", 32767},
        {"04.10.2034", 20000},
        {"14.11.2064", 30999},
        {"31.03.1925", -19999},
        {"29.02.2000", 7364},
        {"04-10-2034", 20000},
        {"04/10/2034", 20000},
        {" 4.10.2034 ", 20000},
        {"", zk::kNotADate},
        {"   ", zk::kNotADate},
        {"29.02.2100", zk::kNotADate},
        {"04.13.2034", zk::kNotADate},
        {"04.10.34", zk::kNotADate},
        {"4.10", zk::kNotADate},
        {"04.10-2034", zk::kNotADate},
        {"04.10.2034.1", zk::kNotADate},
        {"04,10,2034", zk::kNotADate},
        {"Montag", zk::kNotADate},
    };
    for (const Case& c : cases) EXPECT_EQ(zk::EDate2Num(U(c.text)), c.day) << c.text;

    // Date2Num reads the month first: "10-04-2034" is 4 October, the same day that EDate2Num reads
    // from "04.10.2034".
    EXPECT_EQ(zk::Date2Num(U("10-04-2034")), 20000);  // American order
    EXPECT_EQ(zk::Date2Num(U("04-10-2034")), zk::Date2Num(QDate(2034, 4, 10)));
    EXPECT_EQ(zk::Num2Date(20000), U("10-04-2034"));
    EXPECT_EQ(zk::ENum2Date(20000), U("04.10.2034"));
    EXPECT_EQ(zk::ENum2Date(-29219), U("01.01.1900"));
    EXPECT_EQ(zk::ENum2Date(0), U("01.01.1980"));
    EXPECT_EQ(zk::ENum2Date(4000000), QString());  // beyond the year 9999
}

TEST(QuickPakDays, DayNumbersRoundTripThroughTheirTexts) {
    // A round trip shows only that both directions agree. An error common to both would pass here,
    // which is why the next test compares with QDate.
    for (int day = -29219; day <= 43829; day += 97) {
        ASSERT_EQ(zk::EDate2Num(zk::ENum2Date(day)), day) << day;
        ASSERT_EQ(zk::Date2Num(zk::Num2Date(day)), day) << day;
    }
}

// The texts are put together digit by digit: they read as QDate writes them
// over the whole range, the years before 1000 with their leading zeros.
TEST(QuickPakDays, DayTextsReadAsQDateWritesThem) {
    // The year 1 lies before 1980, so first is negative: -722814.
    const int first = int(QDate(1980, 1, 1).daysTo(QDate(1, 1, 1)));
    const int last = int(QDate(1980, 1, 1).daysTo(QDate(9999, 12, 31)));
    // The step does not reach last: it stops 47 days earlier, so the final day is checked on its
    // own below.
    for (int day = first; day <= last; day += 997) {
        const QDate date = QDate(1980, 1, 1).addDays(day);
        ASSERT_EQ(zk::ENum2Date(day), date.toString(U("dd.MM.yyyy"))) << day;
        ASSERT_EQ(zk::Num2Date(day), date.toString(U("MM-dd-yyyy"))) << day;
    }
    EXPECT_EQ(zk::ENum2Date(first), U("01.01.0001"));
    EXPECT_EQ(zk::ENum2Date(last), U("31.12.9999"));
}

TEST_F(QuickPak, TodayAndNowComeFromTheProgramsClock) {
    // Both calls without an argument read this clock, so the results do not depend on when the
    // test runs.
    clock().set(QDateTime(QDate(2034, 10, 4), QTime(8, 15, 30)));
    EXPECT_EQ(zk::Date2Num(), 20000);
    EXPECT_EQ(zk::Time2Num(), 8 * 3600 + 15 * 60 + 30);
}

// The hour may have one digit, minutes and seconds need two, and a point may replace the colon:
// "8.15" is 8 * 3600 + 15 * 60 = 29700. "24:00" is the upper end and "24:01" is already an error.
// An empty text gives 0 like midnight, so a caller who must tell them apart has to look at the
// text first.
TEST(QuickPakTimes, TimeNumbersAreSecondsSinceMidnight) {
    struct Case {
        const char* text;
        int seconds;
    } const cases[] = {
        {"00:00", 0},     {"0:00:01", 1},  {"12:30", 45000},  {"23:59:59", 86399},
        {"24:00", 86400}, {"8.15", 29700}, {" 7:05 ", 25500}, {"  ", 0},
        {"", 0},          {"24:01", -1},   {"12:60", -1},     {"12:5", -1},
        {"1230", -1},     {"ab:cd", -1},   {"12:30:5", -1},   {"12:30:00:00", -1},
        {"-1:30", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(zk::Time2Num(U(c.text)), c.seconds) << c.text;

    EXPECT_EQ(zk::Num2Time(0), U("00:00:00"));
    EXPECT_EQ(zk::Num2Time(45000), U("12:30:00"));
    EXPECT_EQ(zk::Num2Time(86399), U("23:59:59"));
    // The end of the day stays "24:00:00" and does not wrap to midnight; one second more gives an
    // empty text.
    EXPECT_EQ(zk::Num2Time(86400), U("24:00:00"));
    EXPECT_EQ(zk::Num2Time(-1), QString());
    EXPECT_EQ(zk::Num2Time(86401), QString());
    EXPECT_EQ(zk::Time2Num(zk::Num2Time(29700)), 29700);
}

TEST(QuickPakTexts, TrimCompactAndSearchForCharactersOfASet) {
    // The 0 character sits between two blanks at the end, so both kinds must come off in any
    // mixture. The blank inside stays.
    EXPECT_EQ(zk::QPTrim(U("  a b ") + QChar(0) + u' '), U("a b"));
    EXPECT_EQ(zk::QPRTrim(U("  a  ")), U("  a"));
    EXPECT_EQ(zk::QPTrim(U("   ")), QString());
    EXPECT_TRUE(zk::QPBlank(U(" ") + QChar(0) + u' '));
    EXPECT_TRUE(zk::QPBlank(QString()));
    EXPECT_FALSE(zk::QPBlank(U("  a ")));
    EXPECT_FALSE(zk::QPBlank(U("\t")));  // like QPTrim: only blanks and 0 characters
    // Unlike QPTrim this also removes the blanks inside the text.
    EXPECT_EQ(zk::Compact(U(" 1 234 ,5 ")), U("1234,5"));

    // The second text is a set: any one of its characters ends the search. From 1 the slash at 2
    // is met first, from 3 the colon at 4.
    EXPECT_EQ(zk::InstrTbl(1, U("a/b:c"), U(":/")), 2);
    EXPECT_EQ(zk::InstrTbl(3, U("a/b:c"), U(":/")), 4);
    // A start of 0 is taken as 1.
    EXPECT_EQ(zk::InstrTbl(0, U("/b"), U("/")), 1);
    EXPECT_EQ(zk::InstrTbl(1, U("abc"), U("/")), 0);
    // Searches backwards from the start: of the slashes at 1, 3 and 5 the last is found. A start
    // beyond the end begins at the end.
    EXPECT_EQ(zk::InstrTblB(10, U("/a/b/c.txt"), U("/")), 5);
    EXPECT_EQ(zk::InstrTblB(4, U("/a/b/c"), U("/")), 3);
    EXPECT_EQ(zk::InstrTblB(99, U("x/y"), U("/")), 2);
    // Backwards a start of 0 leaves nothing to search, unlike InstrTbl above.
    EXPECT_EQ(zk::InstrTblB(0, U("x/y"), U("/")), 0);
    EXPECT_EQ(zk::InstrTblB(3, U("abc"), U("/")), 0);
}

// The question mark takes exactly one character, so "M?ller" fits "Müller" but not "Mueller". Case
// is compared character by character: "ß" does not equal "SS". An empty search text is never
// found, and a start of 0 searches from 1.
TEST(QuickPakTexts, QInstr2IgnoresCaseAndLetsTheQuestionMarkStandForOneCharacter) {
    struct Case {
        int start;
        const char* source;
        const char* search;
        int at;
    } const cases[] = {
        {1, "Hallo Welt", "WELT", 7},
        {1, "Müller", "m?ller", 1},
        {1, "Mueller", "M?ller", 0},
        {1, "Maß", "MASS", 0},
        {1, "äÖ", "Äö", 1},
        {2, "abab", "ab", 3},
        {1, "abc", "", 0},
        {1, "ab", "abc", 0},
        {0, "xab", "a?", 2},
        {1, "ab", "??", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(zk::QInstr2(c.start, U(c.source), U(c.search)), c.at) << c.source;
}

// The start limits where a match begins. With blanks at 37 and 40, start 40 finds 40 and start 39
// finds 37. In "abab" the "ab" at 3 is too late for start 2, so 1 is returned. Case and question
// mark work as in QInstr2.
TEST(QuickPakTexts, QInstrBFindsTheLastOccurrenceBeginningAtOrBeforeTheStart) {
    struct Case {
        int start;
        const char* source;
        const char* search;
        int at;
    } const cases[] = {
        {40, "Kupferrohr halbhart 15 mm in Stangen zu 5 m geliefert", " ", 40},
        {39, "Kupferrohr halbhart 15 mm in Stangen zu 5 m geliefert", " ", 37},
        {10, "a b c d e f", " ", 10},
        {9, "a b c d e f", " ", 8},
        {99, "abab", "AB", 3},
        {2, "abab", "ab", 1},
        {3, "abab", "ba", 2},
        {1, "abab", "b", 0},
        {0, "abab", "a", 0},
        {5, "abc", "", 0},
        {5, "ab", "abc", 0},
        {4, "Müller", "m?l", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zk::QInstrB(c.start, U(c.source), U(c.search)), c.at) << c.source << " " << c.start;
}

// After a match the count goes on behind it, so "aaaa" holds "aa" twice and not three times. A
// lone "?" matches each character, not just a real question mark: "x?x" gives 3.
TEST(QuickPakTexts, InCountCountsMatchesWithoutOverlap) {
    struct Case {
        const char* source;
        const char* search;
        int count;
    } const cases[] = {
        {"abcabc", "ABC", 2}, {"aaaa", "aa", 2}, {"EL10  ", "EL??  ", 1}, {"EL1", "EL??", 0},
        {"", "a", 0},         {"abc", "", 0},    {"Müller", "mü", 1},     {"x?x", "?", 3},
    };
    for (const Case& c : cases) EXPECT_EQ(zk::InCount(U(c.source), U(c.search)), c.count) << c.source;
}

// One character always gives one character, so "ß" stays instead of becoming "SS". "ÿ" and "µ"
// also stay as they are.
TEST(QuickPakTexts, UpperTblUsesAOneByteTableAndKeepsTheLength) {
    EXPECT_EQ(zk::UpperTbl(U("straße")), U("STRAßE"));
    EXPECT_EQ(zk::UpperTbl(U("äöü müller")), U("ÄÖÜ MÜLLER"));
    EXPECT_EQ(zk::UpperTbl(U("éàçøšœž")), U("ÉÀÇØŠŒŽ"));
    EXPECT_EQ(zk::UpperTbl(U("ÿµ€1-")), U("ÿµ€1-"));
    // "ax" first becomes "AX", then the pair turns X into Y. A pair written with a small x would
    // not be what is met at that point.
    EXPECT_EQ(zk::UpperTbl(U("ax"), U("XY")), U("AY"));  // the pairs apply to the capitals
    EXPECT_EQ(zk::UpperTbl(U("ω")), U("ω"));             // no Windows-1252 code: unchanged
}

TEST(QuickPakTexts, ParseStringGivesEveryFieldAndReplaceCharEveryOccurrence) {
    const auto fields = [](const QString& line, const QString& delimiters) {
        QStringList out;
        // ParseString moves pos to the next field and leaves it at 0 or below after the last one.
        // The loop has no step of its own and ends only through that.
        for (int pos = 1; pos > 0;) out << zk::ParseString(pos, line, delimiters);
        return out;
    };
    // A delimiter at the end opens one more, empty field, so four delimiters give five fields.
    // Even an empty line has one field.
    EXPECT_EQ(fields(U("a|b||c|"), U("|")), QStringList({U("a"), U("b"), U(""), U("c"), U("")}));
    EXPECT_EQ(fields(U(""), U("|")), QStringList({U("")}));
    EXPECT_EQ(fields(U("a;b,c"), U(";,")), QStringList({U("a"), U("b"), U("c")}));
    // A finished position may be passed in again: it gives an empty text and stays 0.
    int pos = 0;
    EXPECT_EQ(zk::ParseString(pos, U("a|b"), U("|")), QString());
    EXPECT_EQ(pos, 0);

    QString text = U("a.b.c");
    zk::ReplaceChar(text, u'.', u'/');
    EXPECT_EQ(text, U("a/b/c"));
}

// Counting runs from the right: 9 becomes 0 and Z becomes A, each with a carry, so "A1B9" gives
// "A1C0". A carry past the front puts a 1 before digits and an A before letters. Blanks at the end
// are used up for the growth, so "999" padded to ten characters stays ten long, while ten nines
// grow to eleven. Where no run stands at the end, as in "R-", a 1 is appended; "Ä" is not part of
// a run.
TEST(QuickPakTexts, SequenceCountsTheTrailingAlphanumericRunUp) {
    struct Case {
        const char* number;
        const char* next;
    } const cases[] = {
        {"0001      ", "0002      "},
        {"0009      ", "0010      "},
        {"A9", "B0"},
        {"AZ", "BA"},
        {"Z", "AA"},
        {"z", "aa"},
        {"99", "100"},
        {"999       ", "1000      "},
        {"R-2026-099", "R-2026-100"},
        {"2026/99   ", "2026/100  "},
        {"9999999999", "10000000000"},
        {"", "1"},
        {"          ", "1         "},
        {"R-", "R-1"},
        {"Ä9", "Ä10"},
        {"A1B9", "A1C0"},
    };
    for (const Case& c : cases) EXPECT_EQ(zk::Sequence(U(c.number)), U(c.next)) << c.number;
}

TEST(QuickPakBits, BitZeroIsTheHighestBitOfTheFirstCharacter) {
    // The bytes are 1000 0000 and 0000 0001, so just bits 0 and 15 are set. Reading outside 0 to
    // 15 gives false.
    const QByteArray bits("\x80\x01", 2);
    EXPECT_TRUE(zk::GetBit(bits, 0));
    EXPECT_FALSE(zk::GetBit(bits, 7));
    EXPECT_FALSE(zk::GetBit(bits, 8));
    EXPECT_TRUE(zk::GetBit(bits, 15));
    EXPECT_FALSE(zk::GetBit(bits, 16));
    EXPECT_FALSE(zk::GetBit(bits, -1));

    for (int n = 0; n < 16; ++n) {
        QByteArray field(2, '\0');
        zk::SetBit(field, n, true);
        // Both bytes are read as one number with the first on top: bit 9 gives 0x40, which is
        // 0x8000 >> 9. The casts keep a byte such as 0x80 from turning negative where char is
        // signed.
        EXPECT_EQ((static_cast<unsigned char>(field.at(0)) << 8) | static_cast<unsigned char>(field.at(1)),
                  0x8000 >> n)
            << n;
        // Setting one bit must leave the other fifteen alone.
        for (int k = 0; k < 16; ++k) EXPECT_EQ(zk::GetBit(field, k), k == n);
        zk::SetBit(field, n, false);
        EXPECT_EQ(field, QByteArray(2, '\0'));
    }
    QByteArray one(1, '\0');
    zk::SetBit(one, 8, true);  // beyond the field: left alone
    EXPECT_EQ(one, QByteArray(1, '\0'));

    // Texts carry their Windows-1252 codes: "€" is 0x80.
    QString text(1, QChar(0));
    // Setting the highest bit of code 0 gives 0x80, and the text then holds the character for that
    // code, not U+0080.
    zk::SetBit(text, 0, true);
    EXPECT_EQ(text, U("€"));
    EXPECT_TRUE(zk::GetBit(U("€"), 0));
    // "ÿ" is 0xFF, so its lowest bit is set too; "A" is 0x41, whose highest bit is clear.
    EXPECT_TRUE(zk::GetBit(U("ÿ"), 7));
    EXPECT_FALSE(zk::GetBit(U("A"), 0));
}

TEST_F(QuickPak, ExistAndFileSizeLookAtTheFileSystem) {
    EXPECT_FALSE(zk::Exist(path("fehlt.txt")));
    EXPECT_FALSE(zk::Exist(QString()));
    // -1 marks a missing file, so 0 is left to mean an empty one.
    EXPECT_EQ(zk::FileSize(path("fehlt.txt")), -1);
    zk::test::WriteFile(path("leer.txt"), {});
    zk::test::WriteFile(path("fuenf.txt"), "12345");
    EXPECT_TRUE(zk::Exist(path("leer.txt")));
    EXPECT_EQ(zk::FileSize(path("leer.txt")), 0);
    EXPECT_EQ(zk::FileSize(path("fuenf.txt")), 5);
    // Exist accepts folders as well, but FileSize gives -1 for them. A true Exist therefore does
    // not promise a size.
    EXPECT_TRUE(zk::Exist(folder()));
    EXPECT_TRUE(zk::Exist(folder() + QStringLiteral("/.")));
    EXPECT_EQ(zk::FileSize(folder()), -1);
}

}  // namespace QuickPakTest
