// Another desk that saves a record between this desk's read of it and its
// taking the record's lock: the moment in which a window that reads first
// and locks afterwards would show and write back what no longer stands.
//
// The other desk, a forked child, holds a read lock on the record's bytes,
// so this desk can read the record but waits for the record's write lock.
// When a desk of this process joins the file's waiting line, the child takes
// the write lock itself, writes the record's new bytes, releases it and
// ends; only then does this desk go on and get its lock. A record this desk
// never waits for stays as it was.
#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QString>

#include "base/core/ProcessWide.h"
#include "base/storage/LockQueue.h"

namespace zk::test {

class ChangeBeforeLock : public zk::storage::QueueWatch {
public:
    // The record of `recordLength` bytes at `recordNo` of the file `path`
    // becomes `record` (of that length) when a desk of this process first
    // joins a waiting line: the other desk's read lock on the record makes
    // this desk's write lock on it (or on the whole file) wait.
    ChangeBeforeLock(const QString& path, qint32 recordNo, qint32 recordLength, const QByteArray& record);
    ~ChangeBeforeLock() override;
    ChangeBeforeLock(const ChangeBeforeLock&) = delete;
    ChangeBeforeLock& operator=(const ChangeBeforeLock&) = delete;

    // Whether the other desk holds its read lock (it failed to open or lock otherwise).
    bool ready() const { return ready_; }
    // Whether this desk waited for a lock and the other desk wrote its change then.
    bool changed();

    void joined() override;

private:
    void finish(bool write);

    pid_t pid_ = -1;
    int go_ = -1;
    bool ready_ = false;
    bool asked_ = false;  // this desk waited and told the other desk to write
    int status_ = -1;
    const zk::ProcessWide<zk::storage::QueueWatch>::Borrow watch_{*this};
};

}  // namespace zk::test
