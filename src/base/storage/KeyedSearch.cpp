#include "base/storage/KeyedSearch.h"

#include "base/storage/ChannelIo.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/DbKopfsatz.h"
#include "base/storage/KeyKinds.h"

namespace zk::storage {

IoStatus BinarySearch(qint16 channel, const KeyRange& range, const QByteArray& key, qint32 last,
                      bool forInsertion, SeekOutcome& outcome) {
    outcome = {};
    qint32 lo = range.firstSearched;
    qint32 hi = last;
    if (hi < lo) {
        outcome.recNo = lo;
        return {};
    }
    const qint16 length = ChannelTable::current().recordLength(channel);
    if (length < range.keyOffset + range.keyLength) return IoStatus::failure(StoreErr::Damaged);

    QByteArray stored(range.keyLength, '\0');
    qint32 mid = lo;
    int greater = 0;  // the search key against the key at mid
    while (hi >= lo) {
        mid = static_cast<qint32>((static_cast<qint64>(lo) + hi) / 2);
        if (IoStatus s = GetBytes(channel, RecordOffset(mid, length) + range.keyOffset, stored); !s) return s;
        greater = CompareKeys(key, stored);
        if (greater == 0) {
            outcome.recNo = mid;
            outcome.found = true;
            return {};
        }
        if (greater > 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    qint32 recNo = greater > 0 ? mid + 1 : mid;
    if (recNo < lo) recNo = lo;
    if (recNo > last && !forInsertion) recNo = last;
    outcome.recNo = recNo;
    return {};
}

}  // namespace zk::storage
