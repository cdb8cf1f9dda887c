/*
 * Forwards the store's file access to the system and brings every failure into one form. Plain
 * calls give -1 and errno, the mapping calls nullptr, and access to mapped bytes runs inside
 * GuardedRun, which gives an error number instead.
 */
#include "base/storage/FileIo.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include <QtGlobal>

#include "base/storage/BusGuard.h"

namespace zk::storage {

ssize_t FileIo::pread(int fd, void* buffer, size_t count, off_t offset) {
    return ::pread(fd, buffer, count, offset);
}

ssize_t FileIo::pwrite(int fd, const void* buffer, size_t count, off_t offset) {
    return ::pwrite(fd, buffer, count, offset);
}

int FileIo::ftruncate(int fd, off_t length) { return ::ftruncate(fd, length); }

int FileIo::fallocate(int fd, off_t offset, off_t length) {
    // posix_fallocate returns its error number and does not set errno, so the number is moved
    // there for callers that read errno.
    const int rc = ::posix_fallocate(fd, offset, length);
    if (rc == 0) return 0;
    errno = rc;
    return -1;
}

int FileIo::fdatasync(int fd) { return ::fdatasync(fd); }

const char* FileIo::mapForReading(int fd, size_t length) {
    void* at = ::mmap(nullptr, length, PROT_READ, MAP_SHARED, fd, 0);
    // mmap reports failure as MAP_FAILED, which is not a null pointer.
    return at == MAP_FAILED ? nullptr : static_cast<const char*>(at);
}

int FileIo::readMapped(int, const char* from, size_t count, void (*reads)(void*), void* context) {
    return GuardedRun(from, count, reads, context);
}

char* FileIo::mapForWriting(int fd, size_t length) {
    void* at = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    return at == MAP_FAILED ? nullptr : static_cast<char*>(at);
}

int FileIo::writeMapped(int, char* to, const void* from, size_t count) {
    // GuardedRun takes a plain function pointer and one context pointer, so the lambda can capture
    // nothing and gets its arguments through this struct.
    struct Copy {
        char* to;
        const void* from;
        size_t count;
    } copy{to, from, count};
    const auto writes = [](void* c) {
        const auto* k = static_cast<Copy*>(c);
        // Other processes see the bytes in the order they were written, the
        // page cache's earlier writes (pwrite) first.
        std::atomic_thread_fence(std::memory_order_seq_cst);
        // Four bytes at an address divisible by 4 take the single store; the same four bytes two
        // further on go through memcpy, which promises no such unity.
        if (k->count == sizeof(quint32) && reinterpret_cast<quintptr>(k->to) % sizeof(quint32) == 0) {
            // Four aligned bytes (a marker) in one store, which a kill cannot cut.
            quint32 word = 0;
            // The source may lie at any address, so it is copied into an aligned word first.
            std::memcpy(&word, k->from, sizeof word);
            __atomic_store_n(reinterpret_cast<quint32*>(k->to), word, __ATOMIC_SEQ_CST);
        } else {
            std::memcpy(k->to, k->from, k->count);
        }
        std::atomic_thread_fence(std::memory_order_seq_cst);
    };
    return GuardedRun(to, count, writes, &copy);
}

}  // namespace zk::storage
