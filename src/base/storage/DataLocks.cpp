#include "base/storage/DataLocks.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "base/core/Clock.h"
#include "base/diag/Trace.h"
#include "base/platform/StorageErrorHandler.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/DbKopfsatz.h"
#include "base/storage/LockQueue.h"
#include "base/storage/LockWait.h"
#include "base/storage/OfdLock.h"

namespace zk::storage {

namespace DataLocksDetail {

// Waits in the file's line for the lock on [start, start+length): 0 when it
// is held, EAGAIN when it stayed refused for kLockWaitMs without the line
// moving, another errno when the system refused it otherwise. The place in
// line is given up on return.
int WaitInLine(int fd, bool writable, bool network, qint64 start, qint64 length, short type) {
    Clock& clock = Clock::current();
    const bool mayBlock = !network && CanWaitForLocks();
    const int pollMs = network ? kNetworkLockPollMs : kLockPollMs;
    QueuePlace place(fd, writable);
    bool myTurn = !place.placed();
    int ahead = place.ahead();
    qint32 since = clock.tickCount();  // when the line last moved in front of this desk
    for (;;) {
        if (!myTurn) {
            myTurn = place.turn();
            if (myTurn || place.ahead() != ahead) since = clock.tickCount();
            ahead = place.ahead();
        }
        const int waited =
            static_cast<int>(static_cast<quint32>(clock.tickCount()) - static_cast<quint32>(since));
        const bool blocking = mayBlock && (myTurn || place.canBlock());
        const int ms = std::max(0, std::min(blocking ? kLockBlockMs : pollMs, kLockWaitMs - waited));
        if (myTurn) {
            // At the end of the time one more try: the lock may have come free meanwhile.
            if (ms == 0) return TryOfdLock(fd, start, length, type);
            int err = EAGAIN;
            if (clock.awaitMs(ms, [&](int blockMs) {
                    err = WaitForOfdLock(fd, start, length, type, blocking ? blockMs : 0);
                    return err != EAGAIN;
                }))
                return err;
        } else if (ms == 0) {
            // A desk ahead stays in line without getting the lock: go for it.
            place.skipAhead();
            myTurn = true;
            since = clock.tickCount();
        } else {
            clock.awaitMs(ms, [&](int blockMs) { return place.turn(blocking ? blockMs : 0); });
        }
    }
}

// Whether nobody waits in the file's line: looked at, unless the channel
// found it empty less than kLineLookMs ago.
bool LineEmpty(qint16 channel, int fd) {
    ChannelTable& table = ChannelTable::current();
    const qint64 now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                           std::chrono::steady_clock::now().time_since_epoch())
                           .count();
    const qint64 seen = table.lineSeenEmpty(channel);
    if (seen != 0 && now - seen < qint64(kLineLookMs) * 1000000) return true;
    if (QueueOccupied(fd)) return false;
    table.setLineSeenEmpty(channel, now);
    return true;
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
    const bool network = IsNetworkFile(channel);
    for (;;) {
        int err = DataLocksDetail::LineEmpty(channel, fd) ? TryOfdLock(fd, start, length, type) : EAGAIN;
        if (err == EAGAIN) {
            table.setLineSeenEmpty(channel, 0);
            err = DataLocksDetail::WaitInLine(fd, table.writable(channel), network, start, length, type);
        }
        if (err == 0) {
            held_ = true;
            table.setHeldLock(ChannelTable::HeldLock{channel, start, length, write, table.nextLockSerial()});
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
