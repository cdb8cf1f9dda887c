// A FileIo for tests that fails chosen calls: the k-th write with EIO, ENOSPC
// or EFBIG, a short write, a failing truncation, reservation or flush.
//
// Calls are counted per kind from the moment the scope is installed; kind
// AnyChange counts every pwrite, ftruncate, fallocate and fdatasync together,
// so a test can walk a failure through every step of an operation. A short
// write writes half of the buffer (at least one byte less than asked) and makes
// the next write fail with ENOSPC, as a filling disk does. It makes no
// mappings, so every read and write of the store reaches its pread and pwrite.
#pragma once

#include <vector>

#include "base/storage/FileIo.h"

namespace zk::test {

class FaultyFileIo : public storage::FileIo {
public:
    enum class Op { Read, Write, Truncate, Allocate, Sync, AnyChange };

    // The k-th call (from 1) of `op` fails with `err` and changes nothing.
    FaultyFileIo& failAt(Op op, int k, int err);
    // The k-th pwrite writes only part of the buffer; the next pwrite fails with ENOSPC.
    FaultyFileIo& shortWriteAt(int k);
    // Every call of `op` from the k-th on fails with `err`.
    FaultyFileIo& failFrom(Op op, int k, int err);

    int count(Op op) const { return counts_[static_cast<int>(op)]; }
    int failures() const { return failures_; }

    ssize_t pread(int fd, void* buffer, size_t count, off_t offset) override;
    ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset) override;
    int ftruncate(int fd, off_t length) override;
    int fallocate(int fd, off_t offset, off_t length) override;
    int fdatasync(int fd) override;
    const char* mapForReading(int fd, size_t length) override;
    char* mapForWriting(int fd, size_t length) override;

private:
    struct Fault {
        Op op;
        int k;
        int err;
        bool from;  // every call from k on
        bool shortWrite;
    };
    // The fault that applies to this call of `op` (counted already), or nullptr.
    const Fault* due(Op op) const;
    void countCall(Op op);

    std::vector<Fault> faults_;
    int counts_[6] = {0, 0, 0, 0, 0, 0};
    int failures_ = 0;
    bool enospcNext_ = false;
};

using FaultyFileIoScope = ProcessWide<storage::FileIo>::Scope<FaultyFileIo>;

}  // namespace zk::test
