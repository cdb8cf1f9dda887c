/*
 * Checks the conversion between day numbers and dd.MM.yyyy texts in both directions and at the
 * ends of the range, and also the 16-bit check, today's text and the weekday names. Day 1 is
 * 02.01.1980, so day 0 would be 01.01.1980, but it also stands for "no date". Only the test of
 * today's text needs the fixture, because it sets the program's clock.
 */
#include <limits>

#include <gtest/gtest.h>

#include "base/core/DateUtil.h"
#include "testsupport/Fixture.h"

namespace DateUtilTest {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

class DateUtilClock : public zk::test::Fixture {};

TEST(DateUtil, NumToDateShowsDaysFrom1900To2099) {
    // Ten blanks are as wide as a date; they mark a day outside the range, whereas day 0 gives an
    // empty text.
    const QString blanks(10, u' ');
    struct Case {
        int day;
        QString text;
    } const cases[] = {
        {0, QString()},
        {1, U("02.01.1980")},
        {-1, U("31.12.1979")},
        {30999, U("14.11.2064")},
        {-19999, U("31.03.1925")},
        {31000, U("15.11.2064")},   // once 10 blanks
        {-20000, U("30.03.1925")},  // once 10 blanks
        {-29219, U("01.01.1900")},
        {43829, U("31.12.2099")},
        {32767, U("17.09.2069")},
        {-29220, blanks},
        {43830, blanks},
        {std::numeric_limits<int>::min(), blanks},
        {std::numeric_limits<int>::max(), blanks},
    };
    for (const Case& c : cases) EXPECT_EQ(BIBModul01::NumToDate(c.day), c.text) << c.day;
}

TEST(DateUtil, DateToNumReportsTextsThatAreNoDateInsteadOfGivingZero) {
    struct Case {
        const char* text;
        int day;
        bool ok;
    } const cases[] = {
        {"", 0, true},
        {"          ", 0, true},  // NumToDate's blanks of an unknown date
        {"01.01.1980", 0, true},  // day 0 itself: reads back as "no date"
        {"01.01.1900", -29219, true},
        {"31.12.2099", 43829, true},
        {"04.10.2034", 20000, true},
        {"05.10.2034", 20001, true},  // once 0
        {"17.09.2069", 32767, true},
        {"31.12.1899", 0, false},
        {"01.01.2100", 0, false},
        {"32.01.2000", 0, false},
        {"Montag", 0, false},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected result, so a call that leaves the flag unwritten
        // fails the test.
        bool ok = !c.ok;
        EXPECT_EQ(BIBModul01::DateToNum(U(c.text), &ok), c.day) << c.text;
        EXPECT_EQ(ok, c.ok) << c.text;
    }
    EXPECT_EQ(BIBModul01::DateToNum(U("04.10.2034")), 20000);  // the flag is optional
}

TEST(DateUtil, EveryDayOfTheRangeRoundTrips) {
    for (int day = BIBModul01::kErsterTag; day <= BIBModul01::kLetzterTag; ++day) {
        // Day 0 shows as an empty text, not as a date; the tables above cover it.
        if (day == 0) continue;
        bool ok = false;
        ASSERT_EQ(BIBModul01::DateToNum(BIBModul01::NumToDate(day), &ok), day);
        ASSERT_TRUE(ok);
    }
}

TEST(DateUtil, SixteenBitDayFieldsEndOn17September2069) {
    // 17.09.2069 is day 32767, the largest signed 16-bit value; the next day would be 32768.
    EXPECT_TRUE(BIBModul01::TagesnummerPasstIn16Bit(BIBModul01::DateToNum(U("17.09.2069"))));
    EXPECT_FALSE(BIBModul01::TagesnummerPasstIn16Bit(BIBModul01::DateToNum(U("18.09.2069"))));
    EXPECT_TRUE(BIBModul01::TagesnummerPasstIn16Bit(BIBModul01::kErsterTag));
    EXPECT_TRUE(BIBModul01::TagesnummerPasstIn16Bit(0));
    EXPECT_FALSE(BIBModul01::TagesnummerPasstIn16Bit(BIBModul01::kLetzterTag));
}

TEST_F(DateUtilClock, HeuteTextIsTodayWithDashesByTheProgramsClock) {
    // One minute before midnight, so a time shifted forward would show as 05-03-2026.
    clock().set(QDateTime(QDate(2026, 3, 4), QTime(23, 59)));
    EXPECT_EQ(BIBModul01::HeuteText(), U("04-03-2026"));
}

TEST(DateUtil, WochentagTextNamesTheWeekday) {
    const char* const names[] = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                 "Donnerstag", "Freitag", "Samstag"};
    for (int i = 0; i < 7; ++i) {
        // 11.01.2026 is a Sunday, so i days later falls on names[i].
        const QString date = QDate(2026, 1, 11).addDays(i).toString(QStringLiteral("dd.MM.yyyy"));
        EXPECT_EQ(BIBModul01::WochentagText(date), U(names[i])) << date.toStdString();
    }
    // 1900 was no leap year, so this day does not exist.
    EXPECT_EQ(BIBModul01::WochentagText(U("29.02.1900")), QString());
    EXPECT_EQ(BIBModul01::WochentagText(QString()), QString());
}

}  // namespace DateUtilTest
