// The other desk of ChangeBeforeLock.h: raw descriptor, read lock, then on
// the word write lock, the write and the end.
#include "testsupport/ChangeBeforeLock.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>

#include "base/storage/DbKopfsatz.h"
#include "base/storage/OfdLock.h"

namespace zk::test {

namespace ChangeBeforeLockDetail {

enum Exit : int { Written = 0, NotAsked = 1, Failed = 2 };

[[noreturn]] void Desk(const QByteArray& path, qint64 start, const QByteArray& record, int go, int ready) {
    const int fd = ::open(path.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0 || zk::storage::TryOfdLock(fd, start, record.size(), F_RDLCK) != 0) ::_exit(Failed);
    if (::write(ready, "r", 1) != 1) ::_exit(Failed);
    char word = 0;
    if (::read(go, &word, 1) != 1 || word != 'g') ::_exit(NotAsked);
    // Nobody else holds a lock on these bytes: the waiting desk only waits for one.
    if (zk::storage::TryOfdLock(fd, start, record.size(), F_WRLCK) != 0) ::_exit(Failed);
    const bool ok = ::pwrite(fd, record.constData(), size_t(record.size()), start) == record.size();
    (void)zk::storage::TryOfdLock(fd, start, record.size(), F_UNLCK);
    ::_exit(ok ? Written : Failed);
}

}  // namespace ChangeBeforeLockDetail

ChangeBeforeLock::ChangeBeforeLock(const QString& path, qint32 recordNo, qint32 recordLength,
                                   const QByteArray& record) {
    namespace D = ChangeBeforeLockDetail;
    const QByteArray file = QFile::encodeName(path);
    const QByteArray bytes = record.left(recordLength).leftJustified(recordLength, '\0');
    const qint64 start = zk::storage::RecordOffset(recordNo, recordLength);
    int go[2], ready[2];
    if (::pipe2(go, O_CLOEXEC) != 0) return;
    if (::pipe2(ready, O_CLOEXEC) != 0) {
        ::close(go[0]);
        ::close(go[1]);
        return;
    }
    pid_ = ::fork();
    if (pid_ == 0) {
        ::close(go[1]);
        ::close(ready[0]);
        D::Desk(file, start, bytes, go[0], ready[1]);
    }
    ::close(go[0]);
    ::close(ready[1]);
    go_ = go[1];
    char c = 0;
    ready_ = pid_ > 0 && ::read(ready[0], &c, 1) == 1;
    ::close(ready[0]);
}

ChangeBeforeLock::~ChangeBeforeLock() { finish(false); }

void ChangeBeforeLock::joined() { finish(true); }

bool ChangeBeforeLock::changed() {
    finish(false);
    return asked_ && WIFEXITED(status_) && WEXITSTATUS(status_) == ChangeBeforeLockDetail::Written;
}

void ChangeBeforeLock::finish(bool write) {
    if (go_ >= 0) {
        // Without the word the other desk ends and leaves the record as it was.
        if (write) asked_ = ::write(go_, "g", 1) == 1;
        ::close(go_);
        go_ = -1;
    }
    if (pid_ > 0) {
        int status = 0;
        if (::waitpid(pid_, &status, 0) == pid_) status_ = status;
        pid_ = -1;
    }
}

}  // namespace zk::test
