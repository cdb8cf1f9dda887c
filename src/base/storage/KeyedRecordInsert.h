// Inserting a complete record into a keyed file in one structural step.
//
// DB_InsertKey (KeyedFile.h) inserts the blank record of a key kind; a caller
// that then writes its own record by number does so in a second step, with
// no lock between the two: another copy's insertion can move the new record
// meanwhile, so the write lands on another record, and a kill between them
// leaves a record holding only the key. InsertKeyedRecord takes the caller's
// whole record into the insertion instead: under the structure lock it
// re-reads the header (finishing a move a killed copy left), searches the
// key, and writes the record at its sorted place as DB_InsertKey writes its
// blank one (RecordMoves.h: the new record through the move journal where it
// crosses a page), so a kill leaves either no new record or the whole one,
// and a concurrent insertion cannot make it overwrite another record.
//
// InsertKeyedRecordChecked adds a check of the caller to that one step: it
// runs under the insertion's lock, after the header was re-read, and sees the
// file's last record as it stands then. A number that must follow the
// highest one (an invoice under the invoicing law) is checked there, so no
// other copy can insert between the check and the insertion.
#pragma once

#include <functional>
#include <optional>

#include <QByteArray>
#include <QString>

#include "base/platform/MessageRequest.h"

namespace zk::storage {

// What became of a keyed insertion.
enum class KeyedInsert {
    Inserted,   // the record stands at `recNo`
    KeyExists,  // a record holds the key already: nothing written
    Failed,     // a lock, read or write failed, the channel cannot write or the record does not fit
};

struct [[nodiscard]] KeyedInsertion {
    KeyedInsert outcome = KeyedInsert::Failed;
    qint32 recNo = 0;  // Inserted: the new record; KeyExists: the record holding the key
    qint32 last = 0;   // the header's last record number afterwards (0 when not read)
    // KeyExists: the message for the caller to show (KeyExistsMessage); none
    // from InsertKeyedRecordQuietly.
    std::optional<zk::MessageRequest> message;
};

// The message that the key `key` (its stored form, of key kind `kind`)
// exists already: text 18990 naming the key as the user typed it (kind 90:
// its 10 characters after the first), information, titled with text 780.
zk::MessageRequest KeyExistsMessage(qint16 kind, const QString& key);

// Inserts `record` (the channel's record length) for `key` into the keyed
// file open for writing in `channel`, by key kind `kind` (one that inserts,
// KeyKinds.h). `key` becomes its stored form in place, as DB_InsertKey makes
// it (upper-cased, umlauts folded, then padded; kind 52 composed), and its
// bytes replace the record's key field; every other byte of the record is
// written as given. A failure goes to the storage error handler; a step that
// did not complete leaves the file as it was. Nothing is shown: a key that
// stands already comes back with its message.
[[nodiscard]] KeyedInsertion InsertKeyedRecord(qint16 channel, qint16 kind, QString& key,
                                               const QByteArray& record);

// InsertKeyedRecord for a caller that draws another key when the one it
// tried stands already (a running number passed over): KeyExists then comes
// without a message, the caller decides what follows. One search, under the lock of
// the insertion, in place of a seek before it.
[[nodiscard]] KeyedInsertion InsertKeyedRecordQuietly(qint16 channel, qint16 kind, QString& key,
                                                      const QByteArray& record);

// What the check of a checked insertion sees under the insertion's lock.
struct InsertionState {
    qint32 first = 0;       // the file's first data record
    qint32 last = 0;        // its last record number as the header has it now
    QByteArray lastRecord;  // the bytes of record `last`; empty when the file holds no data record
};

// Decides whether `key` (its stored form) may be inserted; it must not do
// storage I/O itself (data locks never nest) and shows nothing (the caller
// says why after the insertion returned).
using InsertionCheck = std::function<bool(const InsertionState& state, const QString& key)>;

struct [[nodiscard]] CheckedKeyedInsertion {
    KeyedInsertion insertion;  // Failed with `refused`: the check said no
    bool refused = false;      // the check refused the key: nothing written, nothing shown
    InsertionState state;      // what the check saw (last record empty when it did not run)
};

// InsertKeyedRecord with `check` run under the insertion's lock before the
// key is searched: when it returns false nothing is written. An empty
// `check` lets every key through.
[[nodiscard]] CheckedKeyedInsertion InsertKeyedRecordChecked(qint16 channel, qint16 kind, QString& key,
                                                             const QByteArray& record,
                                                             const InsertionCheck& check);

}  // namespace zk::storage
