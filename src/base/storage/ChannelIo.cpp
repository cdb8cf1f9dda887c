#include "base/storage/ChannelIo.h"

#include <sys/stat.h>
#include <sys/vfs.h>

#include <algorithm>
#include <cerrno>
#include <optional>

#include <QtEndian>

#include "base/diag/Trace.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/DataLocks.h"
#include "base/storage/DbKopfsatz.h"
#include "base/storage/FileIo.h"
#include "base/storage/HeaderPage.h"
#include "base/storage/MappedReads.h"
#include "base/storage/MoveJournal.h"
#include "base/storage/PendingMoveReads.h"
#include "base/storage/RecordWriteJournal.h"

namespace zk::storage {

namespace ChannelIoDetail {

// The lock one I/O call needs: none when the data lock the process holds
// through this channel covers the bytes; else a short lock of its own, on
// `ownLength` bytes from `offset` when given (at least `length`).
class CallLock {
public:
    CallLock(qint16 channel, qint64 offset, qint64 length, bool write, qint64 ownLength = -1) {
        const auto& held = ChannelTable::current().heldLock();
        if (held) {
            const bool covers = held->channel == channel && offset >= held->start &&
                                offset + length <= held->start + held->length && (held->write || !write);
            if (!covers) status_ = IoStatus::failure(StoreErr::NestedLock);
            underHeld_ = covers;
            return;
        }
        if (length <= 0) return;
        lock_.emplace(channel, offset, std::max(length, ownLength), write);
        if (!lock_->ok()) status_ = lock_->status();
    }
    const IoStatus& status() const { return status_; }
    // True when the data lock the process holds through the channel serves the call.
    bool underHeldLock() const { return underHeld_; }

private:
    std::optional<RangeLock> lock_;
    IoStatus status_;
    bool underHeld_ = false;
};

// Reads up to `length` bytes; `got` receives how many came before the end of the file.
int ReadFully(int fd, qint64 offset, char* data, qint64 length, qint64& got) {
    got = 0;
    while (got < length) {
        const ssize_t n = FileIo::current().pread(fd, data + got, static_cast<size_t>(length - got),
                                                  static_cast<off_t>(offset + got));
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) break;
        got += n;
    }
    return 0;
}

// One read of up to `length` bytes (again after EINTR): `got` falls short of
// `length` at the end of the file, and wherever the system stops early.
int ReadOnce(int fd, qint64 offset, char* data, qint64 length, qint64& got) {
    got = 0;
    for (;;) {
        const ssize_t n =
            FileIo::current().pread(fd, data, static_cast<size_t>(length), static_cast<off_t>(offset));
        if (n >= 0) {
            got = n;
            return 0;
        }
        if (errno != EINTR) return errno;
    }
}

int WriteFully(int fd, qint64 offset, const char* data, qint64 length) {
    qint64 done = 0;
    while (done < length) {
        const ssize_t n = FileIo::current().pwrite(fd, data + done, static_cast<size_t>(length - done),
                                                   static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return ENOSPC;
        done += n;
    }
    return 0;
}

int SizeOf(int fd, qint64& size) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return errno;
    size = st.st_size;
    return 0;
}

// Checks the channel and whether it may be written.
IoStatus Usable(qint16 channel, bool write) {
    const ChannelTable& table = ChannelTable::current();
    if (!table.isOpen(channel)) return IoStatus::failure(StoreErr::NoChannel);
    if (write && !table.writable(channel)) return IoStatus::failure(StoreErr::ReadOnly);
    return {};
}

}  // namespace ChannelIoDetail

IoStatus GetBytes(qint16 channel, qint64 offset, QByteArray& buffer, qint64* bytesRead) {
    namespace D = ChannelIoDetail;
    if (bytesRead != nullptr) *bytesRead = 0;
    if (IoStatus s = D::Usable(channel, false); !s) return s;
    if (offset < 0) return IoStatus::failure(EINVAL);
    const D::CallLock lock(channel, offset, buffer.size(), false);
    if (!lock.status()) return lock.status();
    qint64 got = 0;
    if (const auto file = MapForReading(channel)) {
        if (IoStatus s = file->read(offset, buffer.data(), buffer.size(), got); !s) return s;
        if (bytesRead != nullptr) *bytesRead = got;
        return {};
    }
    const int err =
        D::ReadFully(ChannelTable::current().fd(channel), offset, buffer.data(), buffer.size(), got);
    if (err != 0) return IoStatus::failure(err);
    if (got < buffer.size()) std::fill(buffer.begin() + got, buffer.end(), '\0');
    // A move a killed copy left is read as its finish will leave the file.
    std::optional<PendingMove> move;
    if (IoStatus s = PendingMoveUnderLock(channel, nullptr, move); !s) return s;
    if (move) {
        if (IoStatus s = ReadThroughPendingMove(channel, *move, offset, buffer, got); !s) return s;
    }
    if (bytesRead != nullptr) *bytesRead = got;
    return {};
}

namespace ChannelIoDetail {

const QString kModul = QStringLiteral("BIBModul01");

// The `length` bytes at `offset` that a write under a record lock or its own
// short lock replaces, copied from the file's mapping (MappedReads.h) when
// the write lies within the records the header counts: the file holds them,
// and no structural change alters the count under that lock. False when it
// does not serve; the caller then reads them.
bool ReplacedFromMapping(qint16 channel, qint64 offset, qint64 length, QByteArray& before) {
    // Under the structure lock the count may be the holder's own, ahead of the file.
    const auto& held = ChannelTable::current().heldLock();
    if (!held || (held->start == 0 && held->length >= kDataRangeEnd)) return false;
    const std::optional<HeaderPage> page = HeaderPage::Of(channel);
    uchar head[Kopfsatz::kSize];
    if (!page || !page->read(0, reinterpret_cast<char*>(head), sizeof head)) return false;
    const qint32 last = qFromLittleEndian<qint32>(head + Kopfsatz::kLastRecordOffset);
    const qint16 recordLength = qFromLittleEndian<qint16>(head + Kopfsatz::kRecordLengthOffset);
    if (recordLength < Kopfsatz::kSize || recordLength != ChannelTable::current().recordLength(channel) ||
        last < 1 || offset + length > JournalOffset(last, recordLength))
        return false;
    before.resize(static_cast<qsizetype>(length));
    return CopyReplacedBytes(channel, offset, before.data(), length);
}

// The write of PutBytes under its call lock. A write that reaches the
// journal of a move a killed copy left (from its start on, where the records
// end) would destroy it: it writes nothing and sets `onJournal`, and the
// caller gets the move finished first.
IoStatus WriteUnderCallLock(qint16 channel, qint64 offset, QByteArrayView buffer, const KnownBytes& known,
                            bool& onJournal) {
    onJournal = false;
    // A write across a page boundary after the header under its own lock
    // locks from its first byte to the end of the data range: that one lock
    // also keeps the place of its journal beyond the records
    // (RecordWriteJournal.h). It never starts at 0, where it would look like
    // the structure lock.
    const bool journalable = offset >= Kopfsatz::kSize && !WithinOnePage(offset, buffer.size());
    const qint64 ownLength = journalable ? kDataRangeEnd - offset : buffer.size();
    const CallLock lock(channel, offset, buffer.size(), true, ownLength);
    if (!lock.status()) return lock.status();
    // Under a record lock the caller holds, a write across a page boundary
    // first takes the place of its journal: a marker it then finds is no
    // other copy's journaled write under way (RecordWriteJournal.h).
    std::optional<JournalPlace> place;
    if (journalable && lock.underHeldLock()) {
        if (IoStatus s = JournalPlace::Take(channel, offset, buffer.size(), place); !s) return s;
    }
    // A record written into the range of a move a killed copy left goes to
    // the journal's copy first, so that the finish keeps it.
    std::optional<PendingMove> move;
    if (IoStatus s = PendingMoveUnderLock(channel, nullptr, move); !s) return s;
    // The finish of a short journal takes the bytes in its span as they stand,
    // so a write there must wait for the finish as well.
    const bool intoShortJournal = move && move->shift != 0 && offset < move->affectedEnd() &&
                                  offset + buffer.size() > move->affectedStart();
    if (move && (offset + buffer.size() > move->journalStart || intoShortJournal)) {
        onJournal = true;
        return {};
    }
    QByteArray journalBefore;
    if (move) {
        if (IoStatus s = WriteIntoPendingMove(channel, *move, offset, buffer, journalBefore); !s) return s;
    }
    const int fd = ChannelTable::current().fd(channel);
    const auto undoJournalCopy = [&] {
        if (move) UndoJournalCopy(channel, *move, offset, journalBefore);
    };
    // What the caller knows holds only under its own write lock over the bytes.
    const bool trusted = lock.underHeldLock() && known.fileSize >= 0;
    const qint64 end = offset + buffer.size();
    qint64 oldSize = trusted ? known.fileSize : -1;
    bool reachesEnd = oldSize >= end;  // the file holds every byte the write replaces

    // Keep what the write overwrites, so that a failed write can be undone.
    // Read at once, those bytes also tell whether the file reaches the end
    // of the write: its size is asked only when it does not.
    QByteArray before;
    QByteArrayView restore;
    bool readHere = false;  // `before` read under the lock, by this write
    if (lock.underHeldLock() && known.scratch) {
        // nothing worth putting back
    } else if (trusted && known.replaced &&
               known.replaced->size() == std::max<qint64>(0, std::min(end, oldSize) - offset)) {
        restore = *known.replaced;
    } else if (!move && ReplacedFromMapping(channel, offset, buffer.size(), before)) {
        restore = before;
        reachesEnd = true;
        readHere = true;
    } else {
        before.resize(buffer.size());
        qint64 got = 0;
        int err = ReadOnce(fd, offset, before.data(), before.size(), got);
        reachesEnd = err == 0 && got == before.size();
        if (err == 0 && !reachesEnd && oldSize < 0) err = SizeOf(fd, oldSize);
        const qint64 held = std::clamp<qint64>(oldSize - offset, 0, before.size());
        if (err == 0 && !reachesEnd && got < held) {
            qint64 rest = 0;
            err = ReadFully(fd, offset + got, before.data() + got, held - got, rest);
            got += rest;
        }
        if (err != 0) {
            undoJournalCopy();
            return IoStatus::failure(err);
        }
        before.truncate(static_cast<qsizetype>(got));
        restore = before;
        readHere = true;
    }
    if (!reachesEnd && oldSize < 0) {
        if (const int err = SizeOf(fd, oldSize); err != 0) {
            undoJournalCopy();
            return IoStatus::failure(err);
        }
    }
    // A write across a page boundary is journaled, so that a kill cannot cut
    // it, unless what it replaces differs from it within one page only.
    std::optional<RecordWriteJournal> journal;
    if (!move) {
        if (IoStatus s =
                RecordWriteJournal::Begin(channel, offset, buffer, journal, place ? &*place : nullptr,
                                          readHere ? before : QByteArrayView());
            !s)
            return s;
    }
    const int err = WriteFully(fd, offset, buffer.data(), buffer.size());
    if (err == 0) return journal ? journal->end() : IoStatus{};
    if (!restore.isEmpty()) WriteFully(fd, offset, restore.data(), restore.size());
    if (journal) (void)journal->end();
    undoJournalCopy();
    qint64 nowSize = 0;
    if (!reachesEnd && SizeOf(fd, nowSize) == 0 && nowSize > oldSize)
        FileIo::current().ftruncate(fd, static_cast<off_t>(oldSize));
    return IoStatus::failure(err);
}

// A write onto the journal of a pending move that cannot get the move
// finished first: nothing is written, the journal stays for the next writer.
IoStatus RefusedOnJournal(qint16 channel) {
    BIBModul01::Trace1(kModul,
                       QStringLiteral("Schreiben auf das Protokoll einer unterbrochenen Verschiebung "
                                      "abgewiesen: {1}"),
                       ChannelTable::current().path(channel), 2);
    return IoStatus::failure(StoreErr::NestedLock);
}

}  // namespace ChannelIoDetail

IoStatus PutBytes(qint16 channel, qint64 offset, QByteArrayView buffer, const KnownBytes& known) {
    namespace D = ChannelIoDetail;
    if (IoStatus s = D::Usable(channel, true); !s) return s;
    if (offset < 0) return IoStatus::failure(EINVAL);
    if (buffer.isEmpty()) return {};
    bool onJournal = false;
    if (IoStatus s = D::WriteUnderCallLock(channel, offset, buffer, known, onJournal); !onJournal) return s;
    // The write reaches the journal of a move a killed copy left: the move is
    // finished first, under the structure lock, which the process can take
    // only when it holds no other data lock (data locks never nest).
    const ChannelTable& table = ChannelTable::current();
    if (table.heldLock()) return D::RefusedOnJournal(channel);
    {
        const StructureLock lock(channel);
        if (!lock.ok()) return lock.status();
        if (IoStatus s = FinishPendingMove(channel, table.path(channel)); !s) return s;
    }
    IoStatus s = D::WriteUnderCallLock(channel, offset, buffer, known, onJournal);
    if (!onJournal) return s;
    // Another copy was killed inside a move meanwhile.
    return D::RefusedOnJournal(channel);
}

IoStatus GetRecord(qint16 channel, qint32 recNo, QByteArray& buffer, qint64* bytesRead) {
    if (bytesRead != nullptr) *bytesRead = 0;
    const qint16 length = ChannelTable::current().recordLength(channel);
    if (!ChannelTable::current().isOpen(channel)) return IoStatus::failure(StoreErr::NoChannel);
    if (recNo < 1 || length < 1) return IoStatus::failure(EINVAL);
    if (TakeFoundRecord(channel, recNo, buffer, bytesRead)) return {};
    if (buffer.isEmpty()) buffer.resize(length);
    return GetBytes(channel, RecordOffset(recNo, length), buffer, bytesRead);
}

IoStatus PutRecord(qint16 channel, qint32 recNo, const QByteArray& buffer) {
    const qint16 length = ChannelTable::current().recordLength(channel);
    if (!ChannelTable::current().isOpen(channel)) return IoStatus::failure(StoreErr::NoChannel);
    if (recNo < 1 || length < 1 || buffer.size() > length) return IoStatus::failure(EINVAL);
    return PutBytes(channel, RecordOffset(recNo, length), buffer);
}

IoStatus ChannelFileSize(qint16 channel, qint64& size) {
    size = 0;
    if (IoStatus s = ChannelIoDetail::Usable(channel, false); !s) return s;
    if (const int err = ChannelIoDetail::SizeOf(ChannelTable::current().fd(channel), size); err != 0)
        return IoStatus::failure(err);
    return {};
}

IoStatus TruncateChannel(qint16 channel, qint64 size) {
    namespace D = ChannelIoDetail;
    if (IoStatus s = D::Usable(channel, true); !s) return s;
    if (size < 0 || size >= kDataRangeEnd) return IoStatus::failure(EINVAL);
    const D::CallLock lock(channel, 0, kDataRangeEnd, true);
    if (!lock.status()) return lock.status();
    if (FileIo::current().ftruncate(ChannelTable::current().fd(channel), static_cast<off_t>(size)) != 0)
        return IoStatus::failure(errno);
    return {};
}

IoStatus ReserveChannel(qint16 channel, qint64 offset, qint64 length, qint64 knownSize) {
    namespace D = ChannelIoDetail;
    if (IoStatus s = D::Usable(channel, true); !s) return s;
    if (offset < 0 || length <= 0 || offset + length > kDataRangeEnd) return IoStatus::failure(EINVAL);
    const D::CallLock lock(channel, offset, length, true);
    if (!lock.status()) return lock.status();
    const int fd = ChannelTable::current().fd(channel);
    qint64 oldSize = lock.underHeldLock() ? knownSize : -1;
    if (oldSize < 0) {
        if (const int err = D::SizeOf(fd, oldSize); err != 0) return IoStatus::failure(err);
    }
    if (FileIo::current().fallocate(fd, static_cast<off_t>(offset), static_cast<off_t>(length)) == 0)
        return {};
    const int err = errno;
    qint64 nowSize = 0;
    if (D::SizeOf(fd, nowSize) == 0 && nowSize != oldSize)
        FileIo::current().ftruncate(fd, static_cast<off_t>(oldSize));
    return IoStatus::failure(err);
}

IoStatus FlushChannel(qint16 channel) {
    if (IoStatus s = ChannelIoDetail::Usable(channel, false); !s) return s;
    if (FileIo::current().fdatasync(ChannelTable::current().fd(channel)) != 0)
        return IoStatus::failure(errno);
    return {};
}

bool IsNetworkFile(qint16 channel) {
    ChannelTable& table = ChannelTable::current();
    if (!table.isOpen(channel)) return false;
    if (const std::optional<bool> known = table.networkFile(channel)) return *known;
    struct statfs fs {};
    if (::fstatfs(table.fd(channel), &fs) != 0) return false;
    const auto type = static_cast<unsigned long>(fs.f_type);
    const bool network = type == 0x6969UL          // NFS
                         || type == 0x517BUL       // SMB
                         || type == 0xFF534D42UL   // CIFS
                         || type == 0xFE534D42UL;  // SMB2
    table.setNetworkFile(channel, network);
    return network;
}

IoStatus FlushBeforeCommit(qint16 channel) {
    if (!IsNetworkFile(channel)) return ChannelIoDetail::Usable(channel, false);
    return FlushChannel(channel);
}

}  // namespace zk::storage
