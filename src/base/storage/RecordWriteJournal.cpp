#include "base/storage/RecordWriteJournal.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include <QtEndian>

#include "base/core/Clock.h"
#include "base/diag/Trace.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/DataLocks.h"
#include "base/storage/DbKopfsatz.h"
#include "base/storage/FileIo.h"
#include "base/storage/HeaderPage.h"
#include "base/storage/LockWait.h"
#include "base/storage/MoveJournal.h"
#include "base/storage/OfdLock.h"

namespace zk::storage {

namespace RecordWriteJournalDetail {

const QString kModul = QStringLiteral("BIBModul01");

int ReadAll(int fd, qint64 offset, char* data, qint64 length, qint64& got) {
    got = 0;
    while (got < length) {
        const ssize_t n = FileIo::current().pread(fd, data + got, static_cast<size_t>(length - got),
                                                  static_cast<off_t>(offset + got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) break;
        got += n;
    }
    return 0;
}

int WriteAll(int fd, qint64 offset, const char* data, qint64 length) {
    qint64 done = 0;
    while (done < length) {
        const ssize_t n = FileIo::current().pwrite(fd, data + done, static_cast<size_t>(length - done),
                                                   static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return ENOSPC;
        done += n;
    }
    return 0;
}

// The write lock on everything beyond the records, taken beside the caller's
// data lock. Its holders hold it only for one journaled write and ask for no
// other lock meanwhile, so waiting for it cannot deadlock: 0, or the errno
// (EAGAIN when it stayed held elsewhere for kLockWaitMs).
int LockBeyond(qint16 channel, int fd, qint64 start) {
    const bool blocking = !IsNetworkFile(channel) && CanWaitForLocks();
    const int stepMs = blocking ? kLockBlockMs : kNetworkLockPollMs;
    int err = EAGAIN;
    for (int waited = 0; err == EAGAIN && waited <= kLockWaitMs; waited += stepMs) {
        Clock::current().awaitMs(stepMs, [&](int blockMs) {
            err = WaitForOfdLock(fd, start, kDataRangeEnd - start, F_WRLCK, blocking ? blockMs : 0);
            return err != EAGAIN;
        });
    }
    return err;
}

// The header as it stands now, through the header page when there is one;
// `whole` is false for a file shorter than the header.
IoStatus HeaderNow(qint16 channel, int fd, std::optional<HeaderPage>& page, QByteArray& head, bool& whole) {
    page = HeaderPage::Of(channel);
    head = QByteArray(Kopfsatz::kSize, '\0');
    whole = true;
    if (page && page->read(0, head.data(), head.size())) return {};
    page.reset();
    qint64 got = 0;
    if (const int err = ReadAll(fd, 0, head.data(), head.size(), got); err != 0)
        return IoStatus::failure(err);
    whole = got == head.size();
    return {};
}

// True when `after`, written at `offset` over `before` (as long), changes
// bytes of one 4096-byte page of the file at most.
bool ChangeWithinOnePage(qint64 offset, QByteArrayView before, QByteArrayView after) {
    if (before.size() != after.size()) return false;
    const auto differ = [&](qsizetype i) { return before[i] != after[i]; };
    qsizetype first = 0;
    while (first < after.size() && !differ(first)) ++first;
    if (first == after.size()) return true;
    qsizetype last = after.size() - 1;
    while (!differ(last)) --last;
    return WithinOnePage(offset + first, last - first + 1);
}

bool StructureLockHeld() {
    const auto& held = ChannelTable::current().heldLock();
    return held && held->start == 0 && held->length >= kDataRangeEnd;
}

}  // namespace RecordWriteJournalDetail

JournalPlace::JournalPlace(JournalPlace&& other) noexcept
    : fd_(other.fd_), start_(other.start_), locked_(other.locked_) {
    other.locked_ = false;
}

JournalPlace::~JournalPlace() {
    if (locked_ && TryOfdLock(fd_, start_, kDataRangeEnd - start_, F_UNLCK) != 0)
        BIBModul01::Trace1(RecordWriteJournalDetail::kModul,
                           QStringLiteral("Sperre hinter den Sätzen nicht freigegeben: {1}"), errno, 2);
}

IoStatus JournalPlace::Take(qint16 channel, qint64 offset, qint64 length,
                            std::optional<JournalPlace>& place) {
    namespace D = RecordWriteJournalDetail;
    place.reset();
    if (WithinOnePage(offset, length) || length > kLongestJournaledWrite || D::StructureLockHeld()) return {};
    const ChannelTable& table = ChannelTable::current();
    const auto& held = table.heldLock();
    if (!held || held->channel != channel || held->start + held->length >= kDataRangeEnd) return {};
    const int fd = table.fd(channel);
    std::optional<HeaderPage> page;
    QByteArray head;
    bool whole = false;
    if (IoStatus s = D::HeaderNow(channel, fd, page, head, whole); !s) return s;
    const auto* h = reinterpret_cast<const uchar*>(head.constData());
    const qint32 last = qFromLittleEndian<qint32>(h + Kopfsatz::kLastRecordOffset);
    const qint32 recordLength = qFromLittleEndian<qint16>(h + Kopfsatz::kRecordLengthOffset);
    const qint64 start = JournalOffset(last, recordLength);
    if (!whole || recordLength < Kopfsatz::kSize || offset < recordLength || offset + length > start ||
        held->start + held->length > start)
        return {};
    if (const int err = D::LockBeyond(channel, fd, start); err != 0) {
        BIBModul01::Trace1(D::kModul, QStringLiteral("Sperre hinter den Sätzen verweigert: {1}"),
                           table.path(channel), 2);
        return IoStatus::failure(err);
    }
    place.emplace(JournalPlace(fd, start));
    return {};
}

RecordWriteJournal::RecordWriteJournal(int fd, qint64 journalStart, qint64 oldSize, QByteArray keptBeyond)
    : fd_(fd),
      journalStart_(journalStart),
      oldSize_(oldSize),
      keptBeyond_(std::move(keptBeyond)),
      locked_(true) {}

RecordWriteJournal::RecordWriteJournal(RecordWriteJournal&& other) noexcept
    : fd_(other.fd_),
      journalStart_(other.journalStart_),
      oldSize_(other.oldSize_),
      keptBeyond_(std::move(other.keptBeyond_)),
      resting_(std::move(other.resting_)),
      page_(other.page_),
      grownSize_(other.grownSize_),
      marked_(other.marked_),
      locked_(other.locked_) {
    other.locked_ = false;
    other.marked_ = false;
}

RecordWriteJournal::~RecordWriteJournal() {
    if (marked_) (void)end();
    release();
}

void RecordWriteJournal::release() {
    if (!locked_) return;
    locked_ = false;
    if (TryOfdLock(fd_, journalStart_, kDataRangeEnd - journalStart_, F_UNLCK) != 0)
        BIBModul01::Trace1(RecordWriteJournalDetail::kModul,
                           QStringLiteral("Sperre hinter den Sätzen nicht freigegeben: {1}"), errno, 2);
}

IoStatus RecordWriteJournal::Begin(qint16 channel, qint64 offset, QByteArrayView bytes,
                                   std::optional<RecordWriteJournal>& journal, const JournalPlace* place,
                                   QByteArrayView replaced) {
    namespace D = RecordWriteJournalDetail;
    journal.reset();
    if (WithinOnePage(offset, bytes.size()) || bytes.size() > kLongestJournaledWrite) return {};
    if (!replaced.isEmpty() && D::ChangeWithinOnePage(offset, replaced, bytes)) return {};
    const ChannelTable& table = ChannelTable::current();
    const auto& held = table.heldLock();
    if (D::StructureLockHeld()) return {};
    const int fd = table.fd(channel);

    // The header's count holds while the caller's lock keeps the structure
    // lock out. The header page serves the header and the marker (HeaderPage.h).
    std::optional<HeaderPage> page;
    QByteArray head;
    bool whole = false;
    if (IoStatus s = D::HeaderNow(channel, fd, page, head, whole); !s) return s;
    // The reserve bytes go back to what they hold now: 0 bytes, or the
    // marker of an insertion a kill interrupted (its twin is for the next
    // writer to remove); a move a killed copy left is another matter.
    const QByteArray resting = head.sliced(Kopfsatz::kReserveOffset, Kopfsatz::kReserveWidth);
    const bool insertion = resting == InsertionMarker();
    if (!whole || (resting != NoMoveMarker() && !insertion)) return {};
    const auto* h = reinterpret_cast<const uchar*>(head.constData());
    const qint32 last = qFromLittleEndian<qint32>(h + Kopfsatz::kLastRecordOffset);
    const qint32 length = qFromLittleEndian<qint16>(h + Kopfsatz::kRecordLengthOffset);
    const qint64 journalStart = JournalOffset(last, length);
    if (length < Kopfsatz::kSize || offset < length || offset + bytes.size() > journalStart) return {};
    // A write's own lock from its first byte to the end of the data range
    // holds the place of the journal already; any other held lock reaching
    // beyond the records would be merged with the lock beyond them.
    const bool holdsBeyond =
        (held && held->write && held->start <= journalStart && held->start + held->length >= kDataRangeEnd) ||
        (place != nullptr && place->start() == journalStart);
    if (held && !holdsBeyond && held->start + held->length > journalStart) return {};

    if (const int err = holdsBeyond ? 0 : D::LockBeyond(channel, fd, journalStart); err != 0) {
        BIBModul01::Trace1(D::kModul, QStringLiteral("Sperre hinter den Sätzen verweigert: {1}"),
                           table.path(channel), 2);
        return IoStatus::failure(err);
    }
    RecordWriteJournal j(fd, journalStart, 0, {});
    j.locked_ = !holdsBeyond;
    j.resting_ = resting;
    j.page_ = page;
    struct stat st {};
    if (::fstat(fd, &st) != 0) return IoStatus::failure(errno);
    j.oldSize_ = st.st_size;
    if (j.oldSize_ < journalStart) return {};  // shorter than its records: damaged, written as it stands
    const qint64 journalEnd = journalStart + kJournalHeaderBytes + bytes.size();
    if (j.oldSize_ > journalStart) {
        j.keptBeyond_.resize(static_cast<qsizetype>(std::min(j.oldSize_, journalEnd) - journalStart));
        qint64 got = 0;
        if (const int err = D::ReadAll(fd, journalStart, j.keptBeyond_.data(), j.keptBeyond_.size(), got);
            err != 0)
            return IoStatus::failure(err);
        // A whole journal there is dead: no marker names it, and under the
        // lock beyond the records no other copy's write is under way. Its
        // header never comes back (a marker could come to name it): 0 bytes
        // go in its place, the rest as it stood (another copy may have
        // written a record by number there since).
        if (ParseJournalHeader(j.keptBeyond_, length, last, j.oldSize_))
            j.keptBeyond_.replace(0, kJournalHeaderBytes, QByteArray(kJournalHeaderBytes, '\0'));
    }
    QByteArray entry = JournalHeader(offset, bytes.size(), length, last, insertion);
    entry.append(bytes.data(), bytes.size());
    int err = D::WriteAll(fd, journalStart, entry.constData(), entry.size());
    // The size the journal left: end() need not ask for it.
    if (err == 0) j.grownSize_ = std::max(j.oldSize_, journalEnd);
    if (err == 0) {
        err = j.writeReserve(MoveMarker());
        j.marked_ = err == 0;
    }
    if (err != 0) {
        (void)j.end();
        return IoStatus::failure(err);
    }
    journal.emplace(std::move(j));
    return {};
}

int RecordWriteJournal::writeReserve(const QByteArray& reserve) {
    // One store through the header page; when it fails (EIO), by pwrite,
    // which reports what the system says.
    if (page_ && page_->write(Kopfsatz::kReserveOffset, reserve)) return 0;
    return RecordWriteJournalDetail::WriteAll(fd_, Kopfsatz::kReserveOffset, reserve.constData(),
                                              reserve.size());
}

IoStatus RecordWriteJournal::end() {
    namespace D = RecordWriteJournalDetail;
    // The marker goes first: from then on no reader and no writer takes the
    // bytes beyond the records for a journal, and the write is complete by
    // now (or put back). Only then do the bytes that stood there come back.
    IoStatus status;
    if (marked_) {
        // Back to what the reserve bytes held: an insertion's marker stays
        // for the next writer, which removes the twin it stands for.
        if (const int err = writeReserve(resting_); err != 0)
            status = IoStatus::failure(err);
        else
            marked_ = false;
    }
    // A marker that stays names this write's own journal, which is left
    // whole for the next writer to finish: nothing else may stand there.
    if (!marked_ && !keptBeyond_.isEmpty()) {
        if (const int err = D::WriteAll(fd_, journalStart_, keptBeyond_.constData(), keptBeyond_.size());
            err != 0)
            status = IoStatus::failure(err);
        else
            keptBeyond_.clear();
    }
    const qint64 size = std::max(oldSize_, journalStart_);
    qint64 nowSize = grownSize_;
    struct stat st {};
    if (nowSize < 0 && ::fstat(fd_, &st) == 0) nowSize = st.st_size;
    if (status && !marked_ && nowSize > size &&
        FileIo::current().ftruncate(fd_, static_cast<off_t>(size)) != 0)
        status = IoStatus::failure(errno);
    if (!status)
        BIBModul01::Trace1(D::kModul, QStringLiteral("Protokoll eines Satzes nicht abgeschlossen: {1}"),
                           status.err, 2);
    release();
    return status;
}

}  // namespace zk::storage
