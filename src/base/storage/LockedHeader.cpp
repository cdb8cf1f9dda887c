/*
 * Reads a channel's header and file size, completes what an interrupted move or insertion left,
 * and hands out the last record number once it fits the file. Both values are read again after
 * each repair, which may change them.
 */
#include "base/storage/LockedHeader.h"

#include "base/core/AppHelper.h"
#include "base/core/TextCatalogue.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/DbKopfsatz.h"
#include "base/storage/HeaderIo.h"
#include "base/storage/InsertionTwin.h"
#include "base/storage/MoveJournal.h"
#include "base/storage/StepWithRetry.h"

namespace zk::storage {

namespace LockedHeaderDetail {
const QString kButtons = QStringLiteral("1101");
}  // namespace LockedHeaderDetail

bool LockedLastRecord(qint16 channel, const QString& path, qint32 first, qint16 length, qint32& last,
                      qint64& fileSize) {
    namespace D = LockedHeaderDetail;
    BIBModul01::DB_Kopfsatz header;
    qint64 size = 0;
    // Retried as a pair, so that a retry never joins a new size to an old header.
    const auto readBoth = [&] {
        IoStatus s = ReadHeader(channel, header);
        return s ? ChannelFileSize(channel, size) : s;
    };
    if (!StepWithRetry::Run(readBoth, path, D::kButtons)) return false;
    if (HasMoveMarker(header) &&
        (!StepWithRetry::Run([&] { return FinishInterruptedMove(channel, path, header, length); }, path,
                             D::kButtons) ||
         !StepWithRetry::Run(readBoth, path, D::kButtons)))
        return false;
    const auto refuse = [&] {
        StepWithRetry::ReportInternal(0, zk::AppHelper::FillPlaceholders(zk::Txt(91530), {path}),
                                      D::kButtons);
        return false;
    };
    // An empty file passes the first test: with `first` = 5, a last record of 4 is accepted, 3
    // refused. The second wants the last record whole within the file.
    const auto fits = [&] {
        return header.lastRecord >= first - 1 && size >= RecordOffset(header.lastRecord, length) + length;
    };
    if (!fits()) return refuse();
    // Comes after the bounds check, so the removal starts from a last record inside the file.
    if (HasInsertionMarker(header)) {
        qint32 count = header.lastRecord;
        if (!RemoveInsertionTwin(LockedFile{channel, length, path, size}, first, count) ||
            !StepWithRetry::Run(readBoth, path, D::kButtons))
            return false;
        if (!fits()) return refuse();
    }
    // Set only on success; a false return leaves the caller's values untouched.
    last = header.lastRecord;
    fileSize = size;
    return true;
}

}  // namespace zk::storage
