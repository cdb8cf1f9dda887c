#include "base/storage/FileIo.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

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

}  // namespace zk::storage
