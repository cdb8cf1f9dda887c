// The two standard property sets of a compound file, the summary
// information (type 1) and the document summary information (type 2), read
// and written by property identifier through libgsf.
//
// Values come back in the order of the identifiers: texts as QString (at
// most kMaxText characters), counts as int, dates as 16-byte SYSTEMTIME
// byte arrays (local time); an identifier the set does not hold gives an
// empty QVariant. Writing takes the same forms (a date also as QDateTime)
// and keeps the set's other properties.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

namespace zk::textserver::SummaryInformation {

inline constexpr qint32 kDone = 1;
inline constexpr qint32 kNoFile = -1;          // missing, unreadable or not to be created
inline constexpr qint32 kNoCompoundFile = -2;  // not a compound file, or beyond its bounds
inline constexpr qint32 kNoPropertySet = -3;   // the file holds no such set
inline constexpr qint32 kDamagedSet = -4;      // the set cannot be read, or a bad type or value
inline constexpr qsizetype kMaxText = 1024;

qint32 ReadSummaryInformation(const QString& path, qint16 type, const QList<qint32>& ids,
                              QVariantList& values);
// Creates the compound file when it is missing.
qint32 WriteSummaryInformation(const QString& path, qint16 type, const QList<qint32>& ids,
                               const QVariantList& values);

// A SYSTEMTIME: eight little-endian 16-bit words (year, month, day of week,
// day, hour, minute, second, milliseconds).
QByteArray SystemTime(const QDateTime& at);
// The date and time of a SYSTEMTIME; invalid when it is none.
QDateTime FromSystemTime(const QByteArray& bytes);

}  // namespace zk::textserver::SummaryInformation
