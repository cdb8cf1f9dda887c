/*
 * Builds calendar items, alarms and their time values as components and wraps a finished item into
 * a VCALENDAR. Items start with NewItem, gain dates through SetUtc or SetDate and alarms as
 * children, and end in WriteCalendar, which hands everything to Serialize. ParseDateTime is the
 * way back from text to time.
 */
#include "base/groupware/ICalendar.h"

#include <QTimeZone>

namespace zk::groupware {

QString UtcText(const QDateTime& t) {
    if (!t.isValid()) return {};
    return t.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
}

QString DateText(const QDate& d) { return d.toString(QStringLiteral("yyyyMMdd")); }

QDateTime ParseDateTime(const QString& value) {
    const QString v = value.trimmed();
    if (v.size() == 8) {
        const QDate d = QDate::fromString(v, QStringLiteral("yyyyMMdd"));
        return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
    }
    if (v.endsWith(QLatin1Char('Z'))) {
        // The digits are first read without a zone, then labelled UTC without shifting the clock,
        // and only then converted: "20261231T083000Z" becomes 09:30 where local time is an hour
        // ahead.
        QDateTime t = QDateTime::fromString(v.left(v.size() - 1), QStringLiteral("yyyyMMdd'T'HHmmss"));
        if (!t.isValid()) return {};
        t.setTimeZone(QTimeZone::utc());
        return t.toLocalTime();
    }
    return QDateTime::fromString(v, QStringLiteral("yyyyMMdd'T'HHmmss"));
}

Component NewItem(const QString& kind, const QString& uid) {
    Component c{kind, {}, {}};
    c.setText(QStringLiteral("UID"), uid);
    SetUtc(c, QStringLiteral("DTSTAMP"), QDateTime::currentDateTimeUtc());
    return c;
}

void SetUtc(Component& c, const QString& name, const QDateTime& t) {
    c.set(Property{QString(), name, {}, UtcText(t)});
}

void SetDate(Component& c, const QString& name, const QDate& d) {
    c.set(Property{QString(), name, {QStringLiteral("VALUE=DATE")}, DateText(d)});
}

Component AlarmBefore(int minutes, const QString& description) {
    Component a{QStringLiteral("VALARM"), {}, {}};
    a.setText(QStringLiteral("ACTION"), QStringLiteral("DISPLAY"));
    // Negative minutes count as 0, because "-PT-5M" would be no valid duration.
    a.set(Property{QString(), QStringLiteral("TRIGGER"), {}, QStringLiteral("-PT%1M").arg(qMax(0, minutes))});
    a.setText(QStringLiteral("DESCRIPTION"), description);
    return a;
}

Component AlarmAt(const QDateTime& t, const QString& description) {
    Component a{QStringLiteral("VALARM"), {}, {}};
    a.setText(QStringLiteral("ACTION"), QStringLiteral("DISPLAY"));
    // Without this parameter a reader would expect a duration, the default type of TRIGGER.
    a.set(Property{QString(), QStringLiteral("TRIGGER"), {QStringLiteral("VALUE=DATE-TIME")}, UtcText(t)});
    a.setText(QStringLiteral("DESCRIPTION"), description);
    return a;
}

QByteArray WriteCalendar(const Component& item) {
    Component cal{QStringLiteral("VCALENDAR"), {}, {item}};
    cal.setText(QStringLiteral("VERSION"), QStringLiteral("2.0"));
    cal.set(Property{QString(), QStringLiteral("PRODID"), {}, QStringLiteral("-//Zk4//Kalender//DE")});
    return Serialize(cal);
}

}  // namespace zk::groupware
