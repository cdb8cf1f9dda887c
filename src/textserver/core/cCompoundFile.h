// The document properties of compound files: the summary information and
// the document summary information read by name (GetFileSummaryInformation,
// which the template manager calls), both sets read and written by
// identifier, and the thin storage members that test, open and create
// compound files and read and write streams of their root.
//
// Our templates are RTF, not compound files: for an RTF file
// GetFileSummaryInformation answers from the RTF's \info group under the
// same names, without a message. Outside compound files are only read for
// their summaries, within the bounds of CompoundStorage.h.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <optional>

#include "textserver/core/CompoundStorage.h"

class cCompoundFile {
public:
    using Storage = std::shared_ptr<zk::textserver::CompoundStorage>;

    // Whether storage errors are shown to the user (True when created).
    bool ShowErrorMsg() const { return showErrorMsg_; }
    void ShowErrorMsg(bool on) { showErrorMsg_ = on; }

    bool IsCompoundFile(const QString& strFilePath) const;
    // The root storage; none on failure (with the storage message).
    Storage CreateCompoundFile(const QString& strFilePath, qint32 lOpenFlags);
    // None also for a file that is not a compound file (without a message).
    Storage OpenCompoundFile(const QString& strFilePath, qint32 lOpenFlags);
    // 1 when `vData` (its bytes, or its text as UTF-8) was written into the
    // new stream, else 0; no message.
    qint32 WriteStreamData(const Storage& pRootStg, const QString& strStreamName, const QVariant& vData,
                           qint32 lAccessMode);
    // True when the stream was read (its bytes into `vData`; an empty one
    // leaves it unchanged); no message.
    bool ReadStreamData(const Storage& pRootStg, const QString& strStreamName, QVariant& vData,
                        qint32 lAccessMode);

    // The set `SummaryType` (1 or 2) by identifier; the code of the reading
    // (1 read); another code shows its box when `bErrorMsg`.
    qint32 GetSummaryInformation(const QString& strFilePath, qint32 SummaryType, const QList<qint32>& lIDs,
                                 QVariantList& vValues, bool bErrorMsg);
    qint32 SetSummaryInformation(const QString& strFilePath, qint32 SummaryType, const QList<qint32>& lIDs,
                                 const QVariantList& vValues, bool bErrorMsg);
    // Both sets by name into a new set in `pProps` (empty when neither was
    // read); 1 when both were read, else 0.
    qint16 GetFileSummaryInformation(const QString& strFilePath, std::optional<QVariantMap>& pProps,
                                     bool bErrorMsg);
    // The template manager's form: `folder` + `file`, the values in `values`.
    qint16 GetFileSummaryInformation(const QString& folder, const QString& file, QVariantMap& values,
                                     bool bErrorMsg);

    // A SYSTEMTIME of `at`: eight little-endian 16-bit words (year, month,
    // day of week, day, hour, minute, second, milliseconds).
    static QByteArray SystemTime(const QDateTime& at);
    // The date of a SYSTEMTIME byte array; invalid when it is none or has a zero part.
    static QDateTime FromSystemTime(const QVariant& value);
    // The date of a SYSTEMTIME as text in the named formats ("Long Date" or
    // "Short Date", "Long Time" or "Short Time"); empty when its day, month
    // or year is 0.
    static QString SystemTimeToString(const QByteArray& systemTime, const QString& dateFormat,
                                      const QString& timeFormat);

private:
    void ShowStgError(qint32 number, const QString& procedure, const QString& filePath) const;
    // The set of an RTF file's \info group; 1, or 0 when it is no RTF file.
    static qint16 RtfSummary(const QString& path, std::optional<QVariantMap>& pProps);

    bool showErrorMsg_ = true;
};
