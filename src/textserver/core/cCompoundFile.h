// The document properties of a template: GetFileSummaryInformation gives
// the summary values by name. Our templates are RTF: their values come from
// the RTF's \info group ("DocLastSaved", "DocCreated" as 16-byte SYSTEMTIME
// byte arrays, "DocLastSavedStringShort", "DocAuthor", "DocTitle"), and a
// template without an \info group gives no values, without a message.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariantMap>

class cCompoundFile {
public:
    // 1 when the summary of `folder` + `file` was read into `values`, else 0.
    qint16 GetFileSummaryInformation(const QString& folder, const QString& file, QVariantMap& values,
                                     bool bErrorMsg);

    // A SYSTEMTIME of `at`: eight little-endian 16-bit words (year, month,
    // day of week, day, hour, minute, second, milliseconds).
    static QByteArray SystemTime(const QDateTime& at);
    // The date of a SYSTEMTIME byte array; invalid when it is none or has a zero part.
    static QDateTime FromSystemTime(const QVariant& value);
};
