// The binary search over the sorted records of a channel.
//
// The search reads only the key bytes of the records it visits, one read per
// visit, until the records still in question fit in kSearchWindowBytes: those
// it reads in one go and finishes the search on them in memory. Where the
// lock serves reads from the file's mapping (MappedReads.h) every visit reads
// its key from the mapping and there is no window. It takes no
// lock of its own: DB_Seek runs it under a read lock, an insertion under the
// structure lock it holds for the whole operation, so the records cannot
// change between its reads.
#pragma once

#include <QByteArray>

#include "base/storage/StorageFailure.h"

namespace zk::storage {

// The most bytes of records the search reads in one go.
inline constexpr qint64 kSearchWindowBytes = qint64(64) * 1024;

// Where the keys stand and where the search starts.
struct KeyRange {
    qint32 firstSearched = 0;  // first record the search considers
    int keyOffset = 0;         // byte offset of the key in the record
    int keyLength = 0;         // bytes of the key
};

struct SeekOutcome {
    qint32 recNo = 0;
    bool found = false;
};

// Searches `key` (keyLength bytes) among the records firstSearched..last of
// the channel's record length.
// Found: the record holding the key. Not found: the first record whose key is
// greater, or last + 1 when none is; without `forInsertion` a position beyond
// `last` becomes `last`. When last < firstSearched no record is read and the
// position is firstSearched.
IoStatus BinarySearch(qint16 channel, const KeyRange& range, const QByteArray& key, qint32 last,
                      bool forInsertion, SeekOutcome& outcome);

}  // namespace zk::storage
