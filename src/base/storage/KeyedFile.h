// Keyed record files: finding a key by binary search, inserting a record at
// its sorted place, making room for one and deleting one.
//
// Most record files keep their data records sorted by a key at the start of
// each record; the key kind (KeyKinds.h) tells where the key stands, how long
// it is and from which record the search starts. A search holds a read lock
// for its whole run; an insertion, a making of room and a deletion hold the
// structure lock of the file from re-reading the header to the last write
// (RecordMoves.h gives the order of the writes). A failure goes to the
// storage error handler; whatever it answers, a routine that did not complete
// leaves the file as it was and returns false.
#pragma once

#include <QString>

#include "base/platform/MessageRequest.h"

namespace BIBModul01 {

// Searches `key` in the channel (open by record) by key kind `kind`. `key` is
// replaced by its padded (kind 52: composed and padded) form. The search runs
// up to the last record number in the file's header, read under the lock, and
// `last` receives that number.
// Found: `found` true, `recNo` the record. Not found: `recNo` the first record
// whose key is greater, last + 1 when none is (with `forInsertion` false: last).
// Returns false, with found false and recNo 0, when the search could not run
// (unknown key kind, channel not open, a failure the user cancelled).
bool DB_Seek(QString& key, qint32& last, qint16 kind, qint16 channel, qint32& recNo, bool& found,
             bool forInsertion = false);

// Inserts a new record for `key` at its sorted place in the file at `path`:
// the key is upper-cased (umlauts ä, ü, ö folded) and padded in place, the
// following records move up by one, the kind's new record is written at the
// new place and the header's last record number is raised. Searches, moves
// and writes go through `channel` when it is open for writing, else through a
// channel of its own on `path`. `last` receives the new last record number,
// `recNo` the new record's number; `done` is true when the record was
// inserted. A key that exists already is not shown: nothing is written,
// `recNo` is the existing record's number and the result holds its message
// (KeyExistsMessage, KeyedRecordInsert.h) for the caller to show. Its
// outcome is `done`.
zk::WithMessages DB_InsertKey(const QString& path, QString& key, qint16 kind, qint16 channel, qint32& last,
                              qint32& recNo, bool& done);

// Moves the records from `recNo` to the last one of the file at `path` up by
// one record of `recordLength` bytes (which must be the file's record length)
// and raises the last record number; record `recNo` keeps its old contents.
// A number beyond the last record raises the last record number to it, the
// file extended with 0 bytes to match. Returns false on failure.
bool DB_MakeRoom(const QString& path, qint32 recNo, qint16 recordLength);

// Deletes record `recNo` of the file at `path`: the following records move
// down by one, the last record number drops by one and the file is cut to
// it. A number beyond the last record is lowered to the last record number,
// nothing moves and the file is only cut to its records. A reserved record
// (below the first data record) is never deleted. Returns false on failure.
bool DB_Delete(const QString& path, qint32& recNo);

}  // namespace BIBModul01
