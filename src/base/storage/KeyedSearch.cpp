#include "base/storage/KeyedSearch.h"

#include <limits>
#include <optional>

#include "base/storage/ChannelIo.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/DbKopfsatz.h"
#include "base/storage/KeyKinds.h"
#include "base/storage/MappedReads.h"

namespace zk::storage {

namespace KeyedSearchDetail {
constexpr int kStackKeyBytes = 64;  // keys up to this long are read to the stack
}  // namespace KeyedSearchDetail

// Positions are computed in 64 bits: a damaged header may claim the highest
// record number, and the position after it has no 32-bit number. An
// insertion there is refused as damaged.
IoStatus BinarySearch(qint16 channel, const KeyRange& range, const QByteArray& key, qint32 last,
                      bool forInsertion, SeekOutcome& outcome) {
    outcome = {};
    qint64 lo = range.firstSearched;
    qint64 hi = last;
    if (hi < lo) {
        outcome.recNo = range.firstSearched;
        return {};
    }
    const qint16 length = ChannelTable::current().recordLength(channel);
    if (length < range.keyOffset + range.keyLength) return IoStatus::failure(StoreErr::Damaged);

    // Read through the file's mapping when the lock serves it (MappedReads.h):
    // a probe then costs no system call, so there is no window, and the key
    // goes to a buffer on the stack.
    const std::optional<MappedFile> mapped = MapForReading(channel);
    const qint64 windowBytes = mapped ? 0 : kSearchWindowBytes;
    char onStack[KeyedSearchDetail::kStackKeyBytes];
    const bool useStack = mapped && range.keyLength <= KeyedSearchDetail::kStackKeyBytes;
    const auto read = [&](qint64 offset, QByteArray& buffer) {
        qint64 got = 0;
        return mapped ? mapped->read(offset, buffer.data(), buffer.size(), got)
                      : GetBytes(channel, offset, buffer);
    };

    // The records windowFirst..hi once they are read in one go: from the
    // first key byte of the first to the last key byte of the last. Every
    // later probe lies among them, since the range only shrinks.
    QByteArray window;
    qint64 windowFirst = -1;
    QByteArray stored(useStack ? 0 : range.keyLength, '\0');
    qint64 mid = lo;
    int greater = 0;  // the search key against the key at mid
    while (hi >= lo) {
        mid = (lo + hi) / 2;
        const qint64 keyAt = RecordOffset(qint32(mid), length) + range.keyOffset;
        if (windowFirst < 0 && (hi - lo + 1) * length <= windowBytes) {
            window =
                QByteArray(static_cast<qsizetype>((hi - lo) * length + range.keyLength), Qt::Uninitialized);
            windowFirst = lo;
            if (IoStatus s = read(RecordOffset(qint32(lo), length) + range.keyOffset, window); !s) return s;
        }
        QByteArrayView at;
        if (windowFirst >= 0) {
            at = QByteArrayView(window).sliced(static_cast<qsizetype>((mid - windowFirst) * length),
                                               range.keyLength);
        } else if (useStack) {
            qint64 got = 0;
            if (IoStatus s = mapped->read(keyAt, onStack, range.keyLength, got); !s) return s;
            at = QByteArrayView(onStack, range.keyLength);
        } else {
            if (IoStatus s = read(keyAt, stored); !s) return s;
            at = stored;
        }
        greater = CompareKeys(key, at);
        if (greater == 0) {
            outcome.recNo = qint32(mid);
            outcome.found = true;
            return {};
        }
        if (greater > 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    qint64 recNo = greater > 0 ? mid + 1 : mid;
    if (recNo < lo) recNo = lo;
    if (recNo > last && !forInsertion) recNo = last;
    if (recNo > std::numeric_limits<qint32>::max()) return IoStatus::failure(StoreErr::Damaged);
    outcome.recNo = qint32(recNo);
    return {};
}

}  // namespace zk::storage
