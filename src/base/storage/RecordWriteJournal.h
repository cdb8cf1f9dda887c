// The journal of a record written by number: makes a write over records in
// use that crosses a 4096-byte page boundary safe against a kill inside it.
//
// A kill inside a write cuts it at a page boundary (MoveJournal.h), so a
// record that straddles one would be left new before the cut and old after
// it. Such a write, under the record lock or the short lock of the write
// (never the structure lock, whose holders journal their own writes), goes:
//   1. under a write lock on everything beyond the records the header counts
//      (which keeps every other journaled record write and every write
//      beyond the records out; the records before the write stay open to
//      others), its bytes and the journal's header to the journal, in one
//      write. The write's own short lock reaches from its first byte to the
//      end of the data range and is that lock too; under a record lock the
//      caller holds, JournalPlace takes it before the write looks for a
//      pending move;
//   2. the move marker into the header (one store through the header page,
//      HeaderPage.h, where there is one; else a pwrite);
//   3. the write itself (by the caller);
//   4. the marker cleared, then the journal cut off (the bytes that stood
//      beyond the records before put back), the lock released.
// A write whose new bytes differ from those it replaces within one page only
// needs none of this: a cut leaves every other page as it was and that page
// old or new, so the record is old or new. The caller hands over what the
// write replaces, read under its lock, and such a write goes as it is.
// A kill after step 2 leaves the marker and a whole journal, exactly as a
// move a killed copy left: every reader sees the new record (PendingMoveReads.h)
// and the next writer writes it again from the journal (FinishInterruptedMove).
// A kill before it leaves the old record, and one after the marker is cleared
// the new one. While the marker is set, the journal beyond the records is
// always this write's own: it is whole before the marker is set, and what
// stood there before comes back only after the marker is cleared. A whole
// journal found there (one a kill left before its marker) is dead, and its
// header never comes back (0 bytes in its place), so no later marker can
// come to name it. The structural changes cannot run meanwhile: the record's
// lock keeps the structure lock out, so the header's count holds for the
// whole write.
#pragma once

#include <optional>

#include <QByteArray>
#include <QByteArrayView>

#include "base/storage/HeaderPage.h"
#include "base/storage/StorageFailure.h"

namespace zk::storage {

// The longest write that goes through this journal (a record is at most 32 KiB).
inline constexpr qint64 kLongestJournaledWrite = qint64(1) << 20;

// The lock on everything beyond the records the header counts, taken for
// a write under a record lock the caller holds before it looks for a pending
// move: another copy's journaled write holds that place from before it sets
// the marker to after it cleared it, so a marker seen under the place
// belongs to a killed copy, and the write is journaled as soon as another
// copy's is done. (A write's own lock reaches to the end of the data range
// and holds the place already.)
class JournalPlace {
public:
    JournalPlace(JournalPlace&& other) noexcept;
    JournalPlace& operator=(JournalPlace&&) = delete;
    JournalPlace(const JournalPlace&) = delete;
    ~JournalPlace();  // releases the lock

    // Takes the place for a write of `bytes` at `offset` through `channel`
    // that RecordWriteJournal::Begin would journal, under a held lock that
    // does not reach beyond the records; `place` stays empty otherwise.
    static IoStatus Take(qint16 channel, qint64 offset, qint64 length, std::optional<JournalPlace>& place);
    qint64 start() const { return start_; }

private:
    JournalPlace(int fd, qint64 start) : fd_(fd), start_(start) {}

    int fd_ = -1;
    qint64 start_ = 0;
    bool locked_ = true;
};

class RecordWriteJournal {
public:
    RecordWriteJournal(RecordWriteJournal&& other) noexcept;
    RecordWriteJournal& operator=(RecordWriteJournal&&) = delete;
    RecordWriteJournal(const RecordWriteJournal&) = delete;
    ~RecordWriteJournal();  // releases the lock beyond the records

    // Steps 1 and 2 for a write of `bytes` at `offset` through `channel`,
    // under the caller's lock on those bytes, when the write needs them: it
    // crosses a page boundary, lies within the data records the header
    // counts, no move is pending and no structure lock is held. The reserve
    // bytes go back to what they held (0 bytes or an insertion's marker). `journal`
    // stays empty when it does not; on a failure nothing was changed.
    // With a `place` taken for the write, its lock serves the journal.
    // `replaced`: the bytes the write replaces, read under the caller's lock
    // (empty when not read); a write that changes them within one page only
    // needs no journal.
    static IoStatus Begin(qint16 channel, qint64 offset, QByteArrayView bytes,
                          std::optional<RecordWriteJournal>& journal, const JournalPlace* place = nullptr,
                          QByteArrayView replaced = {});

    // Step 4, after the write succeeded or failed (and was put back).
    IoStatus end();

private:
    RecordWriteJournal(int fd, qint64 journalStart, qint64 oldSize, QByteArray keptBeyond);
    void release();
    // Writes the header's reserve bytes: 0 or the errno.
    int writeReserve(const QByteArray& reserve);

    int fd_ = -1;
    qint64 journalStart_ = 0;
    qint64 oldSize_ = 0;
    QByteArray keptBeyond_;           // what stood from journalStart_ before the journal
    QByteArray resting_;              // the reserve bytes before the marker
    std::optional<HeaderPage> page_;  // the header page, when it serves (HeaderPage.h)
    qint64 grownSize_ = -1;           // the file's size once the journal stands; -1 when not known
    bool marked_ = false;
    bool locked_ = false;
};

}  // namespace zk::storage
