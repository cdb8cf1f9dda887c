/*
 * Forks a child that does the work and sends its bytes through a pipe, while the parent collects
 * them until the pipe ends. The parent then reaps the child and keeps the output only if the pipe
 * reached its end and the child exited with 0. Both are needed, as a crash closes the pipe too.
 */
#include "base/workbook/ChildRun.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zk::workbook {

namespace ChildRunDetail {

bool WriteAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

}  // namespace ChildRunDetail

ChildRun RunInChild(const std::function<QByteArray()>& work, int idleSeconds) {
    ChildRun run;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return run;
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return run;
    }
    if (pid == 0) {
        ::close(fds[0]);
        const bool written = ChildRunDetail::WriteAll(fds[1], work());
        ::_exit(written ? 0 : 1);
    }
    ::close(fds[1]);
    bool complete = false;
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    for (;;) {
        pollfd p{fds[0], POLLIN, 0};
        // The limit starts anew with each poll, so it bounds silence, not total time; work()
        // returns before the first byte is sent, so its whole run counts as silence.
        const int ready = ::poll(&p, 1, idleSeconds * 1000);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;  // the child is stuck
        const ssize_t n = ::read(fds[0], buffer.data(), static_cast<size_t>(buffer.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        // The end shows only once no write end is open, hence the parent's close of its own copy
        // before the loop.
        if (n == 0) {
            complete = true;
            break;
        }
        run.output.append(buffer.constData(), n);
    }
    ::close(fds[0]);
    // The kill comes before waitpid, which would otherwise wait on a stuck child without end.
    if (!complete) ::kill(pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    run.finished = complete && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!run.finished) run.output.clear();
    return run;
}

}  // namespace zk::workbook
