#include "base/storage/LockWait.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

#include "base/core/Clock.h"
#include "base/storage/OfdLock.h"

namespace zk::storage {

namespace LockWaitDetail {

void Nothing(int) {}

// Milliseconds since `tick` on the injected clock (its tick count wraps).
qint64 MsSince(qint32 tick) {
    return static_cast<qint64>(static_cast<quint32>(Clock::current().tickCount()) -
                               static_cast<quint32>(tick));
}

// Installs the handler once; false when the signal belongs to someone else.
bool HandlerInstalled() {
    static const bool installed = [] {
        struct sigaction old {};
        if (::sigaction(LockWaitSignal(), nullptr, &old) != 0) return false;
        if (old.sa_handler != SIG_DFL && old.sa_handler != SIG_IGN) return false;
        struct sigaction sa {};
        sa.sa_handler = Nothing;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = 0;  // no SA_RESTART: the blocked request returns EINTR
        return ::sigaction(LockWaitSignal(), &sa, nullptr) == 0;
    }();
    return installed;
}

// The thread's timer, made on first use.
class ThreadTimer {
public:
    ~ThreadTimer() {
        if (made_) ::timer_delete(id_);
    }
    bool ready() {
        if (made_) return true;
        struct sigevent ev {};
        ev.sigev_notify = SIGEV_THREAD_ID;
        ev.sigev_signo = LockWaitSignal();
        ev._sigev_un._tid = static_cast<pid_t>(::syscall(SYS_gettid));
        made_ = ::timer_create(CLOCK_MONOTONIC, &ev, &id_) == 0;
        return made_;
    }
    // Arms the timer for `ms`, then every millisecond; 0 disarms it.
    bool arm(int ms) {
        struct itimerspec t {};
        if (ms > 0) {
            t.it_value.tv_sec = ms / 1000;
            t.it_value.tv_nsec = static_cast<long>(ms % 1000) * 1000000L;
            t.it_interval.tv_nsec = 1000000L;
        }
        return ::timer_settime(id_, 0, &t, nullptr) == 0;
    }
    // A forked child inherits no timers.
    void forget() { made_ = false; }

private:
    timer_t id_{};
    bool made_ = false;
};

thread_local ThreadTimer tTimer;

void ForgetTimerInChild() { tTimer.forget(); }

bool AtForkRegistered() {
    static const bool registered = ::pthread_atfork(nullptr, nullptr, ForgetTimerInChild) == 0;
    return registered;
}

}  // namespace LockWaitDetail

int LockWaitSignal() { return SIGRTMIN + 7; }

bool CanWaitForLocks() {
    namespace D = LockWaitDetail;
    return D::HandlerInstalled() && D::AtForkRegistered() && D::tTimer.ready();
}

int WaitForOfdLock(int fd, qint64 start, qint64 length, short type, int ms) {
    namespace D = LockWaitDetail;
    if (ms <= 0 || !CanWaitForLocks()) return TryOfdLock(fd, start, length, type);
    // A try first: most locks are free, and a try needs no timer.
    if (const int err = TryOfdLock(fd, start, length, type); err != EAGAIN) return err;

    sigset_t signal, before;
    sigemptyset(&signal);
    sigaddset(&signal, LockWaitSignal());
    if (::pthread_sigmask(SIG_UNBLOCK, &signal, &before) != 0) return EAGAIN;
    int err = EAGAIN;
    if (D::tTimer.arm(ms)) {
        struct flock fl {};
        fl.l_type = type;
        fl.l_whence = SEEK_SET;
        fl.l_start = start;
        fl.l_len = length;
        fl.l_pid = 0;
        // Another signal may end the request early: ask again until the time is up.
        const qint32 start = Clock::current().tickCount();
        do {
            err = ::fcntl(fd, F_OFD_SETLKW, &fl) == 0 ? 0 : errno;
        } while (err == EINTR && D::MsSince(start) < ms);
        D::tTimer.arm(0);
    }
    if (sigismember(&before, LockWaitSignal())) ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return err == EINTR || err == EACCES ? EAGAIN : err;
}

}  // namespace zk::storage
