#include "base/storage/LockQueue.h"

#include <fcntl.h>

#include <algorithm>

#include "base/storage/LockWait.h"
#include "base/storage/OfdLock.h"

namespace zk::storage {

namespace LockQueueDetail {

int Wrap(int slot) { return ((slot % kQueueSlots) + kQueueSlots) % kQueueSlots; }

// The start of a lock another desk holds on the `count` slots of the ring
// from `from` (the system's answer, which some file systems give only
// roughly), -1 when none is held.
int HeldHint(int fd, int from, int count) {
    from = Wrap(from);
    const auto held = [fd](int start, int n) {
        const auto at = ConflictingLock(fd, kQueueStart + start, n, F_WRLCK);
        return at ? static_cast<int>(std::clamp<qint64>(at->start - kQueueStart, start, start + n - 1)) : -1;
    };
    const int first = std::min(count, kQueueSlots - from);
    const int found = first > 0 ? held(from, first) : -1;
    return found >= 0 || count <= first ? found : held(0, count - first);
}

bool AnyHeld(int fd, int from, int count) { return HeldHint(fd, from, count) >= 0; }

// A slot held by another desk, -1 when none is: the one the system names
// when it is held, else the first by halving the ring.
int SomeHeld(int fd) {
    const int hint = HeldHint(fd, 0, kQueueSlots);
    if (hint < 0 || AnyHeld(fd, hint, 1)) return hint;
    int lo = 0, hi = kQueueSlots - 1;  // the first held slot lies in lo..hi
    if (!AnyHeld(fd, 0, kQueueSlots)) return -1;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (AnyHeld(fd, lo, mid - lo + 1))
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

// The last held slot (in ring order) among the `count` slots from `from`, -1
// when none is: "a slot at or after i is held" holds up to the last one, so
// the search halves the range.
int LastHeld(int fd, int from, int count) {
    if (!AnyHeld(fd, from, count)) return -1;
    int lo = 0;  // a slot at or after from + lo is held
    int hi = count - 1;
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (AnyHeld(fd, from + mid, count - mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    return Wrap(from + lo);
}

constexpr int kJoinTries = 4;

// Takes `slot` for this desk alone: a write lock, or through a channel open
// for reading (which may hold no write lock) a read lock, given up again when
// another desk holds the slot too (both took it at once).
bool Claim(int fd, int slot, bool writable) {
    if (writable) return TryOfdLock(fd, kQueueStart + slot, 1, F_WRLCK) == 0;
    if (TryOfdLock(fd, kQueueStart + slot, 1, F_RDLCK) != 0) return false;
    if (!OfdLockConflicts(fd, kQueueStart + slot, 1, F_WRLCK)) return true;
    (void)TryOfdLock(fd, kQueueStart + slot, 1, F_UNLCK);
    return false;
}

}  // namespace LockQueueDetail

bool QueueOccupied(int fd) { return LockQueueDetail::AnyHeld(fd, 0, kQueueSlots); }

QueuePlace::QueuePlace(int fd, bool writable) : fd_(fd), writable_(writable) {
    namespace D = LockQueueDetail;
    for (int attempt = 0; attempt < D::kJoinTries; ++attempt) {
        const int any = D::SomeHeld(fd);
        const int last = any < 0 ? -1 : D::LastHeld(fd, any, kQueueSpan);
        const int mine = last < 0 ? 0 : D::Wrap(last + 1);
        // The line stays within half the ring, so that the halving above finds its end.
        if (last >= 0 && D::AnyHeld(fd, mine + 1, kQueueSpan)) return;
        if (D::Claim(fd, mine, writable)) {
            slot_ = mine;
            ahead_ = last;
            QueueWatch::current().joined();
            return;
        }
    }
}

QueuePlace::~QueuePlace() { leave(); }

bool QueuePlace::turn(int blockMs) {
    namespace D = LockQueueDetail;
    if (ahead_ < 0) return true;
    const auto held = ConflictingLock(fd_, kQueueStart + ahead_, 1, F_WRLCK);
    if (held) {
        aheadType_ = held->type;
        const short waitType = waitTypeForAhead();
        if (blockMs <= 0 || waitType == F_UNLCK) return false;
        // A request that conflicts with the slot's lock is granted when the desk ahead leaves.
        if (WaitForOfdLock(fd_, kQueueStart + ahead_, 1, waitType, blockMs) != 0) return false;
        (void)TryOfdLock(fd_, kQueueStart + ahead_, 1, F_UNLCK);
    }
    ahead_ = slot_ < 0 ? -1 : D::LastHeld(fd_, slot_ - (kQueueSpan - 1), kQueueSpan - 1);
    aheadType_ = F_WRLCK;
    return ahead_ < 0;
}

short QueuePlace::waitTypeForAhead() const {
    if (aheadType_ == F_WRLCK) return F_RDLCK;
    return writable_ ? F_WRLCK : F_UNLCK;
}

void QueuePlace::skipAhead() {
    ahead_ = -1;
    QueueWatch::current().passedAhead();
}

void QueuePlace::leave() {
    if (slot_ < 0) return;
    (void)TryOfdLock(fd_, kQueueStart + slot_, 1, F_UNLCK);
    slot_ = -1;
    ahead_ = -1;
    QueueWatch::current().left();
}

}  // namespace zk::storage
