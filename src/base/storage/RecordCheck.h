// Keeping a record number valid that was held across user interaction.
//
// Another program may insert or delete records while a window shows a record:
// the number it holds can then point to another record. Before the window
// writes it back, the key at the held number is read under that record's
// lock and, when it differs, the key is searched again.
//
// ChangeCheckedRecord is the one way a document owner class writes a record
// (an address, a document header) by a held record number:
//   1. lock the record at the held number (a write lock on its bytes);
//   2. read it and compare its key with the key the caller holds;
//   3. the same key: hand the record to the caller's change function, still
//      under the lock, and write it back when the function says so;
//   4. another key: release the lock, seek the key again (the caller's seek
//      or a pass over the data records) and start over at the number found;
//      no record holds the key any more: nothing is written.
// The change function sees the record as it stands in the file, so a field
// another copy set meanwhile (an edit lock) is seen and kept. It must not do
// storage I/O itself: data locks never nest, and such a call would fail.
#pragma once

#include <functional>

#include <QByteArray>

namespace BIBModul01 {

// Checks that record `recNo` of `channel` holds `key` at byte offset `keyPos`
// (from 0) for `keyLen` bytes (`key` is padded with blanks or cut to keyLen).
// When it does not, searches the data records for the key and sets `recNo` to
// the record found. Returns false (and `recNo` 0) when the key is not found or
// the file cannot be read.
bool DB_SatzNrPruefen(qint16 channel, qint32& recNo, const QByteArray& key, int keyPos, int keyLen);

// Writes `record` at `recNo` by ChangeCheckedRecord (the record replaces the
// bytes it covers); `recNo` follows the key. Returns false when the key is not
// found or the write failed.
bool DB_SatzSchreibenGeprueft(qint16 channel, qint32& recNo, const QByteArray& key, int keyPos, int keyLen,
                              const QByteArray& record);

}  // namespace BIBModul01

namespace zk::storage {

// The key a caller holds for a record: `key` (padded with blanks or cut to
// `length`) at byte offset `offset` of the record.
struct HeldKey {
    QByteArray key;
    int offset = 0;
    int length = 0;
};

// What became of a checked change.
enum class CheckedChange {
    Written,   // the record holding the key was changed and written
    Declined,  // the change function left the record as it was: nothing written
    Gone,      // no record holds the key (any more): nothing written, recNo 0
    Failed,    // a lock, read, search or write failed, or the record kept moving
};

// Changes `record` (the channel's record length, as in the file) in place;
// true to have it written, false to leave the file as it is. Runs under the
// record's write lock.
using RecordChange = std::function<bool(QByteArray& record)>;

// Finds the record that holds the key now (outside any data lock); 0 when none does.
using KeySeek = std::function<qint32()>;

// Changes the record of `key` that `recNo` held, following the steps above;
// `recNo` ends at the record the key was found in (0 when gone). Without
// `seek` the key is searched by a pass over the data records under one read
// lock, which finds it in sorted and unsorted files alike. A record that keeps
// moving is followed five times, then the change fails.
[[nodiscard]] CheckedChange ChangeCheckedRecord(qint16 channel, qint32& recNo, const HeldKey& key,
                                                const RecordChange& change, const KeySeek& seek = {});

// What became of a checked read.
enum class CheckedRead {
    Found,   // `record` is the record holding the key
    Gone,    // no record holds the key (any more): recNo 0
    Failed,  // the lock, a read or the search failed
};

// Reads the record of `key` that `recNo` held into `record`: the record at
// `recNo` when it holds the key, else the one a pass over the data records
// finds; `recNo` ends there (0 when gone). Check, search and read run under
// one read lock over the data records, so another program inserting or
// deleting records meanwhile cannot move the record between them (it waits
// for the lock), however often it does.
[[nodiscard]] CheckedRead ReadCheckedRecord(qint16 channel, qint32& recNo, const HeldKey& key,
                                            QByteArray& record);

}  // namespace zk::storage
