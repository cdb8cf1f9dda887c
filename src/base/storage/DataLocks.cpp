#include "base/storage/DataLocks.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>

#include "base/core/Clock.h"
#include "base/diag/Trace.h"
#include "base/platform/StorageErrorHandler.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/DbKopfsatz.h"
#include "base/storage/LockQueue.h"
#include "base/storage/OfdLock.h"

namespace zk::storage {

namespace DataLocksDetail {

// Waits in the file's line for the lock on [start, start+length): 0 when it
// is held, EAGAIN when it stayed refused for kLockWaitMs without the line
// moving, another errno when the system refused it otherwise. The place in
// line is given up on return.
int WaitInLine(int fd, qint64 start, qint64 length, short type, int pollMs) {
    QueuePlace place(fd);
    bool myTurn = !place.placed();
    int ahead = place.ahead();
    int waited = 0;  // since the line last moved in front of this desk
    for (;;) {
        if (!myTurn) {
            myTurn = place.turn();
            if (myTurn || place.ahead() != ahead) waited = 0;
            ahead = place.ahead();
        }
        if (myTurn) {
            if (const int err = TryOfdLock(fd, start, length, type); err != EAGAIN) return err;
        }
        if (waited >= kLockWaitMs) {
            if (myTurn) return EAGAIN;
            // A desk ahead stays in line without getting the lock: go for it.
            place.skipAhead();
            myTurn = true;
            waited = 0;
            continue;
        }
        const int ms = std::min(pollMs, kLockWaitMs - waited);
        Clock::current().sleepMs(ms);
        waited += ms;
    }
}

qint16 LengthOf(qint16 channel, qint16 recordLength) {
    return recordLength > 0 ? recordLength : ChannelTable::current().recordLength(channel);
}
qint64 RecordStart(qint16 channel, qint32 recNo, qint16 recordLength) {
    const qint16 len = LengthOf(channel, recordLength);
    return len > 0 && recNo > 0 ? RecordOffset(recNo, len) : -1;
}
}  // namespace DataLocksDetail

DataLock::DataLock(qint16 channel, qint64 start, qint64 length, bool write, const QString& buttons)
    : channel_(channel) {
    ChannelTable& table = ChannelTable::current();
    if (!table.isOpen(channel)) {
        status_ = IoStatus::failure(StoreErr::NoChannel);
        return;
    }
    if (table.heldLock()) {
        BIBModul01::Trace2(QStringLiteral("BIBModul01"),
                           QStringLiteral("Datensperre verschachtelt: Kanal {1}, gehalten {2}"), channel,
                           table.heldLock()->channel, 2);
        status_ = IoStatus::failure(StoreErr::NestedLock);
        return;
    }
    if (write && !table.writable(channel)) {
        status_ = IoStatus::failure(StoreErr::ReadOnly);
        return;
    }
    if (start < 0 || length <= 0 || start + length > kDataRangeEnd) {
        status_ = IoStatus::failure(EINVAL);
        return;
    }
    const int fd = table.fd(channel);
    const short type = write ? F_WRLCK : F_RDLCK;
    const int pollMs = IsNetworkFile(channel) ? kNetworkLockPollMs : kLockPollMs;
    for (;;) {
        int err = QueueOccupied(fd) ? EAGAIN : TryOfdLock(fd, start, length, type);
        if (err == EAGAIN) err = DataLocksDetail::WaitInLine(fd, start, length, type, pollMs);
        if (err == 0) {
            held_ = true;
            table.setHeldLock(ChannelTable::HeldLock{channel, start, length, write});
            return;
        }
        const int answer = ReportFailure(IoStatus::failure(err), table.path(channel), buttons);
        if (answer != ErrAnswer::Retry) {
            status_ = IoStatus::failure(err, true);
            return;
        }
    }
}

DataLock::DataLock(DataLock&& other) noexcept
    : channel_(other.channel_), status_(other.status_), held_(other.held_) {
    other.held_ = false;
}

DataLock::~DataLock() { unlock(); }

void DataLock::unlock() {
    if (!held_) return;
    held_ = false;
    ChannelTable& table = ChannelTable::current();
    const auto& held = table.heldLock();
    if (!held || held->channel != channel_) return;  // the channel was closed meanwhile
    // Releasing fails only on a descriptor that is gone, and its locks with it.
    (void)TryOfdLock(table.fd(channel_), held->start, held->length, F_UNLCK);
    table.setHeldLock(std::nullopt);
}

StructureLock::StructureLock(qint16 channel, const QString& buttons)
    : DataLock(channel, 0, kDataRangeEnd, true, buttons) {}

ReadLock::ReadLock(qint16 channel, const QString& buttons)
    : DataLock(channel, 0, kDataRangeEnd, false, buttons) {}

RecordLock::RecordLock(qint16 channel, qint32 recNo, qint16 recordLength, const QString& buttons)
    : DataLock(channel, DataLocksDetail::RecordStart(channel, recNo, recordLength),
               DataLocksDetail::LengthOf(channel, recordLength), true, buttons) {}

RangeLock::RangeLock(qint16 channel, qint64 offset, qint64 length, bool write, const QString& buttons)
    : DataLock(channel, offset, length, write, buttons) {}

}  // namespace zk::storage
