// Reading and writing through a channel: by record number ("Get #ch, n, buf",
// "Put #ch, n, buf") and by byte position, file size, truncation, reservation
// and flushing.
//
// Every call is made under a lock: the data lock the process holds through
// this channel when it covers the bytes, else a short lock of its own on just
// those bytes (a read lock for reads, a write lock for writes and size
// changes). Offsets are byte offsets from 0, computed in 64 bits. A read past
// the end of the file fills the rest of the buffer with 0 bytes, as a record
// read beyond the last record does. A failed write leaves the bytes it was to
// overwrite as they were and the file at its old size where the system lets it.
#pragma once

#include <QByteArray>

#include "base/storage/StorageFailure.h"

namespace zk::storage {

// Reads `buffer.size()` bytes (the channel's record length when `buffer` is
// empty) at the start of record `recNo` of the channel's record length.
// `bytesRead`, when given, receives how many bytes came from the file.
IoStatus GetRecord(qint16 channel, qint32 recNo, QByteArray& buffer, qint64* bytesRead = nullptr);
// Writes `buffer` (at most the channel's record length) at the start of record `recNo`.
IoStatus PutRecord(qint16 channel, qint32 recNo, const QByteArray& buffer);

// Reads `buffer.size()` bytes at `offset`.
IoStatus GetBytes(qint16 channel, qint64 offset, QByteArray& buffer, qint64* bytesRead = nullptr);
// Writes `buffer` at `offset`.
IoStatus PutBytes(qint16 channel, qint64 offset, const QByteArray& buffer);

// The file's size in bytes.
IoStatus ChannelFileSize(qint16 channel, qint64& size);
// Cuts or extends the file to `size` bytes.
IoStatus TruncateChannel(qint16 channel, qint64 size);
// Reserves [offset, offset+length) on disk (posix_fallocate); extends the file
// when the range ends beyond it. On failure the file keeps its old size.
IoStatus ReserveChannel(qint16 channel, qint64 offset, qint64 length);
// fdatasync of the channel's file.
IoStatus FlushChannel(qint16 channel);
// True when the channel's file lies on a network file system (NFS, SMB):
// there write errors may surface only at a flush, so structural operations
// flush before their header write.
bool IsNetworkFile(qint16 channel);
// Flushes when IsNetworkFile (a no-op success otherwise).
IoStatus FlushBeforeCommit(qint16 channel);

}  // namespace zk::storage
