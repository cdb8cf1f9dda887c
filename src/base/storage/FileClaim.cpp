#include "base/storage/FileClaim.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include <QFile>

#include "base/storage/ChannelTable.h"

namespace zk::storage {

FileClaim::FileClaim(const QString& path) : path_(path) {
    fd_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    if (fd_ < 0) {
        status_ = IoStatus::failure(errno);
        return;
    }
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = kInUseMarker;
    fl.l_len = 1;
    fl.l_pid = 0;
    if (::fcntl(fd_, F_OFD_SETLK, &fl) != 0)
        status_ = IoStatus::failure(errno == EACCES || errno == EAGAIN ? int(StoreErr::InUse) : errno);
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
    if (fd < 0) return false;
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = kInUseMarker;
    fl.l_len = 1;
    fl.l_pid = 0;
    const bool inUse = ::fcntl(fd, F_OFD_GETLK, &fl) == 0 && fl.l_type != F_UNLCK;
    ::close(fd);
    return inUse;
}

}  // namespace zk::storage
