#include "base/storage/KeyedSearch.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>

#include "base/storage/ChannelIo.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/DbKopfsatz.h"
#include "base/storage/KeyKinds.h"
#include "base/storage/MappedReads.h"

namespace zk::storage {

namespace KeyedSearchDetail {

constexpr int kStackKeyBytes = 64;  // keys up to this long are searched in the mapping in place

// Where a search stands: the records lo..hi are still in question.
struct Probe {
    qint64 lo = 0;
    qint64 hi = 0;
    qint64 mid = 0;
    int greater = 0;  // the search key against the key at mid
    bool found = false;
};

// The search in the file's mapping (MappedReads.h): each visit compares the
// key where it stands; key bytes beyond the end of the file count as 0, as a
// read gives them. Runs guarded, so it creates no object with a destructor.
struct InMapping {
    const char* data;
    qint64 size;
    qint16 length;
    int keyOffset;
    int keyLength;
    const QByteArray* key;
    Probe probe;

    static void Run(void* context) {
        InMapping& m = *static_cast<InMapping*>(context);
        Probe& p = m.probe;
        char padded[kStackKeyBytes];
        while (p.hi >= p.lo) {
            p.mid = (p.lo + p.hi) / 2;
            const qint64 at = RecordOffset(qint32(p.mid), m.length) + m.keyOffset;
            QByteArrayView stored(m.data + at, m.keyLength);
            if (at + m.keyLength > m.size) {
                const qint64 n = std::clamp<qint64>(m.size - at, 0, m.keyLength);
                if (n > 0) std::memcpy(padded, m.data + at, static_cast<size_t>(n));
                std::memset(padded + n, 0, static_cast<size_t>(m.keyLength - n));
                stored = QByteArrayView(padded, m.keyLength);
            }
            p.greater = CompareKeys(*m.key, stored);
            if (p.greater == 0) {
                p.found = true;
                return;
            }
            if (p.greater > 0)
                p.lo = p.mid + 1;
            else
                p.hi = p.mid - 1;
        }
    }
};

// The search by reads of the channel (pread, or the mapping for long keys):
// probes record by record until the records in question fit in
// `windowBytes`, which it then reads in one go.
IoStatus ByReads(qint16 channel, const std::optional<MappedFile>& mapped, qint16 length,
                 const KeyRange& range, const QByteArray& key, qint64 windowBytes, Probe& p) {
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
    QByteArray stored(range.keyLength, '\0');
    while (p.hi >= p.lo) {
        p.mid = (p.lo + p.hi) / 2;
        if (windowFirst < 0 && (p.hi - p.lo + 1) * length <= windowBytes) {
            window = QByteArray(static_cast<qsizetype>((p.hi - p.lo) * length + range.keyLength),
                                Qt::Uninitialized);
            windowFirst = p.lo;
            if (IoStatus s = read(RecordOffset(qint32(p.lo), length) + range.keyOffset, window); !s) return s;
        }
        QByteArrayView at;
        if (windowFirst >= 0) {
            at = QByteArrayView(window).sliced(static_cast<qsizetype>((p.mid - windowFirst) * length),
                                               range.keyLength);
        } else {
            if (IoStatus s = read(RecordOffset(qint32(p.mid), length) + range.keyOffset, stored); !s)
                return s;
            at = stored;
        }
        p.greater = CompareKeys(key, at);
        if (p.greater == 0) {
            p.found = true;
            return {};
        }
        if (p.greater > 0)
            p.lo = p.mid + 1;
        else
            p.hi = p.mid - 1;
    }
    return {};
}

}  // namespace KeyedSearchDetail

// Positions are computed in 64 bits: a damaged header may claim the highest
// record number, and the position after it has no 32-bit number. An
// insertion there is refused as damaged.
IoStatus BinarySearch(qint16 channel, const KeyRange& range, const QByteArray& key, qint32 last,
                      bool forInsertion, SeekOutcome& outcome) {
    namespace D = KeyedSearchDetail;
    outcome = {};
    D::Probe p;
    p.lo = range.firstSearched;
    p.hi = last;
    p.mid = p.lo;
    if (p.hi < p.lo) {
        outcome.recNo = range.firstSearched;
        return {};
    }
    const qint16 length = ChannelTable::current().recordLength(channel);
    if (length < range.keyOffset + range.keyLength) return IoStatus::failure(StoreErr::Damaged);

    // Through the file's mapping, when the lock serves it (MappedReads.h), a
    // visit costs no system call: no window then, and short keys are
    // compared where they stand.
    const std::optional<MappedFile> mapped = MapForReading(channel);
    if (mapped && range.keyLength <= D::kStackKeyBytes) {
        D::InMapping search{mapped->data(),  mapped->size(), length, range.keyOffset,
                            range.keyLength, &key,           p};
        if (IoStatus s = mapped->run(D::InMapping::Run, &search); !s) return s;
        p = search.probe;
    } else {
        // A key after the last one (an insertion at the end, a lookup before
        // it in a sorted import) is told by the last key alone: one small
        // read in place of the probes and the window.
        const qint64 windowBytes = mapped ? 0 : kSearchWindowBytes;
        if ((p.hi - p.lo + 1) * length > windowBytes) {
            QByteArray stored(range.keyLength, '\0');
            const qint64 at = RecordOffset(qint32(p.hi), length) + range.keyOffset;
            qint64 got = 0;
            if (IoStatus s = mapped ? mapped->read(at, stored.data(), stored.size(), got)
                                    : GetBytes(channel, at, stored);
                !s)
                return s;
            p.mid = p.hi;
            p.greater = CompareKeys(key, stored);
            if (p.greater == 0) p.found = true;
            if (p.greater >= 0)
                p.lo = p.hi + 1;  // the search is over
            else
                --p.hi;
        }
        if (IoStatus s = D::ByReads(channel, mapped, length, range, key, windowBytes, p); !s) return s;
    }
    if (p.found) {
        outcome.recNo = qint32(p.mid);
        outcome.found = true;
        return {};
    }
    qint64 recNo = p.greater > 0 ? p.mid + 1 : p.mid;
    if (recNo < p.lo) recNo = p.lo;
    if (recNo > last && !forInsertion) recNo = last;
    if (recNo > std::numeric_limits<qint32>::max()) return IoStatus::failure(StoreErr::Damaged);
    outcome.recNo = qint32(recNo);
    return {};
}

}  // namespace zk::storage
