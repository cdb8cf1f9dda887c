// Reads served from a mapping of the channel's file, under the read lock the
// process holds through the channel: a lookup then makes three system calls
// (the lock, one lseek for the size, the unlock; a look at the waiting line
// at most once a millisecond, DataLocks.h) instead of one pread per probe.
//
// Protocol:
//   - the mapping is read-only and shared (MAP_SHARED), kept per channel
//     (ReadMapping.h) from its first use to the channel's close, made through
//     FileIo::mapForReading and read through FileIo::readMapped, so that a
//     test layer can refuse it or watch its reads;
//   - it is read only while the process holds a read data lock through the
//     channel that covers the bytes (ReadLock, or the short lock of one read,
//     ChannelIo.h): then no copy of this program changes the bytes or the
//     size of the file, and the page cache the mapping shares with every
//     write makes the last write of another desk visible. Under a write lock
//     only the bytes a record write replaces are copied from it
//     (CopyReplacedBytes): nobody else writes them meanwhile, and they lie
//     within the records the header counts;
//   - under each lock the first mapped read learns the file's size with one
//     lseek to the end (the store never reads or writes at the descriptor's
//     offset, only by position); bytes at or beyond that size are never
//     touched and read as 0, as a pread beyond the end does. When the file has
//     grown beyond the mapping it is mapped anew, with an eighth of its size
//     (at least 1 MiB) to spare;
//   - a read error of a mapped page raises SIGBUS instead of EIO. Every read
//     of the mapping runs guarded (BusGuard.h): such a read fails with EIO,
//     the way a failed pread does (the error handler is asked; retry reads
//     again). The mapping is not given up for it: the next read asks the disk
//     again, as a pread would;
//   - while the header carries the marker of a move a killed copy left
//     unfinished, no read is served from the mapping: they go through
//     GetBytes, which shows the move finished (PendingMoveReads.h);
//   - files on network file systems (IsNetworkFile: a mapping there is not
//     kept coherent with other hosts' writes the way reads are), a file I/O
//     layer that makes no mapping, a failed mmap and a channel opened
//     without mapped reads (ChannelOpen::mappedReads) use pread as before.
//
// A search that found its record copies the record under its lock
// (KeepFoundRecord), and the record read that follows at once (GetRecord of
// that record, with no other lock taken by the process in between and within
// kFoundFreshMs on the injected clock) is served from the copy: it then shows the record as the
// search saw it, which is what reading it under the search's lock would have
// shown.
#pragma once

#include <optional>

#include <QByteArray>

#include "base/storage/StorageFailure.h"

namespace zk::storage {

// How long a record a search found stays the answer to the read that follows.
inline constexpr qint64 kFoundFreshMs = 10;

// The channel's file through its mapping, under the read lock held now.
class MappedFile {
public:
    MappedFile(int fd, const char* base, qint64 size) : fd_(fd), base_(base), size_(size) {}
    qint64 size() const { return size_; }
    // Reads `length` bytes at `offset` into `dest`, 0 beyond the end of the
    // file; `got` receives how many came from the file. EIO on a read error.
    IoStatus read(qint64 offset, char* dest, qint64 length, qint64& got) const;
    // Runs `reads(context)`, which reads only bytes below size() from data()
    // and creates no object with a destructor, guarded: EIO on a read error.
    IoStatus run(void (*reads)(void*), void* context) const;
    const char* data() const { return base_; }

private:
    int fd_;
    const char* base_;
    qint64 size_;
};

// The mapping of the channel's file, covering its whole size, when reads are
// served from it now (a read lock held through the channel, a local file, a
// mapping made); nothing when the caller reads with pread.
std::optional<MappedFile> MapForReading(qint16 channel);

// Copies the `length` bytes at `offset` that a write under the write lock
// the process holds over them (a record lock, the short lock of one write;
// not the structure lock) replaces, from the channel's mapping, mapped or
// mapped anew for it: the copy that undoes the write when it fails. For
// bytes the caller knows to lie within the file (the records its header
// counts, which no structural change alters under that lock). False when
// the mapping does not serve (as for MapForReading) or the copy failed: the
// caller then reads them by pread.
bool CopyReplacedBytes(qint16 channel, qint64 offset, char* into, qint64 length);

// Keeps a copy of record `recNo` (of the channel's record length), read
// through the mapping under the read lock held now; nothing without it.
void KeepFoundRecord(qint16 channel, qint32 recNo);

// Serves a read of record `recNo` into `buffer` (empty: the record length)
// from the copy a search kept, when it is still the answer (see above); the
// copy is used up. False when the caller reads the file.
bool TakeFoundRecord(qint16 channel, qint32 recNo, QByteArray& buffer, qint64* bytesRead);

}  // namespace zk::storage
