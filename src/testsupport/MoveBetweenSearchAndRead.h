// Another desk that moves a record (inserts a record in front of it or
// deletes it) or writes it in the instant between this desk's first look at
// the record (a search for its key, the look before a checked write) and
// the step that follows: the moment in which a run that searches first and
// reads by the record number afterwards reads the neighbour, or a save that
// looked first writes what the look no longer covers.
//
// It is this process's file I/O while it lives. The other desk, a forked
// child with a program of its own, waits until this desk reads the record's
// bytes for the first time (the search's read, under the search's read
// lock); this desk then tells it to go and stops until the child waits in the
// file's line for the lock its move needs. Only then does the search go on:
// the child is ahead of this desk's next lock on the file and moves the
// record before that lock is granted.
//
// The file is taken to lie on a network file system, as where desks share a
// project: no read is served from a mapping of it (so every read of the
// record comes past here), and the record a search found is read anew by the
// read that follows. While it lives this desk waits for locks by the
// program's own clock, so it waits for the child's move as long as the
// storage layer waits for any lock.
#pragma once

#include <sys/types.h>

#include <QString>

#include <functional>
#include <optional>

#include "base/core/Clock.h"
#include "base/core/ProcessWide.h"
#include "base/storage/FileIo.h"

namespace zk::test {

class MoveBetweenSearchAndRead : public zk::storage::FileIo {
public:
    // The child runs `move` (with a program of its own; true when it moved
    // the record) once this desk first reads a byte of record `recordNo`
    // (`recordLength` bytes) of the file `path`.
    MoveBetweenSearchAndRead(const QString& path, qint32 recordNo, qint32 recordLength,
                             const std::function<bool()>& move);
    ~MoveBetweenSearchAndRead() override;
    MoveBetweenSearchAndRead(const MoveBetweenSearchAndRead&) = delete;
    MoveBetweenSearchAndRead& operator=(const MoveBetweenSearchAndRead&) = delete;

    // Waits for the child: whether this desk read the record, the child
    // waited for this desk's lock and then moved the record.
    bool moved();

    ssize_t pread(int fd, void* buffer, size_t count, off_t offset) override;
    const char* mapForReading(int fd, size_t length) override;

private:
    bool isFile(int fd) const;
    void release();

    dev_t device_ = 0;
    ino_t inode_ = 0;
    off_t start_ = 0;
    off_t length_ = 0;
    pid_t pid_ = -1;
    int go_ = -1;      // this desk's word to the child
    int joined_ = -1;  // the child's word that it waits in line
    bool asked_ = false;
    int status_ = -1;
    zk::Clock clock_;
    std::optional<zk::ProcessWide<zk::storage::FileIo>::Borrow> io_;
    std::optional<zk::ProcessWide<zk::Clock>::Borrow> useClock_;
};

}  // namespace zk::test
