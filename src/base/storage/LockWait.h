// Waiting for an open-file-description lock with a bound: a blocking request
// (F_OFD_SETLKW) that a timer of the waiting thread ends, so that a desk
// waiting for a lock gets it as soon as the holder releases it, without
// polling, and never waits longer than it asked for.
//
// The timer is a POSIX timer per thread that sends kLockWaitSignal to just
// that thread: armed for the wait (and again every millisecond after, in case
// it fired before the request blocked), disarmed before the call returns. The
// signal's handler does nothing and is installed without SA_RESTART, so the
// blocked request returns EINTR; the signal is unblocked for the wait. The
// handler is installed once, when the signal has no other handler; when it
// has one, or a timer cannot be made, requests are only tried, never blocked,
// and waiting falls back to polling. This signal is the process's one use of
// kLockWaitSignal. A forked child makes a timer of its own. The timer only
// interrupts the request; whether the time is up is told by the injected
// clock (Clock.h), as for every lock wait: a clock that moves only when told
// (ManualClock) lets its awaitMs ask for one try (0), never for a wait.
//
// On network file systems the system's blocking requests are not used:
// interrupting one there can leave a lock behind on the server (callers ask
// IsNetworkFile and poll instead).
#pragma once

#include <QtGlobal>

namespace zk::storage {

// The real-time signal the lock-wait timers send.
int LockWaitSignal();

// True when this thread can block on a lock for a bounded time.
bool CanWaitForLocks();

// Asks for the lock of `type` on [start, start+length) and waits for it up to
// about `ms` milliseconds (0: one try): 0 when it is held, EAGAIN when it
// stayed held elsewhere, another errno when the system refused it otherwise.
// Without CanWaitForLocks() it only tries.
[[nodiscard]] int WaitForOfdLock(int fd, qint64 start, qint64 length, short type, int ms);

}  // namespace zk::storage
