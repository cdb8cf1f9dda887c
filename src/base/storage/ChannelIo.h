// Reading and writing through a channel: by record number ("Get #ch, n, buf",
// "Put #ch, n, buf") and by byte position, file size, truncation, reservation
// and flushing.
//
// Every call is made under a lock: the data lock the process holds through
// this channel when it covers the bytes, else a short lock of its own on just
// those bytes (a read lock for reads, a write lock for writes and size
// changes). Under a read lock reads come from the file's mapping where it
// can serve them (MappedReads.h), else from pread. Under any lock but a
// structure lock, a move that a killed copy left unfinished is read as its
// finish will leave the file, and a write into its range also goes to the
// journal's copy (PendingMoveReads.h). A write that reaches the journal (from
// the end of the counted records on) gets the move finished first: with no
// data lock held it takes the structure lock for the finish, then writes
// under its own lock again; under a data lock the caller holds (data locks
// never nest) it is refused (StoreErr::NestedLock, traced) and writes
// nothing, so the journal stays for the next writer. Offsets are byte offsets
// from 0, computed in 64 bits. A read past
// the end of the file fills the rest of the buffer with 0 bytes, as a record
// read beyond the last record does. A failed write leaves the bytes it was to
// overwrite as they were and the file at its old size where the system lets it.
#pragma once

#include <optional>

#include <QByteArray>
#include <QByteArrayView>

#include "base/storage/StorageFailure.h"

namespace zk::storage {

// Reads `buffer.size()` bytes (the channel's record length when `buffer` is
// empty) at the start of record `recNo` of the channel's record length.
// `bytesRead`, when given, receives how many bytes came from the file. The
// read that follows a search that found this record may be served from what
// the search saw (MappedReads.h).
IoStatus GetRecord(qint16 channel, qint32 recNo, QByteArray& buffer, qint64* bytesRead = nullptr);
// Writes `buffer` (at most the channel's record length) at the start of record `recNo`.
IoStatus PutRecord(qint16 channel, qint32 recNo, const QByteArray& buffer);

// What a structural operation knows about the file under the write lock it
// holds through the channel, so that a write need not ask the system again:
// the file's size, and the bytes the write replaces (those of
// [offset, min(offset + n, fileSize)) as they stand now), which it puts back
// when it fails. The knowledge is used only while the process holds a write
// lock through the channel that covers the written bytes, and `replaced` only
// when its length is the one `fileSize` implies; else the write finds out
// itself, as without it.
// A write over scratch space (the journal beyond the records, MoveJournal.h)
// sets `scratch`: what it replaces is of no worth, so it is neither read nor
// put back; a failed write still leaves the file at its old size.
struct KnownBytes {
    qint64 fileSize = -1;  // -1: not known
    std::optional<QByteArrayView> replaced;
    bool scratch = false;
};

// Reads `buffer.size()` bytes at `offset`.
IoStatus GetBytes(qint16 channel, qint64 offset, QByteArray& buffer, qint64* bytesRead = nullptr);
// Writes `buffer` at `offset`.
IoStatus PutBytes(qint16 channel, qint64 offset, QByteArrayView buffer, const KnownBytes& known = {});

// The file's size in bytes.
IoStatus ChannelFileSize(qint16 channel, qint64& size);
// Cuts or extends the file to `size` bytes.
IoStatus TruncateChannel(qint16 channel, qint64 size);
// Reserves [offset, offset+length) on disk (posix_fallocate); extends the file
// when the range ends beyond it. On failure the file keeps its old size.
// `knownSize` is the file's size as the caller's held write lock knows it
// (KnownBytes), -1 when not known.
IoStatus ReserveChannel(qint16 channel, qint64 offset, qint64 length, qint64 knownSize = -1);
// fdatasync of the channel's file.
IoStatus FlushChannel(qint16 channel);
// True when the channel's file lies on a network file system (NFS, SMB):
// there write errors may surface only at a flush, so structural operations
// flush before their header write. Asked of the system once per channel (the
// file system of an open descriptor never changes); the channel table keeps
// the answer.
bool IsNetworkFile(qint16 channel);
// Flushes when IsNetworkFile (a no-op success otherwise).
IoStatus FlushBeforeCommit(qint16 channel);

}  // namespace zk::storage
