#include "base/storage/FileIo.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>

#include "base/storage/BusGuard.h"

namespace zk::storage {

ssize_t FileIo::pread(int fd, void* buffer, size_t count, off_t offset) {
    return ::pread(fd, buffer, count, offset);
}

ssize_t FileIo::pwrite(int fd, const void* buffer, size_t count, off_t offset) {
    return ::pwrite(fd, buffer, count, offset);
}

int FileIo::ftruncate(int fd, off_t length) { return ::ftruncate(fd, length); }

int FileIo::fallocate(int fd, off_t offset, off_t length) {
    const int rc = ::posix_fallocate(fd, offset, length);
    if (rc == 0) return 0;
    errno = rc;
    return -1;
}

int FileIo::fdatasync(int fd) { return ::fdatasync(fd); }

const char* FileIo::mapForReading(int fd, size_t length) {
    void* at = ::mmap(nullptr, length, PROT_READ, MAP_SHARED, fd, 0);
    return at == MAP_FAILED ? nullptr : static_cast<const char*>(at);
}

int FileIo::readMapped(int, const char* from, size_t count, void (*reads)(void*), void* context) {
    return GuardedRun(from, count, reads, context);
}

}  // namespace zk::storage
