/*
 * Each call builds a flock for an absolute byte range and passes it to fcntl's
 * open-file-description commands, keeping no state between calls.
 */
#include "base/storage/OfdLock.h"

#include <cerrno>

#include <fcntl.h>

namespace zk::storage {

namespace OfdLockDetail {

struct flock Range(qint64 start, qint64 length, short type) {
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = start;
    fl.l_len = length;
    // The open-file-description commands fail with EINVAL unless l_pid is 0.
    fl.l_pid = 0;
    return fl;
}

}  // namespace OfdLockDetail

int TryOfdLock(int fd, qint64 start, qint64 length, short type) {
    struct flock fl = OfdLockDetail::Range(start, length, type);
    if (::fcntl(fd, F_OFD_SETLK, &fl) == 0) return 0;
    // POSIX allows either errno for a held lock; folding them leaves one value to test.
    return (errno == EACCES || errno == EAGAIN) ? EAGAIN : errno;
}

bool OfdLockConflicts(int fd, qint64 start, qint64 length, short type) {
    struct flock fl = OfdLockDetail::Range(start, length, type);
    // The query overwrites fl, setting F_UNLCK when nothing conflicts; a failed query also gives
    // false.
    return ::fcntl(fd, F_OFD_GETLK, &fl) == 0 && fl.l_type != F_UNLCK;
}

std::optional<HeldLockInfo> ConflictingLock(int fd, qint64 start, qint64 length, short type) {
    struct flock fl = OfdLockDetail::Range(start, length, type);
    if (::fcntl(fd, F_OFD_GETLK, &fl) != 0 || fl.l_type == F_UNLCK) return std::nullopt;
    return HeldLockInfo{static_cast<qint64>(fl.l_start), fl.l_type};
}

}  // namespace zk::storage
