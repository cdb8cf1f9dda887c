/*
 * Reads the clock once and uses it to fill gaps: an unusable date text gives way to the clock's
 * date, an unusable time text to its time, each on its own.
 */
#include "documents/core/TerminDatum.h"

#include <QRegularExpression>

#include "base/core/Clock.h"
#include "base/core/QuickPak.h"

namespace TerminDatum {

namespace TerminDatumDetail {

// "dd.mm.yyyy" (one-digit day and month, "-" and "/" as well) that names a day of the calendar.
QDate Datum(const QString& text) {
    static const QRegularExpression muster(
        QStringLiteral("^\\s*(\\d{1,2})[./-](\\d{1,2})[./-](\\d{4})\\s*$"));
    const QRegularExpressionMatch m = muster.match(text);
    if (!m.hasMatch()) return {};
    // QDate is invalid for a day the calendar lacks, so "31.02.2024" fits the pattern and still
    // counts as no date.
    return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
}

}  // namespace TerminDatumDetail

QDateTime Datum_Zeit(const QString& datum, const QString& zeit) {
    const QDateTime jetzt = zk::Clock::current().now();
    QDate tag = TerminDatumDetail::Datum(datum);
    if (!tag.isValid()) tag = jetzt.date();
    const int sekunden = zk::Time2Num(zeit);
    const QTime uhrzeit = sekunden >= 1 && sekunden < 86400 ? QTime(0, 0).addSecs(sekunden) : jetzt.time();
    return QDateTime(tag, uhrzeit);
}

}  // namespace TerminDatum
