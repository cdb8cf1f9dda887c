// Several processes opening one missing file at once: one of them creates it,
// the others wait for the creation and open the file it made; none calls it
// damaged, and the file holds exactly its header and zeroed reserved records.
// The race runs StressTrials rounds (ZK_KILL_TRIALS); a creator stopped
// between two pages of its write shows the wait every time.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <optional>
#include <random>
#include <vector>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "base/core/Clock.h"
#include "base/core/FieldPacking.h"
#include "base/platform/Interaction.h"
#include "base/platform/StorageErrorHandler.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/FileIo.h"
#include "base/storage/LockQueue.h"
#include "base/storage/RecordFileStore.h"
#include "base/storage/tests/StoreTestSupport.h"
#include "base/storage/tests/StressTrials.h"
#include "testsupport/Fixture.h"

namespace ConcurrentCreationTest {

class ConcurrentCreation : public zk::test::Fixture {};

struct Kind {
    const char* extension;
    qint32 first;
    qint16 length;
};
constexpr Kind kKinds[] = {{".RGT", 21, 1024}, {".Z5R", 6, 896}};

enum Exit { Opened = 0, Refused = 1, Wrong = 2 };

// Opens `file` in a child of its own (real clock, no user, a handler that
// counts and cancels, the system calls of `io` when given) once it has read
// a byte from `start`; exits Opened, Refused (the error handler was asked) or Wrong (the
// open gave a wrong header).
pid_t StartOpener(const QString& file, const Kind& k, qint16 mode, int start,
                  zk::storage::FileIo* io = nullptr) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    int code = Wrong;
    {
        zk::storage::ChannelTable table;
        const zk::ProcessWide<zk::storage::ChannelTable>::Borrow useTable(table);
        zk::Clock clock;
        const zk::ProcessWide<zk::Clock>::Borrow useClock(clock);
        StoreTest::CountingHandler handler;
        const zk::StorageErrorHandlerSlot::Borrow useHandler(handler);
        zk::NoUserInteraction nobody;
        const zk::InteractionSlot::Borrow useNobody(nobody);
        std::optional<zk::ProcessWide<zk::storage::FileIo>::Borrow> useIo;
        if (io != nullptr) useIo.emplace(*io);
        char go = 0;
        (void)::read(start, &go, 1);
        StoreTest::Opened o = StoreTest::Open(file, mode);
        if (handler.count > 0)
            code = Refused;
        else if (o.channel > 0 && o.last == k.first - 1)
            code = Opened;
        if (o.channel > 0) StoreTest::Close(o);
    }
    ::_exit(code);
}

int ExitOf(pid_t pid) {
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// Whether `bytes` are a new file of kind `k`: the header the store writes and
// 0 bytes up to the end of the reserved records.
bool IsNewFile(const QByteArray& bytes, const Kind& k) {
    const qsizetype reserved = qsizetype(k.first - 1) * k.length;
    if (bytes.size() != reserved) return false;
    if (zk::CVL(bytes.mid(0, 4)) != k.first - 1 || zk::CVL(bytes.mid(4, 4)) != k.first ||
        zk::CVI(bytes.mid(8, 2)) != 710 || zk::CVI(bytes.mid(10, 2)) != k.length)
        return false;
    return bytes.mid(60) == QByteArray(reserved - 60, '\0');
}

TEST_F(ConcurrentCreation, SixOpenersOfAMissingFileAllOpenIt) {
    constexpr int kOpeners = 6;
    const int rounds = StoreTest::StressTrials(20);
    for (const Kind& k : kKinds) {
        int refused = 0, wrong = 0, badFiles = 0;
        for (int round = 0; round < rounds; ++round) {
            const QString file = path(QStringLiteral("R%1").arg(round) + QLatin1String(k.extension));
            int start[2];
            ASSERT_EQ(::pipe(start), 0);
            std::vector<pid_t> openers;
            for (int i = 0; i < kOpeners; ++i) openers.push_back(StartOpener(file, k, 100, start[0]));
            ::close(start[0]);
            const QByteArray go(kOpeners, 'g');  // all of them go
            EXPECT_EQ(::write(start[1], go.constData(), go.size()), go.size());
            ::close(start[1]);
            for (const pid_t pid : openers) {
                const int code = ExitOf(pid);
                refused += code == Refused ? 1 : 0;
                wrong += code != Opened && code != Refused ? 1 : 0;
            }
            badFiles += IsNewFile(zk::test::ReadFile(file), k) ? 0 : 1;
        }
        std::cout << "[ create   ] " << k.extension << ": " << rounds << " rounds of " << kOpeners
                  << " openers, refused " << refused << ", wrong " << wrong << ", wrong files " << badFiles
                  << std::endl;
        EXPECT_EQ(refused, 0) << k.extension;
        EXPECT_EQ(wrong, 0) << k.extension;
        EXPECT_EQ(badFiles, 0) << k.extension;
    }
}

// Writes every write one 4096-byte piece at a time; after each piece it says
// so on `progress` and waits for a byte on `go`. The parent so stops a copy
// between two pieces of its choice and kills it there, where a kill inside
// the system call cuts a write.
class PacedFileIo : public zk::storage::FileIo {
public:
    PacedFileIo(int progress, int go) : progress_(progress), go_(go) {}
    ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset) override {
        size_t done = 0;
        while (done < count) {
            const size_t piece = std::min<size_t>(4096, count - done);
            const ssize_t n =
                FileIo::pwrite(fd, static_cast<const char*>(buffer) + done, piece, offset + off_t(done));
            if (n <= 0) return done > 0 ? ssize_t(done) : n;
            done += size_t(n);
            char c = 'p';
            if (::write(progress_, &c, 1) == 1) (void)::read(go_, &c, 1);
        }
        return ssize_t(done);
    }

private:
    int progress_;
    int go_;
};

// A creator stopped after the first piece of its creation's write: an opener
// beside it waits in the file's line (for the creator's structure lock), and
// once the creator goes on, both open the file it made.
TEST_F(ConcurrentCreation, AFileBeingCreatedIsWaitedFor) {
    const Kind& k = kKinds[0];  // 20 KiB of reserved records: five pieces
    const QString file = path(QStringLiteral("LANGSAM") + QLatin1String(k.extension));
    for (const qint16 mode : {100, 102}) {
        SCOPED_TRACE(mode);
        QFile::remove(file);
        int start[2], progress[2], go[2];
        ASSERT_EQ(::pipe(start), 0);
        ASSERT_EQ(::pipe(progress), 0);
        ASSERT_EQ(::pipe(go), 0);
        PacedFileIo paced(progress[1], go[0]);
        const pid_t creator = StartOpener(file, k, 100, start[0], &paced);
        ::close(start[0]);
        EXPECT_EQ(::write(start[1], "g", 1), 1);
        ::close(start[1]);
        char c = 0;
        ASSERT_EQ(::read(progress[0], &c, 1), 1) << "the creator wrote nothing";
        const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);

        int now[2];
        ASSERT_EQ(::pipe(now), 0);
        EXPECT_EQ(::write(now[1], "g", 1), 1);
        const pid_t opener = StartOpener(file, k, mode, now[0]);
        ::close(now[0]);
        ::close(now[1]);
        bool waits = false;  // (a generous bound: the opener gets there at any load)
        for (int i = 0; i < 60000 && !(waits = zk::storage::QueueOccupied(fd)); ++i) ::usleep(500);
        EXPECT_TRUE(waits) << "the opener did not wait for the creation";
        const QByteArray goOn(64, 'g');
        EXPECT_EQ(::write(go[1], goOn.constData(), goOn.size()), goOn.size());
        EXPECT_EQ(ExitOf(opener), Opened);
        EXPECT_EQ(ExitOf(creator), Opened);
        EXPECT_TRUE(IsNewFile(zk::test::ReadFile(file), k));
        for (const int f : {fd, progress[0], progress[1], go[0], go[1]}) ::close(f);
    }
}

// A copy creating one missing file after another is killed after a random
// number of its 4096-byte writes, mostly inside a creation, whose write the
// kill cuts at that boundary. Every file it began then opens for the next
// copy, without the error dialog, and holds exactly a new file; a read-only
// open of the file the kill cut finds it missing, like a file never created,
// and leaves it for the next writer. StressTrials trials (ZK_KILL_TRIALS)
// whose kill cut a file; a trial whose kill fell between two creations is
// run again, up to five times the count in all.
TEST_F(ConcurrentCreation, ACreatorKilledAtARandomMomentLeavesNoDamagedFile) {
    const Kind& k = kKinds[0];
    const qint64 reserved = qint64(k.first - 1) * k.length;
    const int pieces = int((reserved + 4095) / 4096);  // of one creation
    const int trials = StoreTest::StressTrials(10);
    std::mt19937 rng(18);
    int cut = 0, refused = 0, wrong = 0, badFiles = 0, readOnlyWrong = 0, run = 0;
    for (int trial = 0; cut < trials && trial < 5 * trials; ++trial) {
        ++run;
        const QString folder = path(QStringLiteral("T%1").arg(trial));
        ASSERT_TRUE(QDir().mkpath(folder));
        const auto fileOf = [&](int i) {
            return folder + QStringLiteral("/N%1").arg(i) + QLatin1String(k.extension);
        };
        int progress[2], go[2];
        ASSERT_EQ(::pipe(progress), 0);
        ASSERT_EQ(::pipe(go), 0);
        const pid_t creator = ::fork();
        if (creator == 0) {
            ::close(progress[0]);
            ::close(go[1]);
            zk::storage::ChannelTable table;
            const zk::ProcessWide<zk::storage::ChannelTable>::Borrow useTable(table);
            StoreTest::CountingHandler handler;
            const zk::StorageErrorHandlerSlot::Borrow useHandler(handler);
            zk::NoUserInteraction nobody;
            const zk::InteractionSlot::Borrow useNobody(nobody);
            PacedFileIo paced(progress[1], go[0]);
            const zk::ProcessWide<zk::storage::FileIo>::Borrow useIo(paced);
            for (int i = 0; i < 100; ++i) {
                QString file = fileOf(i);
                qint16 channel = 0;
                qint32 last = 0;
                bool wasOpen = false;
                BIBModul01::DB_Open(file, 999, channel, last, wasOpen);
            }
            ::_exit(0);
        }
        ::close(progress[1]);
        ::close(go[0]);
        // Up to three creations' writes: the kill falls inside one unless it
        // comes right after a creation's last piece.
        const int stopAt = std::uniform_int_distribution<int>(1, 3 * pieces)(rng);
        char c = 0;
        for (int written = 0; ::read(progress[0], &c, 1) == 1 && ++written < stopAt;)
            EXPECT_EQ(::write(go[1], "g", 1), 1);
        ::kill(creator, SIGKILL);
        ::waitpid(creator, nullptr, 0);
        ::close(progress[0]);
        ::close(go[1]);

        for (int i = 0; QFile::exists(fileOf(i)); ++i) {
            const QString file = fileOf(i);
            const QByteArray left = zk::test::ReadFile(file);
            const bool wasCut = !left.isEmpty() && left.size() < reserved;
            cut += wasCut ? 1 : 0;
            if (wasCut) {
                StoreTest::CountingHandler handler(zk::ErrAnswer::Cancel);
                const zk::StorageErrorHandlerSlot::Borrow useHandler(handler);
                StoreTest::Opened r = StoreTest::Open(file, 102);
                const bool missing = r.channel == 0 && handler.count == 1 &&
                                     handler.last.code == zk::storage::StoreErr::Missing;
                readOnlyWrong += missing && zk::test::ReadFile(file) == left ? 0 : 1;
                if (r.channel > 0) StoreTest::Close(r);
            }
            int start[2];
            ASSERT_EQ(::pipe(start), 0);
            EXPECT_EQ(::write(start[1], "g", 1), 1);
            const pid_t opener = StartOpener(file, k, 100, start[0]);
            ::close(start[0]);
            ::close(start[1]);
            const int code = ExitOf(opener);
            refused += code == Refused ? 1 : 0;
            wrong += code != Opened && code != Refused ? 1 : 0;
            badFiles += IsNewFile(zk::test::ReadFile(file), k) ? 0 : 1;
        }
    }
    std::cout << "[ create   ] killed creators: " << run << " trials, files cut by the kill " << cut
              << ", refused " << refused << ", wrong " << wrong << ", wrong files " << badFiles
              << ", read-only opens not finding a cut file missing " << readOnlyWrong << std::endl;
    EXPECT_GE(cut, trials) << "too few kills fell inside a creation";
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(badFiles, 0);
    EXPECT_EQ(readOnlyWrong, 0);
}

}  // namespace ConcurrentCreationTest
