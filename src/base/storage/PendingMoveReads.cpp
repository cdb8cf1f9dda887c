#include "base/storage/PendingMoveReads.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "base/storage/BusGuard.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/DbKopfsatz.h"
#include "base/storage/FileIo.h"
#include "base/storage/HeaderPage.h"
#include "base/storage/MappedReads.h"
#include "base/storage/ShiftJournal.h"

namespace zk::storage {

namespace PendingMoveReadsDetail {

// Reads `length` bytes at `offset` by pread; 0 bytes beyond the end of the file.
IoStatus ReadRaw(int fd, qint64 offset, char* data, qint64 length) {
    qint64 got = 0;
    while (got < length) {
        const ssize_t n = FileIo::current().pread(fd, data + got, static_cast<size_t>(length - got),
                                                  static_cast<off_t>(offset + got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return IoStatus::failure(errno);
        if (n == 0) break;
        got += n;
    }
    std::memset(data + got, 0, static_cast<size_t>(length - got));
    return {};
}

IoStatus WriteRaw(int fd, qint64 offset, const char* data, qint64 length) {
    qint64 done = 0;
    while (done < length) {
        const ssize_t n = FileIo::current().pwrite(fd, data + done, static_cast<size_t>(length - done),
                                                   static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return IoStatus::failure(errno);
        if (n == 0) return IoStatus::failure(ENOSPC);
        done += n;
    }
    return {};
}

// The look at the header and the journal's header: through the mapping
// when there is one, else by pread, past the file I/O layer (FileIo.h),
// whose failures and counts are those of the reads and writes an operation
// makes; 0 bytes beyond the end of the file.
IoStatus Look(int fd, const MappedFile* mapped, qint64 offset, char* data, qint64 length) {
    if (mapped != nullptr) {
        const qint64 n = std::clamp<qint64>(mapped->size() - offset, 0, length);
        std::memset(data + n, 0, static_cast<size_t>(length - n));
        if (n == 0) return {};
        struct Copy {
            char* dest;
            const char* source;
            size_t count;
        } copy{data, mapped->data() + offset, static_cast<size_t>(n)};
        const auto reads = [](void* c) {
            const auto* k = static_cast<Copy*>(c);
            std::memcpy(k->dest, k->source, k->count);
        };
        const int err = GuardedRun(copy.source, copy.count, reads, &copy);
        return err == 0 ? IoStatus{} : IoStatus::failure(err);
    }
    qint64 got = 0;
    while (got < length) {
        const ssize_t n =
            ::pread(fd, data + got, static_cast<size_t>(length - got), static_cast<off_t>(offset + got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return IoStatus::failure(errno);
        if (n == 0) break;
        got += n;
    }
    std::memset(data + got, 0, static_cast<size_t>(length - got));
    return {};
}

// Whether the header's reserve bytes hold the move marker: one look at 4
// bytes, through the header page when one is given and serves (HeaderPage.h).
IoStatus Marked(int fd, const MappedFile* mapped, bool& marked, const HeaderPage* page = nullptr) {
    char reserve[Kopfsatz::kReserveWidth];
    IoStatus s;
    if (page == nullptr || !page->read(Kopfsatz::kReserveOffset, reserve, sizeof reserve))
        s = Look(fd, mapped, Kopfsatz::kReserveOffset, reserve, sizeof reserve);
    marked = s && MoveMarker() == QByteArrayView(reserve, sizeof reserve);
    return s;
}

// The header, after Marked found the marker.
IoStatus HeaderOf(int fd, const MappedFile* mapped, std::optional<BIBModul01::DB_Kopfsatz>& header) {
    QByteArray head(Kopfsatz::kSize, '\0');
    IoStatus s = Look(fd, mapped, 0, head.data(), head.size());
    header = s ? BIBModul01::DB_Kopfsatz::fromBytes(head) : std::nullopt;
    return s;
}

// The part of [offset, offset + length) that the move's write covers.
struct Overlap {
    qint64 from = 0;
    qint64 to = 0;
    bool empty() const { return to <= from; }
};
Overlap OverlapOf(const PendingMove& move, qint64 offset, qint64 length) {
    return {std::max(offset, move.offset), std::min(offset + length, move.offset + move.length)};
}

// The part `o` of a short journal's write as the finish leaves it: made
// from the bytes of the write's span and the journal (ShiftJournal.h).
IoStatus ReadFinishedShift(int fd, const PendingMove& move, const Overlap& o, char* into) {
    const ShiftedWrite w{move.offset, move.length, move.shift};
    QByteArray span(static_cast<qsizetype>(w.spanLength()), Qt::Uninitialized);
    QByteArray journal(static_cast<qsizetype>(move.journalBytes), Qt::Uninitialized);
    if (IoStatus s = ReadRaw(fd, w.spanStart(), span.data(), span.size()); !s) return s;
    if (IoStatus s = ReadRaw(fd, move.journalData, journal.data(), journal.size()); !s) return s;
    const QByteArray finished = FinishedShiftedWrite(w, span, journal);
    if (finished.isEmpty()) return IoStatus::failure(StoreErr::Damaged);
    std::memcpy(into, finished.constData() + (o.from - move.offset), static_cast<size_t>(o.to - o.from));
    return {};
}

}  // namespace PendingMoveReadsDetail

IoStatus PendingMoveUnderLock(qint16 channel, const MappedFile* mapped, std::optional<PendingMove>& move) {
    namespace D = PendingMoveReadsDetail;
    move.reset();
    ChannelTable& table = ChannelTable::current();
    const auto& held = table.heldLock();
    if (!held || held->channel != channel) return {};
    // The structure lock's holder finishes a pending move before it reads.
    if (held->write && held->start == 0 && held->length >= kDataRangeEnd) return {};
    ReadMapping* m = table.mapping(channel);
    if (m == nullptr) return {};
    ReadMapping::Move& seen = m->move;
    if (seen.serial != held->serial) {
        const int fd = table.fd(channel);
        bool marked = false;
        // Without the file's mapping (a record write), the look goes through the header page.
        const std::optional<HeaderPage> page = mapped == nullptr ? HeaderPage::Of(channel) : std::nullopt;
        if (IoStatus s = D::Marked(fd, mapped, marked, page ? &*page : nullptr); !s) return s;
        std::optional<BIBModul01::DB_Kopfsatz> header;
        if (marked) {
            if (IoStatus s = D::HeaderOf(fd, mapped, header); !s) return s;
        }
        std::optional<PendingMove> found;
        if (header && HasMoveMarker(*header) && header->recordLength >= Kopfsatz::kSize) {
            qint64 size = mapped != nullptr ? mapped->size() : -1;
            struct stat st {};
            if (size < 0) {
                if (::fstat(fd, &st) != 0) return IoStatus::failure(errno);
                size = st.st_size;
            }
            // A marker under a count the file cannot hold is no killed move:
            // the header is damaged, and no journal is looked for behind it.
            if (!MarkedCountFitsFile(header->lastRecord, header->recordLength, size))
                return IoStatus::failure(StoreErr::Damaged);
            QByteArray journal(kJournalHeaderBytes, '\0');
            const qint64 at = JournalOffset(header->lastRecord, header->recordLength);
            if (at + kJournalHeaderBytes <= size) {
                if (IoStatus s = D::Look(fd, mapped, at, journal.data(), journal.size()); !s) return s;
            }
            found = PendingMoveOf(*header, journal, size);
        }
        seen = ReadMapping::Move{held->serial, found.has_value()};
        if (found) {
            seen.offset = found->offset;
            seen.length = found->length;
            seen.journalStart = found->journalStart;
            seen.journalData = found->journalData;
            seen.shift = found->shift;
            seen.journalBytes = found->journalBytes;
        }
    }
    if (seen.pending)
        move = PendingMove{seen.offset,      seen.length, seen.journalStart,
                           seen.journalData, seen.shift,  seen.journalBytes};
    return {};
}

IoStatus LookForMoveMarker(qint16 channel, bool& marked) {
    marked = false;
    const ChannelTable& table = ChannelTable::current();
    if (!table.isOpen(channel)) return IoStatus::failure(StoreErr::NoChannel);
    return PendingMoveReadsDetail::Marked(table.fd(channel), nullptr, marked);
}

IoStatus ReadThroughPendingMove(qint16 channel, const PendingMove& move, qint64 offset, QByteArray& buffer,
                                qint64& got) {
    namespace D = PendingMoveReadsDetail;
    const D::Overlap o = D::OverlapOf(move, offset, buffer.size());
    if (!o.empty() && move.shift != 0) {
        if (IoStatus s = D::ReadFinishedShift(ChannelTable::current().fd(channel), move, o,
                                              buffer.data() + (o.from - offset));
            !s)
            return s;
    } else if (!o.empty()) {
        if (IoStatus s =
                D::ReadRaw(ChannelTable::current().fd(channel), move.journalData + (o.from - move.offset),
                           buffer.data() + (o.from - offset), o.to - o.from);
            !s)
            return s;
    }
    const qint64 end = offset + buffer.size();
    if (end > move.journalStart) {
        const qint64 from = std::max(offset, move.journalStart) - offset;
        std::fill(buffer.begin() + from, buffer.end(), '\0');
        got = std::min(got, from);
    }
    return {};
}

IoStatus WriteIntoPendingMove(qint16 channel, const PendingMove& move, qint64 offset, QByteArrayView bytes,
                              QByteArray& journalBefore) {
    namespace D = PendingMoveReadsDetail;
    journalBefore.clear();
    const D::Overlap o = D::OverlapOf(move, offset, bytes.size());
    if (o.empty()) return {};
    const int fd = ChannelTable::current().fd(channel);
    const qint64 at = move.journalData + (o.from - move.offset);
    QByteArray before(static_cast<qsizetype>(o.to - o.from), Qt::Uninitialized);
    if (IoStatus s = D::ReadRaw(fd, at, before.data(), before.size()); !s) return s;
    if (IoStatus s = D::WriteRaw(fd, at, bytes.data() + (o.from - offset), o.to - o.from); !s) {
        (void)D::WriteRaw(fd, at, before.constData(), before.size());  // the failure is what counts
        return s;
    }
    journalBefore = before;
    return {};
}

void UndoJournalCopy(qint16 channel, const PendingMove& move, qint64 offset,
                     const QByteArray& journalBefore) {
    namespace D = PendingMoveReadsDetail;
    if (journalBefore.isEmpty()) return;
    const qint64 from = std::max(offset, move.offset);
    // Best effort, as the undo of the failed write itself.
    (void)D::WriteRaw(ChannelTable::current().fd(channel), move.journalData + (from - move.offset),
                      journalBefore.constData(), journalBefore.size());
}

}  // namespace zk::storage
