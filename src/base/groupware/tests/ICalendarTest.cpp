// The iCalendar writer: times in UTC, all-day dates, alarms.
#include <gtest/gtest.h>

#include <QTimeZone>

#include "base/groupware/ICalendar.h"

namespace G = zk::groupware;

TEST(ICalendar, WritesAnItemInsideACalendarInUtc) {
    G::Component e = G::NewItem(QStringLiteral("VEVENT"), QStringLiteral("u-1"));
    e.setText(QStringLiteral("SUMMARY"), QStringLiteral("Anbot: 0020 - Dach; Süd, Teil 2"));
    const QDateTime start(QDate(2026, 7, 1), QTime(10, 0), QTimeZone(QByteArrayLiteral("Europe/Vienna")));
    G::SetUtc(e, QStringLiteral("DTSTART"), start);
    e.children.append(G::AlarmBefore(15, QStringLiteral("Erinnerung")));
    const QByteArray ics = G::WriteCalendar(e);
    EXPECT_TRUE(ics.startsWith("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:"));
    EXPECT_TRUE(ics.contains("DTSTART:20260701T080000Z\r\n")) << "summer time in Vienna is UTC+2";
    EXPECT_TRUE(ics.contains("SUMMARY:Anbot: 0020 - Dach\\; Süd\\, Teil 2\r\n"));
    EXPECT_TRUE(ics.contains("BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-PT15M\r\n"));
    EXPECT_TRUE(ics.endsWith("END:VEVENT\r\nEND:VCALENDAR\r\n"));
    const G::ReadResult r = G::Parse(ics, QStringLiteral("VCALENDAR"));
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r.component.children.size(), 1);
    EXPECT_EQ(G::ParseDateTime(r.component.children[0].find(QStringLiteral("DTSTART"))->value), start);
}

TEST(ICalendar, DatesAndAlarmsAtATime) {
    G::Component e{QStringLiteral("VEVENT"), {}, {}};
    G::SetDate(e, QStringLiteral("DTSTART"), QDate(2099, 12, 31));
    G::SetDate(e, QStringLiteral("DTEND"), QDate(2099, 12, 31).addDays(1));
    const QByteArray b = G::Serialize(e);
    EXPECT_TRUE(b.contains("DTSTART;VALUE=DATE:20991231\r\nDTEND;VALUE=DATE:21000101\r\n"));
    const QDateTime at(QDate(2027, 1, 15), QTime(12, 0), QTimeZone::utc());
    EXPECT_TRUE(G::Serialize(G::AlarmAt(at, QString())).contains("TRIGGER;VALUE=DATE-TIME:20270115T120000Z"));
    EXPECT_TRUE(G::Serialize(G::AlarmBefore(0, QString())).contains("TRIGGER:-PT0M"));
    EXPECT_EQ(G::ParseDateTime(QStringLiteral("20991231")).date(), QDate(2099, 12, 31));
    EXPECT_FALSE(G::ParseDateTime(QStringLiteral("gestern")).isValid());
    EXPECT_EQ(G::UtcText(QDateTime()), QString());
}
