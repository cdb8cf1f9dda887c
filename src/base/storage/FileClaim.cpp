/*
 * Claims a file by a write lock on its marker byte, held through a descriptor of the claim's own;
 * closing that descriptor in the destructor ends the claim. The constructor cannot return a
 * failure, so it leaves it in status_, which remove() checks first.
 */
#include "base/storage/FileClaim.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include <QFile>

#include "base/storage/ChannelTable.h"
#include "base/storage/OfdLock.h"

namespace zk::storage {

FileClaim::FileClaim(const QString& path) : path_(path) {
    fd_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    if (fd_ < 0) {
        status_ = IoStatus::failure(errno);
        return;
    }
    const int err = TryOfdLock(fd_, kInUseMarker, 1, F_WRLCK);
    if (err != 0) status_ = IoStatus::failure(err == EAGAIN ? int(StoreErr::InUse) : err);
}

FileClaim::~FileClaim() {
    if (fd_ >= 0) ::close(fd_);
}

IoStatus FileClaim::remove() {
    if (!ok()) return status_;
    if (::unlink(QFile::encodeName(path_).constData()) != 0) return IoStatus::failure(errno);
    return {};
}

bool FileInUse(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    // A file that cannot be opened, missing or not readable, counts as not in use.
    if (fd < 0) return false;
    const bool inUse = OfdLockConflicts(fd, kInUseMarker, 1, F_WRLCK);
    ::close(fd);
    return inUse;
}

}  // namespace zk::storage
