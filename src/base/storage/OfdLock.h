// Open-file-description byte-range locks: the one lock primitive of the store.
//
// Unlike plain POSIX record locks they stay when another descriptor of the
// same file is closed, and they exclude between two descriptors of one process.
#pragma once

#include <optional>

#include <QtGlobal>

namespace zk::storage {

// One try without waiting of a lock of `type` (F_RDLCK, F_WRLCK or F_UNLCK) on
// `length` bytes from `start`: 0, or the errno (EAGAIN when held elsewhere).
[[nodiscard]] int TryOfdLock(int fd, qint64 start, qint64 length, short type);

// True when another open file description holds a lock on the range that
// conflicts with `type`.
bool OfdLockConflicts(int fd, qint64 start, qint64 length, short type);

// One lock that another open file description holds on the range and that
// conflicts with `type` (which one, when several do, is the system's
// choice): its first byte and its type; nothing when none does or the system
// cannot tell.
struct HeldLockInfo {
    qint64 start = 0;
    short type = 0;  // F_RDLCK or F_WRLCK
};
std::optional<HeldLockInfo> ConflictingLock(int fd, qint64 start, qint64 length, short type);

}  // namespace zk::storage
