#include "base/storage/KeyedSearch.h"

#include <limits>

#include "base/storage/ChannelIo.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/DbKopfsatz.h"
#include "base/storage/KeyKinds.h"

namespace zk::storage {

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

    // The records windowFirst..hi once they are read in one go: from the
    // first key byte of the first to the last key byte of the last. Every
    // later probe lies among them, since the range only shrinks.
    QByteArray window;
    qint64 windowFirst = -1;
    QByteArray stored(range.keyLength, '\0');
    qint64 mid = lo;
    int greater = 0;  // the search key against the key at mid
    while (hi >= lo) {
        mid = (lo + hi) / 2;
        if (windowFirst < 0 && (hi - lo + 1) * length <= kSearchWindowBytes) {
            window =
                QByteArray(static_cast<qsizetype>((hi - lo) * length + range.keyLength), Qt::Uninitialized);
            windowFirst = lo;
            if (IoStatus s = GetBytes(channel, RecordOffset(qint32(lo), length) + range.keyOffset, window);
                !s)
                return s;
        }
        QByteArrayView at;
        if (windowFirst >= 0) {
            at = QByteArrayView(window).sliced(static_cast<qsizetype>((mid - windowFirst) * length),
                                               range.keyLength);
        } else {
            if (IoStatus s = GetBytes(channel, RecordOffset(qint32(mid), length) + range.keyOffset, stored);
                !s)
                return s;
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
