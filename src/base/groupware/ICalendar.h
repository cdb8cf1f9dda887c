// The iCalendar writer (RFC 5545) of the calendar items this program hands
// to the desktop's calendar program: an appointment (VEVENT), a task
// (VTODO) and a note (VJOURNAL), with an alarm (VALARM) where a reminder is
// set. Times are written in UTC ("20261231T083000Z"), all-day dates as DATE
// values; texts go through the content lines' escapes (ContentLines.h).
#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

#include "base/groupware/ContentLines.h"

namespace zk::groupware {

// "20261231T083000Z": the time converted to UTC; empty for an invalid time.
QString UtcText(const QDateTime& t);
// "20261231".
QString DateText(const QDate& d);
// The time of a DATE-TIME value ("...Z", a local time, or a DATE); invalid
// when the text is none of them.
QDateTime ParseDateTime(const QString& value);

// A new item of `kind` ("VEVENT", "VTODO", "VJOURNAL") with its UID and
// DTSTAMP (now, in UTC).
Component NewItem(const QString& kind, const QString& uid);
// Sets a DATE-TIME property in UTC.
void SetUtc(Component& c, const QString& name, const QDateTime& t);
// Sets a DATE property ("DTSTART;VALUE=DATE:20261231").
void SetDate(Component& c, const QString& name, const QDate& d);
// An alarm shown `minutes` before the start ("TRIGGER:-PT15M").
Component AlarmBefore(int minutes, const QString& description);
// An alarm shown at a time ("TRIGGER;VALUE=DATE-TIME:...Z").
Component AlarmAt(const QDateTime& t, const QString& description);

// The item inside a VCALENDAR of version 2.0 with our PRODID.
QByteArray WriteCalendar(const Component& item);

}  // namespace zk::groupware
