// The data locks of the lock protocol, held through one channel.
//
// StructureLock: a write lock over the whole data range, held for a whole
// structural change (create, insert, append, delete, truncate, header
// rewrite, sort, chain block allocation). ReadLock: a short read lock over the
// data range for a consistent read (a whole search, a chain read).
// RecordLock: a write lock on the bytes of one record (a record write by
// number, the edit-lock check-and-set).
//
// Locks are open-file-description locks on the channel's descriptor, so every
// read and write of the operation must go through that same channel (the I/O
// routines of ChannelIo.h see the held lock and take no lock of their own).
// A refused lock is polled for a bounded time (on zk::Clock), then the storage
// error handler is asked: retry polls again, cancel or ignore give up (ok()
// false, status().reported true). At most one data lock is held at a time in
// the process: a second one fails with StoreErr::NestedLock.
#pragma once

#include <QString>

#include "base/storage/StorageFailure.h"

namespace zk::storage {

// Polling of a refused data lock before the error handler is asked.
inline constexpr int kLockPollMs = 50;
inline constexpr int kLockPollCount = 100;  // 5 seconds

class DataLock {
public:
    DataLock(DataLock&& other) noexcept;
    DataLock& operator=(DataLock&&) = delete;
    DataLock(const DataLock&) = delete;
    ~DataLock();  // releases the lock

    bool ok() const { return status_.ok(); }
    const IoStatus& status() const { return status_; }
    qint16 channel() const { return channel_; }
    // Releases the lock early.
    void unlock();

protected:
    // Locks [start, start+length) of the channel's descriptor; `buttons` is
    // the error dialog's mask when the lock stays refused.
    DataLock(qint16 channel, qint64 start, qint64 length, bool write, const QString& buttons);

private:
    qint16 channel_ = 0;
    IoStatus status_;
    bool held_ = false;
};

class StructureLock : public DataLock {
public:
    explicit StructureLock(qint16 channel, const QString& buttons = QStringLiteral("1101"));
};

class ReadLock : public DataLock {
public:
    explicit ReadLock(qint16 channel, const QString& buttons = QStringLiteral("1101"));
};

class RecordLock : public DataLock {
public:
    // Record `recNo` of the channel's record length (or `recordLength` when given).
    RecordLock(qint16 channel, qint32 recNo, qint16 recordLength = 0,
               const QString& buttons = QStringLiteral("1101"));
};

// A lock on any byte range (offset, length from 0) within the data range.
class RangeLock : public DataLock {
public:
    RangeLock(qint16 channel, qint64 offset, qint64 length, bool write,
              const QString& buttons = QStringLiteral("1101"));
};

}  // namespace zk::storage
