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
// At most one data lock is held at a time in the process: a second one fails
// with StoreErr::NestedLock.
//
// Waiting is fair between desks (LockQueue.h gives the line's protocol):
//   - a request first looks whether desks wait in the file's line; when none
//     does it tries the lock; when the lock is refused, or someone waits, it
//     joins the line and waits for its turn, then for the lock. A desk that
//     releases a lock and asks for it again at once so finds the desks that
//     waited meanwhile ahead of it, and a waiting desk waits for about one
//     operation of each desk ahead of it;
//   - a channel that found the line empty looks again only kLineLookMs later
//     (real time): a desk taking many short locks looks about once a
//     millisecond, and a desk that joined the line meanwhile waits that much
//     longer at most;
//   - waiting blocks in the system for at most kLockBlockMs at a time
//     (LockWait.h), so the lock passes on as soon as it is released; on
//     network file systems, and where a wait cannot be bounded, it polls
//     (every kNetworkLockPollMs or kLockPollMs). Time is zk::Clock's (a
//     manual clock only looks and moves on);
//   - the error handler is asked only when the lock stayed refused for
//     kLockWaitMs while the line did not move in front of the desk, that is
//     when one desk held it that long: retry waits again (at the end of the
//     line), cancel or ignore give up (ok() false, status().reported true). A
//     desk ahead that stays in line that long without getting the lock (a
//     stopped process) is passed by.
#pragma once

#include <QString>

#include "base/storage/StorageFailure.h"

namespace zk::storage {

// Waiting for a data lock: the time without progress after which the error
// handler is asked (kLockPollCount polls of kLockPollMs), and the polling.
inline constexpr int kLockPollMs = 1;
inline constexpr int kLockPollCount = 5000;
inline constexpr int kLockWaitMs = kLockPollMs * kLockPollCount;  // 5 seconds
inline constexpr int kNetworkLockPollMs = 5;
// How long a channel trusts that it found the waiting line empty.
inline constexpr int kLineLookMs = 1;
// The longest single blocking wait (LockWait.h) between two looks at the line.
inline constexpr int kLockBlockMs = 50;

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
