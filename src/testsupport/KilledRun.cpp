/*
 * RunKilledAt forks and runs the caller's function in the child under a KillAtChange, whose
 * changes pass through step() before they reach the file. The parent learns the ending from the
 * wait status and the number of changes through a pipe. FolderSnapshot puts the folder back
 * between such runs.
 */
#include "testsupport/KilledRun.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include <QDir>

#include "testsupport/Fixture.h"
#include "testsupport/OtherProgram.h"

namespace zk::test {

void KillAtChange::step() {
    if (++changes_ == k_) ::kill(::getpid(), SIGKILL);
}

ssize_t KillAtChange::pwrite(int fd, const void* buffer, size_t count, off_t offset) {
    constexpr off_t kPage = 4096;
    // The first boundary after the offset, even when the offset lies on one: 4000 bytes at 5000
    // would end at 9000, so the cut at 8192 lets 3192 in.
    const off_t boundary = (offset / kPage + 1) * kPage;
    // This change is not counted yet, hence the + 1. A write that ends exactly on the boundary
    // goes to step() and is killed whole.
    if (cut_ && changes_ + 1 == k_ && offset + off_t(count) > boundary) {
        ++changes_;
        (void)FileIo::pwrite(fd, buffer, size_t(boundary - offset), offset);
        ::kill(::getpid(), SIGKILL);
    }
    step();
    return FileIo::pwrite(fd, buffer, count, offset);
}

int KillAtChange::ftruncate(int fd, off_t length) {
    step();
    return FileIo::ftruncate(fd, length);
}

int KillAtChange::fallocate(int fd, off_t offset, off_t length) {
    step();
    return FileIo::fallocate(fd, offset, length);
}

int KillAtChange::fdatasync(int fd) {
    step();
    return FileIo::fdatasync(fd);
}

const char* KillAtChange::mapForReading(int, size_t) {
    errno = ENODEV;
    return nullptr;
}

char* KillAtChange::mapForWriting(int, size_t) {
    // A change made through a mapping would bypass step() and go uncounted.
    errno = ENODEV;
    return nullptr;
}

KilledRun RunKilledAt(int k, const std::function<int()>& run, bool cut) {
    KilledRun r;
    int pipe[2];
    if (::pipe(pipe) != 0) return r;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipe[0]);
        int code = 0, changes = 0;
        {
            // These objects need their own block, since _exit runs no destructors.
            const OtherProgram other;
            KillAtChangeScope io;
            io->killAt(k, cut);
            code = run();
            changes = io->changes();
        }
        const bool told = ::write(pipe[1], &changes, sizeof changes) == ssize_t(sizeof changes);
        ::_exit(told ? code : 99);
    }
    ::close(pipe[1]);
    int status = 0;
    if (pid > 0) ::waitpid(pid, &status, 0);
    int changes = 0;
    // A killed child has sent nothing; the read then returns 0 instead of waiting, because the
    // parent has closed its own write end.
    const bool told = pid > 0 && ::read(pipe[0], &changes, sizeof changes) == ssize_t(sizeof changes);
    ::close(pipe[0]);
    r.killed = pid > 0 && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    r.ended = pid > 0 && WIFEXITED(status);
    // Only the low eight bits of the result survive: 256 arrives as 0.
    r.code = r.ended ? WEXITSTATUS(status) : -1;
    r.changes = told ? changes : 0;
    return r;
}

FolderSnapshot::FolderSnapshot(const QString& folder) : folder_(folder) {
    // Hidden files are not listed, so restore() neither removes nor rewrites them.
    for (const QString& n : QDir(folder).entryList(QDir::Files))
        files_[n] = ReadFile(QDir(folder).filePath(n));
}

void FolderSnapshot::restore() const {
    for (const QString& n : QDir(folder_).entryList(QDir::Files))
        if (!files_.count(n)) QFile::remove(QDir(folder_).filePath(n));
    for (const auto& [n, bytes] : files_) WriteFile(QDir(folder_).filePath(n), bytes);
}

int RecordingInteraction::messageBox(const MessageRequest& request) {
    texts << request.text;
    return NoUserInteraction().messageBox(request);
}

}  // namespace zk::test
