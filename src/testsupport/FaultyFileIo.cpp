/*
 * Every overridden call raises its counters first and then asks due() whether a planned fault
 * applies; it either sets errno and returns -1 or hands the call on to FileIo. The counting has to
 * come first, because due() compares the raised counters, which makes the first call number 1.
 * Faults stay in the order they were added, and the first match decides.
 */
#include "testsupport/FaultyFileIo.h"

#include <cerrno>

namespace zk::test {

FaultyFileIo& FaultyFileIo::failAt(Op op, int k, int err) {
    faults_.push_back({op, k, err, false, false});
    return *this;
}

FaultyFileIo& FaultyFileIo::failFrom(Op op, int k, int err) {
    faults_.push_back({op, k, err, true, false});
    return *this;
}

FaultyFileIo& FaultyFileIo::shortWriteAt(int k) {
    faults_.push_back({Op::Write, k, ENOSPC, false, true});
    return *this;
}

void FaultyFileIo::countCall(Op op) {
    ++counts_[static_cast<int>(op)];
    if (op != Op::Read) ++counts_[static_cast<int>(Op::AnyChange)];
}

const FaultyFileIo::Fault* FaultyFileIo::due(Op op) const {
    for (const Fault& f : faults_) {
        // The counter is that of the fault's kind, not of the call: after one write and one flush,
        // an AnyChange fault with k = 2 hits the flush, though Sync stands at 1.
        const int n = counts_[static_cast<int>(f.op)];
        const bool kindMatches = f.op == op || (f.op == Op::AnyChange && op != Op::Read);
        if (kindMatches && (f.from ? n >= f.k : n == f.k)) return &f;
    }
    return nullptr;
}

ssize_t FaultyFileIo::pread(int fd, void* buffer, size_t count, off_t offset) {
    countCall(Op::Read);
    if (const Fault* f = due(Op::Read)) {
        ++failures_;
        errno = f->err;
        return -1;
    }
    return FileIo::pread(fd, buffer, count, offset);
}

ssize_t FaultyFileIo::pwrite(int fd, const void* buffer, size_t count, off_t offset) {
    countCall(Op::Write);
    // The failure owed after a short write goes before the planned faults, yet this call is
    // already counted, so an exact fault for the same number passes unused.
    if (enospcNext_) {
        enospcNext_ = false;
        ++failures_;
        errno = ENOSPC;
        return -1;
    }
    if (const Fault* f = due(Op::Write)) {
        ++failures_;
        // Five bytes become two; a write of one byte or none cannot be shortened and fails
        // outright.
        if (f->shortWrite && count > 1) {
            enospcNext_ = true;
            return FileIo::pwrite(fd, buffer, count / 2, offset);
        }
        errno = f->err;
        return -1;
    }
    return FileIo::pwrite(fd, buffer, count, offset);
}

int FaultyFileIo::ftruncate(int fd, off_t length) {
    countCall(Op::Truncate);
    if (const Fault* f = due(Op::Truncate)) {
        ++failures_;
        errno = f->err;
        return -1;
    }
    return FileIo::ftruncate(fd, length);
}

int FaultyFileIo::fallocate(int fd, off_t offset, off_t length) {
    countCall(Op::Allocate);
    if (const Fault* f = due(Op::Allocate)) {
        ++failures_;
        errno = f->err;
        return -1;
    }
    return FileIo::fallocate(fd, offset, length);
}

int FaultyFileIo::fdatasync(int fd) {
    countCall(Op::Sync);
    if (const Fault* f = due(Op::Sync)) {
        ++failures_;
        errno = f->err;
        return -1;
    }
    return FileIo::fdatasync(fd);
}

const char* FaultyFileIo::mapForReading(int, size_t) {
    errno = ENODEV;
    return nullptr;
}

char* FaultyFileIo::mapForWriting(int, size_t) {
    errno = ENODEV;
    return nullptr;
}

}  // namespace zk::test
