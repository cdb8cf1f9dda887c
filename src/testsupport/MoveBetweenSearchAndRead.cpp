// The other desk of MoveBetweenSearchAndRead.h: it waits for the word, moves
// the record and says when it joined the file's line on the way.
#include "testsupport/MoveBetweenSearchAndRead.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>

#include <cerrno>

#include "base/storage/ChannelTable.h"
#include "base/storage/DbKopfsatz.h"
#include "base/storage/LockQueue.h"
#include "testsupport/OtherProgram.h"

namespace zk::test {

namespace MoveBetweenSearchAndReadDetail {

enum Exit : int { Moved = 0, NotAsked = 1, NotInLine = 2, Failed = 3 };

// Says once, on `joined`, that the desk waits in a line.
class SaysWhenInLine : public zk::storage::QueueWatch {
public:
    explicit SaysWhenInLine(int joined) : joined_(joined) {}
    void joined() override {
        if (said_) return;
        said_ = ::write(joined_, "j", 1) == 1;
    }
    bool said() const { return said_; }

private:
    int joined_;
    bool said_ = false;
};

[[noreturn]] void Desk(const std::function<bool()>& move, int go, int joined) {
    int code = Failed;
    {
        const OtherProgram other;
        char word = 0;
        if (::read(go, &word, 1) != 1 || word != 'g') ::_exit(NotAsked);
        SaysWhenInLine watch(joined);
        const zk::ProcessWide<zk::storage::QueueWatch>::Borrow useWatch(watch);
        if (move()) code = watch.said() ? Moved : NotInLine;
    }
    ::_exit(code);
}

}  // namespace MoveBetweenSearchAndReadDetail

MoveBetweenSearchAndRead::MoveBetweenSearchAndRead(const QString& path, qint32 recordNo, qint32 recordLength,
                                                   const std::function<bool()>& move) {
    namespace D = MoveBetweenSearchAndReadDetail;
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return;
    device_ = st.st_dev;
    inode_ = st.st_ino;
    start_ = off_t(zk::storage::RecordOffset(recordNo, recordLength));
    length_ = recordLength;
    int go[2], joined[2];
    if (::pipe2(go, O_CLOEXEC) != 0) return;
    if (::pipe2(joined, O_CLOEXEC) != 0) {
        ::close(go[0]);
        ::close(go[1]);
        return;
    }
    pid_ = ::fork();
    if (pid_ == 0) {
        ::close(go[1]);
        ::close(joined[0]);
        D::Desk(move, go[0], joined[1]);
    }
    ::close(go[0]);
    ::close(joined[1]);
    go_ = go[1];
    joined_ = joined[0];
    // Only this process reads through this object, the child its own way.
    if (pid_ > 0) {
        io_.emplace(*this);
        useClock_.emplace(clock_);
    }
}

MoveBetweenSearchAndRead::~MoveBetweenSearchAndRead() { (void)moved(); }

bool MoveBetweenSearchAndRead::isFile(int fd) const {
    struct stat st {};
    return inode_ != 0 && ::fstat(fd, &st) == 0 && st.st_dev == device_ && st.st_ino == inode_;
}

ssize_t MoveBetweenSearchAndRead::pread(int fd, void* buffer, size_t count, off_t offset) {
    if (!asked_ && go_ >= 0 && offset < start_ + length_ && offset + off_t(count) > start_ && isFile(fd))
        release();
    return FileIo::pread(fd, buffer, count, offset);
}

const char* MoveBetweenSearchAndRead::mapForReading(int, size_t) {
    errno = ENODEV;
    return nullptr;
}

// Tells the child to go and waits until it is in line (or gone). This
// process's channels on the file then look at the line at their next lock
// request, whenever they last found it empty, so they queue behind the child;
// they lie on a network file system from now on.
void MoveBetweenSearchAndRead::release() {
    asked_ = ::write(go_, "g", 1) == 1;
    ::close(go_);
    go_ = -1;
    char word = 0;
    (void)::read(joined_, &word, 1);
    zk::storage::ChannelTable& table = zk::storage::ChannelTable::current();
    for (qint16 channel : table.openChannels())
        if (isFile(table.fd(channel))) {
            table.setLineSeenEmpty(channel, 0);
            table.setNetworkFile(channel, true);
        }
}

bool MoveBetweenSearchAndRead::moved() {
    useClock_.reset();
    io_.reset();
    if (go_ >= 0) ::close(go_);
    go_ = -1;
    if (joined_ >= 0) ::close(joined_);
    joined_ = -1;
    if (pid_ > 0) {
        int status = 0;
        status_ = ::waitpid(pid_, &status, 0) == pid_ && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        pid_ = -1;
    }
    return asked_ && status_ == MoveBetweenSearchAndReadDetail::Moved;
}

}  // namespace zk::test
