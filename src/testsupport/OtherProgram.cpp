// The forked desk of OtherProgram.h: two pipes, the fork and the wait.
#include "testsupport/OtherProgram.h"

#include <sys/wait.h>
#include <unistd.h>

namespace zk::test {

ForkedDesk::ForkedDesk(const std::function<void(int stop, int started)>& body) {
    int stop[2], started[2];
    if (::pipe(stop) != 0) return;
    if (::pipe(started) != 0) {
        ::close(stop[0]);
        ::close(stop[1]);
        return;
    }
    // Each side must close its copies of the other's pipe ends: a child that kept the write end of
    // `stop` would never see it close.
    pid_ = ::fork();
    if (pid_ == 0) {
        ::close(stop[1]);
        ::close(started[0]);
        body(stop[0], started[1]);
        ::_exit(0);
    }
    ::close(stop[0]);
    ::close(started[1]);
    stop_ = stop[1];
    started_ = started[0];
}

ForkedDesk::~ForkedDesk() { (void)stop(); }

// Blocks in read() until a byte comes, or until the child has ended and the pipe returns 0.
bool ForkedDesk::started() {
    char c = 0;
    return pid_ > 0 && started_ >= 0 && ::read(started_, &c, 1) == 1;
}

int ForkedDesk::stop() {
    if (stop_ >= 0) {
        ::close(stop_);
        // Marked closed, so that the destructor can call stop() again after a test has; the second
        // call returns the stored status.
        stop_ = -1;
    }
    if (pid_ > 0) {
        int status = 0;
        if (::waitpid(pid_, &status, 0) == pid_) status_ = status;
        pid_ = -1;
    }
    if (started_ >= 0) {
        ::close(started_);
        started_ = -1;
    }
    return status_;
}

}  // namespace zk::test
