// File access for the kill tests of the record writes: every write goes in
// pieces that end at the file's 4096-byte page boundaries, and after each
// piece, and after each store into a mapping of the file (the header page's
// marker), the test's hook `changed` runs, there to stop or hold the process
// at that very step.
#pragma once

#include <sys/types.h>

#include <algorithm>
#include <cstddef>

#include "base/storage/FileIo.h"

namespace StoreTest {

class PageByPageIo : public zk::storage::FileIo {
public:
    ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset) override {
        size_t done = 0;
        while (done < count) {
            const off_t at = offset + off_t(done);
            const size_t piece = std::min<size_t>(4096 - size_t(at % 4096), count - done);
            const ssize_t n = FileIo::pwrite(fd, static_cast<const char*>(buffer) + done, piece, at);
            if (n <= 0) return done > 0 ? ssize_t(done) : n;
            done += size_t(n);
            changed();
        }
        return ssize_t(done);
    }
    int writeMapped(int fd, char* to, const void* from, size_t count) override {
        const int err = FileIo::writeMapped(fd, to, from, count);
        changed();
        return err;
    }

protected:
    // Runs after each piece of a write and each store into a mapping.
    virtual void changed() = 0;
};

}  // namespace StoreTest
