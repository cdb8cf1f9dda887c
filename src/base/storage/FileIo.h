// The system calls through which the store reads and writes its files.
//
// Every data read and write of the storage layer goes through FileIo::current()
// so that tests can install an implementation that fails the k-th write with
// EIO, ENOSPC or EFBIG, or writes only part of a buffer. Opening, closing and
// locking use the system directly. Each call returns what the system call
// returns and sets errno the same way (-1 and errno on failure).
//
// Reads under a read lock may be served from a mapping of the file
// (MappedReads.h) made by mapForReading and read by readMapped: an
// implementation that makes none (returns nullptr) has every read go through
// its pread. A record write by number looks at the header and sets the move
// marker through a writable shared mapping of the file's first page
// (HeaderPage.h) made by mapForWriting and written by writeMapped: an
// implementation that makes none has those go through pread and pwrite.
#pragma once

#include <sys/types.h>

#include <cstddef>

#include "base/core/ProcessWide.h"

namespace zk::storage {

class FileIo {
public:
    virtual ~FileIo() = default;

    virtual ssize_t pread(int fd, void* buffer, size_t count, off_t offset);
    virtual ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset);
    virtual int ftruncate(int fd, off_t length);
    // posix_fallocate, but -1 with errno set on failure like the others.
    virtual int fallocate(int fd, off_t offset, off_t length);
    virtual int fdatasync(int fd);
    // A read-only shared mapping of the first `length` bytes of the file
    // (mmap), or nullptr with errno set. It is unmapped with munmap.
    virtual const char* mapForReading(int fd, size_t length);
    // Runs `reads(context)`, which reads only the bytes [from, from + count)
    // of a mapping of the file `fd` made above, guarded (BusGuard.h): 0, or
    // the errno of a failed read (EIO).
    virtual int readMapped(int fd, const char* from, size_t count, void (*reads)(void*), void* context);
    // A shared mapping for reading and writing of the first `length` bytes of
    // the file (mmap), or nullptr with errno set. It is unmapped with munmap.
    virtual char* mapForWriting(int fd, size_t length);
    // Copies `count` bytes from `from` to `to`, within a mapping of the file
    // `fd` made by mapForWriting, guarded (BusGuard.h): 0, or the errno of a
    // failed access (EIO).
    virtual int writeMapped(int fd, char* to, const void* from, size_t count);

    static FileIo& current() { return ProcessWide<FileIo>::get(); }
};

}  // namespace zk::storage
