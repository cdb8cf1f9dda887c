// The structural changes of a keyed record file: appending a record,
// inserting one by moving the following records up, deleting one by moving
// them down.
//
// Each routine runs under the structure lock that the caller holds on the
// channel and does every read and write through that channel. The records
// move in chunks of whole records, at most kMoveChunkBytes at a time. The
// order of the writes keeps every record on disk at every moment, with at
// most one record twice in a row, so a killed process loses nothing:
//   insert at p into N records: reserve record N+1, copy record N to N+1,
//     header N+1, move p..N-1 up from the end, write the new record at p;
//   delete p of N: move p+1..N down from p, header N-1, cut the file;
//   append: the record at N+1, then the header.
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
};

// `last` is always the header's last record number as read under the lock.

// Writes `record` (cut or filled with 0 bytes to the record length) as record
// last + 1 and raises the header's last record number.
bool AppendRecord(const LockedFile& file, qint32 last, const QByteArray& record);

// Moves records pos..last up by one and raises the header's last record
// number; then writes `record` at pos, or, without one, leaves record pos
// holding its old contents. Needs first data record <= pos <= last.
bool InsertRecord(const LockedFile& file, qint32 last, qint32 pos, const QByteArray* record);

// Moves records pos+1..last down by one, lowers the header's last record
// number and cuts the file to last - 1 records. Needs 1 < pos <= last.
bool DeleteRecord(const LockedFile& file, qint32 last, qint32 pos);

// Cuts a file longer than `last` records to `last` records.
bool CutToRecords(const LockedFile& file, qint32 last);

// Raises the header's last record number to `newLast` (> last), first
// extending the file with 0 bytes to that many records.
bool RaiseLastRecord(const LockedFile& file, qint32 last, qint32 newLast);

}  // namespace zk::storage
