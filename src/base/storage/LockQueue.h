// The line in which desks wait for a file's data locks, so that a desk that
// releases a data lock and wants it again at once cannot keep the others out.
//
// The line lives in the lock table of the file, like the markers: 64 slot
// bytes in a ring from kQueueStart, beyond the data and the markers. A desk
// in line holds a lock on its slot byte through the channel it waits on: a
// write lock, or through a channel open for reading (which may take no write
// lock) a read lock, given up by the one of two such desks that sees the
// other on its slot. The lock goes when the desk leaves, closes the file or
// dies, so a desk that is gone never blocks the line.
//
// Protocol (all copies of this program follow it):
//   - before taking a data lock, a desk looks whether anyone is in line (one
//     query over the slots; DataLocks.h says how often); when nobody is, it
//     tries the lock, and only when that is refused does it join the line. A
//     desk that sees someone in line joins at once, without trying: this is
//     what keeps the desk that just released the lock behind those who
//     waited for it;
//   - joining takes the slot after the last one held (found by halving the
//     ring from any held slot), so the held slots stay in the order of
//     joining; the slot held before one's own is the desk ahead. At most 32
//     desks are in line at once: a desk that finds the line full, or loses
//     the race for the slot several times, waits out of line;
//   - a desk's turn comes when no slot before its own (within the line) is
//     held any more: the desk ahead took the lock or left. It then waits for
//     the data lock and leaves the line only when it has it, so that the desk
//     behind it waits until the lock is released again;
//   - where the system can bound a blocking request (LockWait.h; not on
//     network file systems), a desk waits for the desk ahead with a request
//     that conflicts with that slot's lock, and for the data lock with a
//     blocking request, so the turn passes as soon as the lock is released;
//     else it polls.
// The line orders only the desks that wait: the data locks alone decide who
// may read or write, so a line made wrong by desks that died or gave up
// changes the order of service, never what the locks exclude.
#pragma once

#include <fcntl.h>

#include <QtGlobal>

#include "base/core/ProcessWide.h"
#include "base/storage/ChannelTable.h"

namespace zk::storage {

inline constexpr qint64 kQueueStart = kInUseMarker + 64;
inline constexpr int kQueueSlots = 64;
inline constexpr int kQueueSpan = kQueueSlots / 2;  // the most desks in line at once

// Told what a desk of this process does in a line: it took a place, left it,
// or passed the desk ahead that stayed too long. The default does nothing; a
// test installs its own to count, for example, how many operations of other
// desks go first while one of its desks waits.
class QueueWatch {
public:
    virtual ~QueueWatch() = default;
    virtual void joined() {}
    virtual void left() {}
    virtual void passedAhead() {}
    static QueueWatch& current() { return ProcessWide<QueueWatch>::get(); }
};

// True when a desk other than the descriptor's own open file description
// waits in the file's line.
bool QueueOccupied(int fd);

// A desk's place in the line of the file open on `fd` (`writable`: opened
// for writing); leaving it (or the destruction) gives the slot free.
class QueuePlace {
public:
    QueuePlace(int fd, bool writable);
    ~QueuePlace();
    QueuePlace(const QueuePlace&) = delete;
    QueuePlace& operator=(const QueuePlace&) = delete;

    // False when the desk waits out of line (the line was full or busy).
    bool placed() const { return slot_ >= 0; }
    // True when no desk that joined before this one still waits; waits up to
    // `blockMs` (LockWait.h) for the desk ahead to leave when canBlock(). When
    // the desk ahead left, the next one before it (if any) becomes the desk
    // ahead.
    bool turn(int blockMs = 0);
    // Whether turn() can wait for the desk ahead to leave: a request that
    // conflicts with the lock of its slot is possible (a channel open for
    // reading cannot wait for a read lock to go).
    bool canBlock() const { return ahead_ >= 0 && waitTypeForAhead() != F_UNLCK; }
    // The slot of the desk ahead, -1 when there is none; it changes whenever
    // the line moves forward in front of this desk.
    int ahead() const { return ahead_; }
    // Stops waiting for the desks ahead (one of them stays in line too long).
    void skipAhead();
    void leave();

private:
    short waitTypeForAhead() const;

    int fd_;
    bool writable_;
    int slot_ = -1;
    int ahead_ = -1;
    short aheadType_ = F_WRLCK;  // the lock on the slot ahead, as last seen
};

}  // namespace zk::storage
