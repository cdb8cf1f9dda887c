// The file I/O of a benchmark run: forwards every call to the system and
// counts the calls and bytes, so that a benchmark can report the system calls
// per operation of the store's data reads and writes.
#pragma once

#include <QtGlobal>

#include "base/storage/FileIo.h"

namespace StorageBench {

struct IoCounts {
    qint64 preads = 0;
    qint64 pwrites = 0;
    qint64 others = 0;  // ftruncate, posix_fallocate, fdatasync
    qint64 bytesRead = 0;
    qint64 bytesWritten = 0;

    IoCounts& operator+=(const IoCounts& o);
    friend IoCounts operator-(IoCounts a, const IoCounts& b);
};

class CountingFileIo : public zk::storage::FileIo {
public:
    ssize_t pread(int fd, void* buffer, size_t count, off_t offset) override;
    ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset) override;
    int ftruncate(int fd, off_t length) override;
    int fallocate(int fd, off_t offset, off_t length) override;
    int fdatasync(int fd) override;

    const IoCounts& counts() const { return counts_; }

private:
    IoCounts counts_;
};

}  // namespace StorageBench
