// The date picker's logic: start date, answers, layout and placement.
#include <gtest/gtest.h>

#include "testsupport/Fixture.h"
#include "ui/core/DatumSucheLogik.h"

namespace DatumSucheLogikTest {

// Fixture shared by both tests. Each case builds a fresh DatumSucheLogik, so no date or placement
// carries over from one row to the next.
class DateSearch : public zk::test::Fixture {};

TEST_F(DateSearch, StartDateAndAnswers) {
    const QDate today(2026, 12, 16);
    const struct {
        const char* start;
        QDate shown;
        const char* cancelled;
    } cases[] = {
        {"14.03.2024", QDate(2024, 3, 14), "14.03.2024"},
        {"", today, ""},
        {"01.01.1980", today, ""},  // day 0 reads as no date
        {"kein Datum", today, ""},
    };
    // Each row runs the same order: set Datum, laden(), ask for the date to show, cancel.
    for (const auto& c : cases) {
        DatumSucheLogik d;
        d.Datum = QString::fromUtf8(c.start);
        d.laden();
        EXPECT_EQ(d.startAnzeige(today), c.shown) << c.start;
        // Cancelling gives the start text back only where it was read as a date. "kein Datum" and
        // 01.01.1980 both end as an empty string, not as the text passed in.
        d.abbrechen();
        EXPECT_EQ(d.Datum, QString::fromUtf8(c.cancelled)) << c.start;
    }
    DatumSucheLogik d;
    // Taken over without laden() before it; day and month are padded to two digits.
    d.uebernehmen(QDate(2025, 6, 5));
    EXPECT_EQ(d.Datum, QStringLiteral("05.06.2025"));
}

TEST_F(DateSearch, PlacementByCornerKeptInsideTheMainWindow) {
    const QSize form(2730, 3000);
    const QSize main(15000, 10000);
    const QPoint centred(6000, 3500);
    // Distance kept from the main window's edge when the form has to be pushed back inside. At the
    // right edge 14000 + 2730 exceeds 15000, so x becomes 15000 - 2730 - 285 = 11985.
    const int c = 285;
    const struct {
        int pos, x, y;
        QPoint want;
    } cases[] = {
        {1, 4000, 2000, {4000, 2000}},
        {2, 4000, 2000, {4000 - 2730, 2000}},
        {3, 4000, 5000, {4000, 2000}},
        {4, 4000, 5000, {4000 - 2730, 2000}},
        {4, 2000, 1500, {c, c}},                     // above and left of the main window
        {1, 14000, 2000, {15000 - 2730 - c, 2000}},  // beyond the right edge
        {1, 4000, 9000, {4000, 10000 - 3000 - c}},   // beyond the bottom edge
        {0, 4000, 2000, centred},                    // no placement
        {7, 4000, 2000, centred},
        {1, -1, 2000, centred},  // no point
    };
    for (const auto& k : cases) {
        DatumSucheLogik d;
        d.WindowPos = k.pos;
        d.WindowKoordX = k.x;
        d.WindowKoordY = k.y;
        EXPECT_EQ(d.platzieren(form, centred, main, c), k.want) << k.pos << " " << k.x << "," << k.y;
    }
}

}  // namespace DatumSucheLogikTest
