// The first page of a channel's file, mapped shared for reading and writing:
// what a record write by number reads of the header and writes into it goes
// through this mapping instead of a system call each.
//
// A record write by number looks at the move marker under its lock
// (PendingMoveReads.h) and, for a record across a page boundary, reads the
// header and sets and clears the marker around its write
// (RecordWriteJournal.h). Through a shared mapping these are loads and
// stores in the page cache that every pread and pwrite of every process on
// the machine goes through, so another copy sees the marker as if it had
// been written by pwrite, and after the journal's pwrite that came before
// it. The marker's 4 aligned bytes go in one store, which a kill cannot cut
// (FileIo::writeMapped).
//
// Protocol:
//   - made at the first use on a channel that can write, kept until the
//     channel is closed (ReadMapping.h), through FileIo::mapForWriting, and
//     read and written through FileIo::readMapped and writeMapped, so that a
//     test layer can refuse it or watch it;
//   - used for the header's 64 bytes only, under a data lock the process
//     holds through the channel; under the structure lock only for the
//     stores of 4 aligned bytes of a structural change (its reserve bytes
//     and count, WriteHeaderWord in HeaderIo.h), which reads its header as
//     before;
//   - a file on a network file system (a mapping there is not kept coherent
//     with other hosts' writes), a read-only channel, a layer that makes no
//     mapping and a failed mmap give none: the caller uses pread and pwrite;
//   - an access that raises SIGBUS (a file cut to 0 bytes, a read error)
//     fails with EIO; the caller then uses pread and pwrite, which report
//     what the system says.
// Bytes beyond the end of a file shorter than the header read as 0, as
// pread gives none there; a store there is lost (the header check of the
// caller refuses such a file before it writes).
#pragma once

#include <optional>

#include <QByteArrayView>

#include "base/storage/StorageFailure.h"

namespace zk::storage {

class HeaderPage {
public:
    // The header page of the channel's file, mapped at its first use;
    // nothing when it cannot be (see above).
    static std::optional<HeaderPage> Of(qint16 channel);

    // Copies `length` bytes at `offset` (within the header) into `into`.
    IoStatus read(qint64 offset, char* into, qint64 length) const;
    // Writes `bytes` at `offset` (within the header).
    IoStatus write(qint64 offset, QByteArrayView bytes) const;

private:
    HeaderPage(int fd, char* base) : fd_(fd), base_(base) {}

    int fd_;
    char* base_;
};

}  // namespace zk::storage
