// The moment of a calendar entry made from a document: a date text and a
// time text taken together, as the calendar-export window sets its dates.
#pragma once

#include <QDateTime>
#include <QString>

namespace TerminDatum {

// The date of `datum` at the time of `zeit`. A text that is a real date
// "dd.mm.yyyy" keeps its date whatever its year (01.01.1980 included); only
// a text that is no date gives today. A time text that gives no time of day
// of at least one second (empty, invalid, midnight) gives the current time.
// Today and now are the program's clock's.
QDateTime Datum_Zeit(const QString& datum, const QString& zeit);

}  // namespace TerminDatum
