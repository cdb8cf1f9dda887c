/*
 * Looks for two neighbouring records with identical bytes, deletes the second and then clears the
 * header marker that called for the look. RemoveMarkedTwin serves callers that have not read the
 * header: it reads size and header, returns early when they do not fit and passes the range to
 * RemoveInsertionTwin, which reads the header itself and gets the place from FindTwin. Reads and
 * the marker write run through StepWithRetry; a step that fails earlier ends the run before that
 * write.
 */
#include "base/storage/InsertionTwin.h"

#include <algorithm>

#include "base/diag/Trace.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/DbKopfsatz.h"
#include "base/storage/HeaderIo.h"
#include "base/storage/MoveJournal.h"
#include "base/storage/StepWithRetry.h"

namespace zk::storage {

namespace InsertionTwinDetail {

const QString kModul = QStringLiteral("BIBModul01");
const QString kButtons = QStringLiteral("1101");

// The first record of the first exact twin among first..last, 0 when none.
bool FindTwin(const LockedFile& file, qint32 first, qint32 last, qint32& twin) {
    twin = 0;
    const qint32 length = file.recordLength;
    const qint32 perChunk = RecordsPerChunk(length);
    QByteArray chunk;
    // Each chunk starts with the last record of the one before.
    for (qint32 lo = first; lo < last && twin == 0;) {
        // With perChunk 100, first 2 and last 250 the reads cover 2..102, 102..202 and 202..250.
        // The shared record lets the pair 102/103 be compared although a chunk ends at 102.
        const qint32 hi = std::min(last, lo + perChunk);
        chunk = QByteArray(static_cast<qsizetype>(hi - lo + 1) * length, Qt::Uninitialized);
        if (!StepWithRetry::Run([&] { return GetBytes(file.channel, RecordOffset(lo, length), chunk); },
                                file.path, kButtons))
            return false;
        const QByteArrayView bytes(chunk);
        for (qint32 r = lo; r < hi; ++r) {
            const qsizetype at = static_cast<qsizetype>(r - lo) * length;
            if (bytes.sliced(at, length) == bytes.sliced(at + length, length)) {
                twin = r;
                break;
            }
        }
        lo = hi;
    }
    return true;
}

}  // namespace InsertionTwinDetail

bool RemoveInsertionTwin(const LockedFile& file, qint32 first, qint32& last, qint32* removed) {
    namespace D = InsertionTwinDetail;
    if (removed != nullptr) *removed = 0;
    BIBModul01::DB_Kopfsatz header;
    if (!StepWithRetry::Run([&] { return ReadHeader(file.channel, header); }, file.path, D::kButtons))
        return false;
    if (!HasInsertionMarker(header)) return true;
    qint32 twin = 0;
    // With fewer than two records in the range nothing is compared and twin stays 0, so only the
    // marker is cleared below.
    if (!D::FindTwin(file, first, last, twin)) return false;
    if (twin > 0) {
        LockedFile marked = file;
        marked.insertionPending = true;
        // For twins 7 and 8 in a file of 20 records, record 8 goes, last becomes 19 and removed 8.
        if (!DeleteRecord(marked, last, twin + 1)) return false;
        last -= 1;
        if (removed != nullptr) *removed = twin + 1;
        BIBModul01::Trace2(D::kModul,
                           QStringLiteral("Doppelter Satz {1} einer unterbrochenen Änderung entfernt: {2}"),
                           twin + 1, file.path, 2);
    }
    // Comes last, and also when no twin turned up: a kill during the deletion must still leave the
    // marker for the next writer.
    return StepWithRetry::Run(
        [&] { return PutBytes(file.channel, Kopfsatz::kReserveOffset, NoMoveMarker()); }, file.path,
        D::kButtons);
}

bool RemoveMarkedTwin(qint16 channel, const QString& path, qint16 recordLength, qint32& removed) {
    namespace D = InsertionTwinDetail;
    removed = 0;
    BIBModul01::DB_Kopfsatz header;
    qint64 size = 0;
    // A file shorter than the store's header has no marker.
    const auto readBoth = [&] {
        IoStatus s = ChannelFileSize(channel, size);
        return s && size >= Kopfsatz::kSize ? ReadHeader(channel, header) : s;
    };
    if (!StepWithRetry::Run(readBoth, path, D::kButtons)) return false;
    // For such a short file readBoth succeeds without filling the header, so this test has to come
    // before a header field is used.
    if (size < Kopfsatz::kSize) return true;
    const qint32 length = header.recordLength;
    if (!HasInsertionMarker(header) || length < Kopfsatz::kSize || length != recordLength) return true;
    const qint32 first = std::max<qint32>(2, header.firstRecord);
    qint32 last = header.lastRecord;
    // A count the file cannot hold is for the checks of the next insertion
    // or deletion to refuse; nothing is moved under it.
    if (last < first - 1 || size < RecordOffset(last, length) + length) return true;
    return RemoveInsertionTwin(LockedFile{channel, length, path, size}, first, last, &removed);
}

}  // namespace zk::storage
