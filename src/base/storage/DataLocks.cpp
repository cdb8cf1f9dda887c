#include "base/storage/DataLocks.h"

#include <fcntl.h>

#include <cerrno>

#include "base/core/Clock.h"
#include "base/diag/Trace.h"
#include "base/platform/StorageErrorHandler.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/DbKopfsatz.h"
#include "base/storage/OfdLock.h"

namespace zk::storage {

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
    for (;;) {
        int err = TryOfdLock(fd, start, length, type);
        for (int poll = 0; err == EAGAIN && poll < kLockPollCount; ++poll) {
            Clock::current().sleepMs(kLockPollMs);
            err = TryOfdLock(fd, start, length, type);
        }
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

namespace DataLocksDetail {
qint16 LengthOf(qint16 channel, qint16 recordLength) {
    return recordLength > 0 ? recordLength : ChannelTable::current().recordLength(channel);
}
qint64 RecordStart(qint16 channel, qint32 recNo, qint16 recordLength) {
    const qint16 len = LengthOf(channel, recordLength);
    return len > 0 && recNo > 0 ? RecordOffset(recNo, len) : -1;
}
}  // namespace DataLocksDetail

RecordLock::RecordLock(qint16 channel, qint32 recNo, qint16 recordLength, const QString& buttons)
    : DataLock(channel, DataLocksDetail::RecordStart(channel, recNo, recordLength),
               DataLocksDetail::LengthOf(channel, recordLength), true, buttons) {}

RangeLock::RangeLock(qint16 channel, qint64 offset, qint64 length, bool write, const QString& buttons)
    : DataLock(channel, offset, length, write, buttons) {}

}  // namespace zk::storage
