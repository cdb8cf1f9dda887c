// How reads and record writes see a move that a killed copy left unfinished
// (MoveJournal.h), until the next writer finishes it under the structure lock.
//
// A copy moves records only under the structure lock. So while the process
// holds any other data lock on a file (a read lock, a record lock, the short
// lock of one read or write) nobody is moving its records, and a move marker
// in the header belongs to a copy killed inside a journaled write: that
// write's range can be cut at a 4096-byte boundary, one record missing and
// one mixed from two. Under such a lock reads therefore show the file as the
// finish will leave it: the journal's bytes in place of the range, and 0
// bytes from the journal on (a read beyond the records as after the journal
// was cut off). A reader never needs to write for this, so a read-only
// channel, a file it may not write and a desk that only looks all see whole
// records.
//
// The state is learnt once per lock: the header (and, with the marker, the
// journal's header and the file's size) read through the mapping when reads
// are mapped, the marker through the header page (HeaderPage.h) on a channel
// that can write, else by one pread (past the file I/O layer of FileIo.h, whose
// failures and counts are those of an operation's own reads and writes). While a move is pending no read is
// served from the mapping (MapForReading gives nothing), so every read goes through GetBytes, which lays the
// journal over what it read. A record written by number under such a lock into the range goes to the
// journal's copy first, then to its place, so the finish keeps it. A write that reaches the journal itself
// (from journalStart on) would destroy it: PutBytes gets the move finished under the structure lock first
// when the process holds no data lock, and refuses the write under one (ChannelIo.h).
//
// Under the structure lock nothing is laid over: the holder finishes a pending
// move before it looks at the records (an insertion, a deletion, a making of
// room, a sort, a chain write, a header rewrite, an open for writing).
#pragma once

#include <optional>

#include <QByteArray>
#include <QByteArrayView>

#include "base/storage/MoveJournal.h"
#include "base/storage/StorageFailure.h"

namespace zk::storage {

class MappedFile;

// The move pending in the channel's file under the data lock the process
// holds through it now, when that is not a structure lock; `mapped` is the
// file's mapping under that lock, when reads are mapped. `move` is empty when
// none is pending (or under a structure lock, or without a lock).
IoStatus PendingMoveUnderLock(qint16 channel, const MappedFile* mapped, std::optional<PendingMove>& move);

// Whether the header of the channel's file carries the move marker, by a
// look past the file I/O layer (as above); false for a file shorter than the
// header. For a structural change, which finishes the move when it does.
IoStatus LookForMoveMarker(qint16 channel, bool& marked);

// Lays the pending move over `buffer`, just read at `offset` from the file
// with `got` bytes from the file (which becomes the count as the finish
// leaves the file).
IoStatus ReadThroughPendingMove(qint16 channel, const PendingMove& move, qint64 offset, QByteArray& buffer,
                                qint64& got);

// Before a write of `bytes` at `offset` under a lock that is not a structure
// lock: writes the part that falls into the pending move's range into the
// journal's copy. `journalBefore` receives what that part of the journal held
// (to put back with UndoJournalCopy when the write itself fails).
IoStatus WriteIntoPendingMove(qint16 channel, const PendingMove& move, qint64 offset, QByteArrayView bytes,
                              QByteArray& journalBefore);
void UndoJournalCopy(qint16 channel, const PendingMove& move, qint64 offset, const QByteArray& journalBefore);

}  // namespace zk::storage
