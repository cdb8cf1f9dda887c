// The structural changes of a keyed record file: appending a record,
// inserting one by moving the following records up, deleting one by moving
// them down.
//
// Each routine runs under the structure lock that the caller holds on the
// channel and does every read and write through that channel. The records
// move in chunks of whole records, at most kMoveChunkBytes at a time:
//   insert at p into N records: reserve record N+1, copy record N to N+1,
//     header N+1, move p..N-1 up from the end, write the new record at p,
//     cut off the journal;
//   delete p of N: move p+1..N down from p, header N-1, cut the file;
//   append: the record at N+1, then the header.
// Every write over records in use that does not lie within one 4096-byte page
// of the file (a chunk of the move, the new record) goes through the journal
// of MoveJournal.h: its bytes (for a chunk the short journal of
// ShiftJournal.h) beyond the records first, the move marker in the header,
// the write, the marker cleared.
//
// What a kill (SIGKILL, a crash of the program) at any moment leaves: the
// system keeps every write made so far and cuts a write only at a 4096-byte
// boundary of the file. A kill inside a journaled write leaves the marker set,
// that write's range (up to 1 MiB) cut on disk with one record missing and
// one mixed, and the journal beyond the records; the next copy that opens the
// file for writing, inserts, deletes or makes room in it, sorts it, writes a
// chain into it or rewrites its header finishes the write from the journal
// under the structure lock, clears the marker and cuts the journal off. Until
// then every copy reads the records as the finish will leave them, whether
// its channel was open before the kill or not, read-only or not, and a record
// it writes by number into the range is also written into the journal's copy,
// so the finish keeps it (PendingMoveReads.h). Once finished (and
// after a kill anywhere else at once): every record that was in the file is
// there with its bytes, in order; at most one record stands twice in a row,
// counted by the header (the record the move had reached, or an insertion's
// last record), which the next writer removes after a keyed insertion or a
// deletion (InsertionTwin.h) and which stays after a making of room;
// an insertion's new record is there whole or not
// at all, a deletion's record is gone or there whole. Beyond the records the
// header counts, the file can keep the journal (the kill fell between
// clearing the marker and cutting the journal off) or a deleted last record;
// the next deletion cuts it off, and so does the next insertion that writes a
// journal.
//
// What a power loss or a crash of the system leaves: on local disks nothing
// is flushed per change, so the writes of the last seconds before the loss
// (the system writes its cache back within about half a minute) reach the
// disk in part and in any order, page by page. Records moved then can be
// missing, doubled or mixed at a 4096-byte boundary, the header's count can
// disagree with the records (a count beyond the end of the file is refused as
// damaged), and a journal can have reached the disk only in part, in which
// case the next writer finishes the move with the bytes that did. Only a
// backup brings such a file back. On network file systems a change flushes
// before its header write, so a header there never counts records the server
// does not have.
//
// A failed step goes to the storage error handler; retry repeats it. Any other
// answer undoes what the routine changed, so the file is as it was before, and
// the routine returns false.
#pragma once

#include <QByteArray>
#include <QString>

namespace zk::storage {

// Bytes moved by one write (its read takes one record more: the one the
// write replaces at the chunk's far end).
inline constexpr qint64 kMoveChunkBytes = qint64(1) << 20;

// The whole records of one chunk (at least one).
qint32 RecordsPerChunk(qint32 recordLength);

// The file the routines work on: the locked channel, its record length, its
// path for the error dialog, and its size as read under the structure lock
// (-1 when the caller did not read it; the routines then ask the system).
// With the size known, the routines tell every write of the change what it
// replaces (KnownBytes of ChannelIo.h): they have just read those bytes
// under the same lock, so the writes need not read them again.
struct LockedFile {
    qint16 channel = 0;
    qint32 recordLength = 0;
    QString path;
    qint64 size = -1;
    // The header carries the insertion marker (MoveJournal.h) and keeps it
    // through the change: the removal of a twin an insertion left.
    bool insertionPending = false;
};

// `last` is always the header's last record number as read under the lock.

// Writes `record` (cut or filled with 0 bytes to the record length) as record
// last + 1 and raises the header's last record number.
bool AppendRecord(const LockedFile& file, qint32 last, const QByteArray& record);

// Moves records pos..last up by one and raises the header's last record
// number; then writes `record` at pos, or, without one, leaves record pos
// holding its old contents. Needs first data record <= pos <= last. With a
// record (a keyed insertion) the header carries the insertion marker from
// before the header is raised to the end, so that the next writer removes
// the twin a kill in between leaves (InsertionTwin.h).
bool InsertRecord(const LockedFile& file, qint32 last, qint32 pos, const QByteArray* record);

// Moves records pos+1..last down by one, lowers the header's last record
// number and cuts the file to last - 1 records. Needs 1 < pos <= last. The
// header carries the insertion marker from before the first chunk to the
// cut, so that the next writer removes the twin a kill in between leaves.
bool DeleteRecord(const LockedFile& file, qint32 last, qint32 pos);

// Cuts a file longer than `last` records to `last` records.
bool CutToRecords(const LockedFile& file, qint32 last);

// Raises the header's last record number to `newLast` (> last), first
// extending the file with 0 bytes to that many records.
bool RaiseLastRecord(const LockedFile& file, qint32 last, qint32 newLast);

}  // namespace zk::storage
