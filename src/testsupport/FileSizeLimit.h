// A cap on the size of the files the test process writes, for the
// behaviour of writers whose write the disk cuts short.
//
// While the guard lives, a write past `bytes` stops at the limit (the
// system's RLIMIT_FSIZE) and SIGXFSZ is ignored, so the write returns short or
// fails with EFBIG as on a full disk; the old limit and signal disposition
// come back when it ends.
#pragma once

#include <sys/resource.h>

#include <csignal>

#include <gtest/gtest.h>

namespace zk::test {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &old_), 0);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit cap = old_;
        cap.rlim_cur = bytes;
        set_ = setrlimit(RLIMIT_FSIZE, &cap) == 0;
        EXPECT_TRUE(set_) << "file size limit not set";
    }
    ~FileSizeLimit() {
        if (set_) setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, signal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    struct rlimit old_ {};
    void (*signal_)(int) = SIG_DFL;
    bool set_ = false;
};

}  // namespace zk::test
