// A cap on the size of the files the test process writes, for the
// behaviour of writers whose write the disk cuts short.
//
// While the guard lives, a write past `bytes` stops at the limit (the
// system's RLIMIT_FSIZE) and SIGXFSZ is ignored, so the write returns short or
// fails with EFBIG as on a full disk; the old limit and signal disposition
// come back when it ends. ExpectCutShortKeepsTheOldFile drives one writer
// through such a cut and again with room.
#pragma once

#include <sys/resource.h>

#include <csignal>
#include <functional>

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "testsupport/Fixture.h"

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

// Writes `file` (holding old bytes, alone in its folder) through `write`
// with files capped at 10,000 bytes: the write must fail, the old bytes stay
// and no temporary file is left beside it. With room again `write` must
// succeed and write more than the cap.
inline void ExpectCutShortKeepsTheOldFile(const QString& file, const std::function<bool()>& write) {
    const QByteArray old = "alte Datei\r\n";
    WriteFile(file, old);
    bool written = true;
    {
        const FileSizeLimit cap(10000);
        written = write();
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(ReadFile(file), old);
    EXPECT_EQ(QFileInfo(file).dir().entryList(QDir::Files | QDir::Hidden),
              QStringList{QFileInfo(file).fileName()})
        << "no temporary file is left";
    EXPECT_TRUE(write());
    EXPECT_GT(ReadFile(file).size(), 10000);
}

}  // namespace zk::test
