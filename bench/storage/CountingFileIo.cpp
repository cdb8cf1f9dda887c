/*
 * Each override counts the call before forwarding it to FileIo, so failed calls count too, and
 * returns the result unchanged.
 */
#include "bench/storage/CountingFileIo.h"

namespace StorageBench {

IoCounts& IoCounts::operator+=(const IoCounts& o) {
    preads += o.preads;
    pwrites += o.pwrites;
    others += o.others;
    bytesRead += o.bytesRead;
    bytesWritten += o.bytesWritten;
    return *this;
}

// The later snapshot goes on the left: 12 preads minus 5 gives 7 for the span between.
IoCounts operator-(IoCounts a, const IoCounts& b) {
    a.preads -= b.preads;
    a.pwrites -= b.pwrites;
    a.others -= b.others;
    a.bytesRead -= b.bytesRead;
    a.bytesWritten -= b.bytesWritten;
    return a;
}

ssize_t CountingFileIo::pread(int fd, void* buffer, size_t count, off_t offset) {
    ++counts_.preads;
    const ssize_t n = FileIo::pread(fd, buffer, count, offset);
    if (n > 0) counts_.bytesRead += n;
    return n;
}

// Only bytes really written are added: a request for 160 that returns 100 adds 100, and -1 adds
// nothing.
ssize_t CountingFileIo::pwrite(int fd, const void* buffer, size_t count, off_t offset) {
    ++counts_.pwrites;
    const ssize_t n = FileIo::pwrite(fd, buffer, count, offset);
    if (n > 0) counts_.bytesWritten += n;
    return n;
}

int CountingFileIo::ftruncate(int fd, off_t length) {
    ++counts_.others;
    return FileIo::ftruncate(fd, length);
}

int CountingFileIo::fallocate(int fd, off_t offset, off_t length) {
    ++counts_.others;
    return FileIo::fallocate(fd, offset, length);
}

// Shares one counter with ftruncate and fallocate, so the three can't be told apart afterwards.
int CountingFileIo::fdatasync(int fd) {
    ++counts_.others;
    return FileIo::fdatasync(fd);
}

}  // namespace StorageBench
