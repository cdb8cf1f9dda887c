// The moment of a calendar entry made from a date text and a time text.
#include <gtest/gtest.h>

#include "documents/core/TerminDatum.h"
#include "testsupport/Fixture.h"

namespace TerminDatumTestDetail {

// Pins the clock to one fixed moment before each test, so a fallback to today or to now can be
// compared exactly. Each test varies one of the two texts and holds the other at a good value,
// which shows that a bad date leaves the time alone and a bad time leaves the date alone.
class TerminDatumTest : public zk::test::Fixture {
protected:
    void SetUp() override { clock().set(jetzt); }
    const QDateTime jetzt{QDate(2026, 12, 17), QTime(14, 25, 30)};
};

TEST_F(TerminDatumTest, ARealDateKeepsItsDayWhateverItsYear) {
    const struct {
        const char* datum;
        QDate erwartet;  // invalid: today
    } faelle[] = {
        {"01.01.1980", QDate(1980, 1, 1)},   // day 0 of the record files
        {"05.10.2034", QDate(2034, 10, 5)},  // beyond the 16-bit window of day numbers
        {"31.12.2099", QDate(2099, 12, 31)},
        {"01.01.1900", QDate(1900, 1, 1)},
        {"1.2.2030", QDate(2030, 2, 1)},
        {" 17.12.2026 ", QDate(2026, 12, 17)},
        {"", QDate()},
        {"__.__.____", QDate()},
        {"31.02.2020", QDate()},
        {"abc", QDate()},
        {"17.12.26", QDate()},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datum);
        const QDateTime d = TerminDatum::Datum_Zeit(QString::fromUtf8(f.datum), QStringLiteral("10:30"));
        // A text that is no real date falls back whole: 31.02.2020 gives 17.12.2026 at 10:30, not
        // a day rolled over into March.
        EXPECT_EQ(d.date(), f.erwartet.isValid() ? f.erwartet : jetzt.date());
        EXPECT_EQ(d.time(), QTime(10, 30));
    }
}

// Midnight counts as no time given: 0:00 yields 14:25:30 here, just as an empty text or 25:00
// does.
TEST_F(TerminDatumTest, ATimeBelowOneSecondIsTheCurrentTime) {
    const struct {
        const char* zeit;
        QTime erwartet;  // invalid: now
    } faelle[] = {
        {"10:30", QTime(10, 30)},
        {"8:05:09", QTime(8, 5, 9)},
        {"23:59:59", QTime(23, 59, 59)},
        {"", QTime()},
        {"   ", QTime()},
        {"0:00", QTime()},
        {"25:00", QTime()},
        {"abc", QTime()},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeit);
        const QDateTime d = TerminDatum::Datum_Zeit(QStringLiteral("05.10.2034"), QString::fromUtf8(f.zeit));
        EXPECT_EQ(d.date(), QDate(2034, 10, 5));
        EXPECT_EQ(d.time(), f.erwartet.isValid() ? f.erwartet : jetzt.time());
    }
}

}  // namespace TerminDatumTestDetail
