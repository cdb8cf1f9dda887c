// Copies killed or stopped at random moments: a killed copy leaves its
// temporary file beside the target, and the next copy to that target
// removes every such file that no running copy holds, while the temporary
// file of a copy that is only stopped stays and its copy ends well.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include <cstdlib>
#include <random>

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "base/files/FileCopy.h"
#include "testsupport/Fixture.h"

namespace FileCopyKillTest {

int Trials(int byDefault) {
    const char* text = std::getenv("ZK_KILL_TRIALS");
    const int n = text != nullptr ? std::atoi(text) : 0;
    return n > 0 ? n : byDefault;
}

class FileCopyKilled : public zk::test::Fixture {
protected:
    void SetUp() override {
        QByteArray bytes(16 * 1024 * 1024, Qt::Uninitialized);
        std::mt19937 random(7);
        for (char& b : bytes) b = char(random());
        zk::test::WriteFile(path(QStringLiteral("Quelle.ZMP")), bytes);
    }
    QString ziel() const { return path(QStringLiteral("Ziel.ZMP.kopie")); }
    // The temporary files of copies to the target, and their bytes together.
    QFileInfoList temporaries() const {
        return QDir(folder()).entryInfoList({QStringLiteral(".Ziel.ZMP.kopie.*.tmp")},
                                            QDir::Files | QDir::Hidden | QDir::System);
    }
    static qint64 BytesOf(const QFileInfoList& files) {
        qint64 n = 0;
        for (const QFileInfo& f : files) n += f.size();
        return n;
    }
    // A child copying the source to the target again and again (once with
    // `once`); it exits 0 when every copy it finished went well.
    pid_t copying(bool once) const {
        const pid_t pid = ::fork();
        if (pid == 0) {
            do {
                if (zk::CopyFileReplacing(path(QStringLiteral("Quelle.ZMP")), ziel())) ::_exit(1);
            } while (!once);
            ::_exit(0);
        }
        return pid;
    }
};

TEST_F(FileCopyKilled, TheNextCopyRemovesWhatKilledCopiesLeft) {
    std::mt19937 random(11);
    const int trials = Trials(12);
    int leftBehind = 0;
    qint64 bytesLeft = 0;
    for (int t = 0; t < trials; ++t) {
        const pid_t child = copying(false);
        ASSERT_GT(child, 0);
        ::usleep(1000 * (1 + random() % 80));
        ::kill(child, SIGKILL);
        ASSERT_EQ(::waitpid(child, nullptr, 0), child);
        const QFileInfoList left = temporaries();
        leftBehind += int(left.size());
        bytesLeft += BytesOf(left);
        // The next copy takes every file with content; an empty one is left
        // to a copy that may be about to mark it, until it is old.
        ASSERT_FALSE(zk::CopyFileReplacing(path(QStringLiteral("Quelle.ZMP")), ziel()));
        for (const QFileInfo& f : temporaries()) {
            EXPECT_EQ(f.size(), 0) << f.fileName().toStdString();
            const QByteArray name = QFile::encodeName(f.absoluteFilePath());
            const struct utimbuf hourAgo { ::time(nullptr) - 3600, ::time(nullptr) - 3600 };
            ASSERT_EQ(::utime(name.constData(), &hourAgo), 0);
        }
        EXPECT_EQ(zk::RemoveAbandonedCopies(ziel()), int(temporaries().size()));
        EXPECT_TRUE(temporaries().isEmpty());
        EXPECT_EQ(zk::test::ReadFile(ziel()), zk::test::ReadFile(path(QStringLiteral("Quelle.ZMP"))));
    }
    std::printf("[ kill     ] %d killed copies left %d temporary files, %lld bytes; none stayed\n", trials,
                leftBehind, static_cast<long long>(bytesLeft));
}

TEST_F(FileCopyKilled, AStoppedCopyKeepsItsTemporaryFileAndEndsWell) {
    std::mt19937 random(13);
    const int trials = Trials(6);
    int caught = 0;
    for (int t = 0; t < trials; ++t) {
        const pid_t child = copying(true);
        ASSERT_GT(child, 0);
        ::usleep(1000 * (1 + random() % 20));
        ::kill(child, SIGSTOP);
        const QFileInfoList before = temporaries();
        ASSERT_FALSE(zk::CopyFileReplacing(path(QStringLiteral("Quelle.ZMP")), ziel()));
        EXPECT_EQ(temporaries(), before) << "a running copy's file is its own";
        caught += before.isEmpty() ? 0 : 1;
        ::kill(child, SIGCONT);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the stopped copy failed";
        EXPECT_TRUE(temporaries().isEmpty());
    }
    std::printf("[ stop     ] %d of %d copies stopped inside their write\n", caught, trials);
}

}  // namespace FileCopyKillTest
