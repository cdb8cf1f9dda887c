// The line of desks waiting for a data lock, between processes: desks get the
// lock in the order they joined, a desk that releases the lock and asks again
// goes behind them, a desk that died in line or stays in it stopped does not
// hold the others up, and a bounded blocking request ends at its time.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "base/core/Clock.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/DataLocks.h"
#include "base/storage/LockQueue.h"
#include "base/storage/LockWait.h"
#include "base/storage/OfdLock.h"
#include "base/storage/tests/StoreTestSupport.h"
#include "testsupport/Fixture.h"

namespace LockQueueTest {

using StoreTest::Close;
using StoreTest::Open;
using StoreTest::Opened;

// Counts how often a desk passed the desk ahead of it in line.
class PassCounter : public zk::storage::QueueWatch {
public:
    void passedAhead() override { ++passes; }
    int passes = 0;
};

// A desk in a process of its own (own channel table, a handler that counts
// and cancels, the real clock unless `manualClock`); exits with `step`'s
// result, 90 when the handler was asked, 91 when it passed a desk ahead of it
// in line (unless `mayPass`).
pid_t StartDesk(const std::function<int()>& step, bool manualClock = false, bool mayPass = false) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    int code = 99;
    {
        zk::storage::ChannelTable table;
        const zk::ProcessWide<zk::storage::ChannelTable>::Borrow useTable(table);
        zk::Clock real;
        zk::ManualClock manual;
        const zk::ProcessWide<zk::Clock>::Borrow useClock(manualClock ? static_cast<zk::Clock&>(manual)
                                                                      : real);
        StoreTest::CountingHandler handler;
        const zk::StorageErrorHandlerSlot::Borrow useHandler(handler);
        PassCounter watch;
        const zk::ProcessWide<zk::storage::QueueWatch>::Borrow useWatch(watch);
        code = step();
        if (handler.count > 0) code = 90;
        if (code == 0 && !mayPass && watch.passes != 0) code = 91;
    }
    ::_exit(code);
}

int ExitOf(pid_t pid) {
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

class LockQueue : public zk::test::Fixture {
protected:
    LockQueue() {
        zk::test::WriteFile(file(), StoreTest::FileBytes(14, 256, 14, 11));
        zk::test::WriteFile(order(), "");
    }
    QString file() const { return path(QStringLiteral("Q.PAR")); }
    QString order() const { return path(QStringLiteral("order")); }

    // Appends `mark` to the order file.
    static void Mark(const QString& orderFile, char mark) {
        const int fd = ::open(QFile::encodeName(orderFile).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
        if (fd < 0) return;
        const ssize_t ignored = ::write(fd, &mark, 1);
        (void)ignored;
        ::close(fd);
    }
    // A desk that opens the file in `mode`, says so (the file <mark>.open),
    // waits until another desk holds a structure lock and `before` desks are in
    // line, then takes a structure lock (a read lock for mode 102), marks the
    // order file, holds the lock 20 ms and leaves.
    pid_t Taker(char mark, qint16 mode, int before = 0) {
        const QString f = file(), o = order(),
                      opened = path(QString(QLatin1Char(mark)) + QStringLiteral(".open"));
        return StartDesk([f, o, opened, mark, mode, before] {
            Opened c = Open(f, mode);
            if (c.channel == 0) return 2;
            const int fd = zk::storage::ChannelTable::current().fd(c.channel);
            zk::test::WriteFile(opened, "1");
            // (A write lock: the short read locks of other desks' opens do not count.)
            for (int i = 0; !zk::storage::OfdLockConflicts(fd, 0, zk::storage::kDataRangeEnd, F_RDLCK) ||
                            InLineNow(fd) != before;
                 ++i) {
                if (i == 30000) return 4;  // the test gave up
                ::usleep(1000);
            }
            {
                std::optional<zk::storage::DataLock> lock;
                if (mode == 102)
                    lock.emplace(zk::storage::ReadLock(c.channel));
                else
                    lock.emplace(zk::storage::StructureLock(c.channel));
                if (!lock->ok()) return 3;
                Mark(o, mark);
                ::usleep(20'000);
            }
            Close(c);
            return 0;
        });
    }
    // Waits (real time, up to 30 s at any load) until the desk of `mark` opened the file.
    bool HasOpened(char mark) const {
        const QString opened = path(QString(QLatin1Char(mark)) + QStringLiteral(".open"));
        for (int i = 0; i < 30000 && !QFile::exists(opened); ++i) ::usleep(1000);
        return QFile::remove(opened);
    }
    // Waits (real time, up to 30 s at any load) until `count` desks are in line on `fd`.
    static bool InLine(int fd, int count) {
        for (int i = 0; i < 30000; ++i) {
            if (InLineNow(fd) == count) return true;
            ::usleep(1000);
        }
        return false;
    }
    // How many desks other than the descriptor's own are in line now.
    static int InLineNow(int fd) {
        int held = 0;
        for (int s = 0; s < zk::storage::kQueueSlots; ++s)
            if (zk::storage::OfdLockConflicts(fd, zk::storage::kQueueStart + s, 1, F_WRLCK)) ++held;
        return held;
    }
};

// The holder releases and asks again at once: the desks that waited get the
// lock first, in the order they joined, whether they read or write.
TEST_F(LockQueue, WaitingDesksComeFirstInTheirOrder) {
    const struct {
        const char* name;
        qint16 firstMode, secondMode;
    } cases[] = {{"two writers", 100, 100},
                 {"a reader, then a writer", 102, 100},
                 {"a writer, then a reader", 100, 102}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        zk::test::WriteFile(order(), "");
        Opened holder = Open(file(), 100);
        ASSERT_GT(holder.channel, 0);
        const int fd = channels().fd(holder.channel);
        const pid_t a = Taker('A', c.firstMode, 0);
        const pid_t b = Taker('B', c.secondMode, 1);
        ASSERT_TRUE(HasOpened('A') && HasOpened('B'));
        std::optional<zk::storage::StructureLock> lock;
        lock.emplace(holder.channel);
        ASSERT_TRUE(lock->ok());
        ASSERT_TRUE(InLine(fd, 2));
        lock.reset();
        {
            const zk::ProcessWide<zk::Clock>::Scope<zk::Clock> real;
            const zk::storage::StructureLock again(holder.channel);
            EXPECT_TRUE(again.ok());
            Mark(order(), 'H');
        }
        EXPECT_EQ(ExitOf(a), 0);
        EXPECT_EQ(ExitOf(b), 0);
        EXPECT_EQ(zk::test::ReadFile(order()), "ABH");
        EXPECT_FALSE(zk::storage::QueueOccupied(fd));
        Close(holder);
    }
}

// A desk killed while in line gives its place up: the desk behind it gets
// the lock when it is released, without waiting for the dead desk's turn
// (it passes nobody).
TEST_F(LockQueue, ADeskKilledInLineHoldsNobodyUp) {
    Opened holder = Open(file(), 100);
    ASSERT_GT(holder.channel, 0);
    const int fd = channels().fd(holder.channel);
    const pid_t a = Taker('A', 100, 0);
    const pid_t b = Taker('B', 102, 1);
    ASSERT_TRUE(HasOpened('A') && HasOpened('B'));
    std::optional<zk::storage::StructureLock> lock;
    lock.emplace(holder.channel);
    ASSERT_TRUE(InLine(fd, 2));
    ::kill(a, SIGKILL);
    EXPECT_EQ(ExitOf(a), -1);
    ASSERT_TRUE(InLine(fd, 1));
    lock.reset();
    EXPECT_EQ(ExitOf(b), 0);
    EXPECT_EQ(zk::test::ReadFile(order()), "B");
    Close(holder);
}

// A desk ahead that stays in line without taking the lock (a stopped
// process) is passed once the line did not move for the lock limit; the
// desk behind it gets the lock without the error handler.
TEST_F(LockQueue, AStoppedDeskInLineIsPassedAfterTheLimit) {
    Opened holder = Open(file(), 100);
    ASSERT_GT(holder.channel, 0);
    const int fd = channels().fd(holder.channel);
    const pid_t a = Taker('A', 100);
    ASSERT_TRUE(HasOpened('A'));
    std::optional<zk::storage::StructureLock> lock;
    lock.emplace(holder.channel);
    ASSERT_TRUE(InLine(fd, 1));
    ::kill(a, SIGSTOP);
    int status = 0;
    ASSERT_EQ(::waitpid(a, &status, WUNTRACED), a);
    ASSERT_TRUE(WIFSTOPPED(status));
    lock.reset();
    const QString f = file(), o = order();
    const pid_t b = StartDesk(
        [f, o] {
            Opened c = Open(f, 102);
            const qint32 before = zk::Clock::current().tickCount();
            PassCounter watch;
            {
                const zk::ProcessWide<zk::storage::QueueWatch>::Borrow useWatch(watch);
                const zk::storage::ReadLock read(c.channel);
                if (!read.ok()) return 3;
                Mark(o, 'B');
            }
            const qint32 waited = zk::Clock::current().tickCount() - before;
            Close(c);
            if (watch.passes != 1) return 5;
            return waited == zk::storage::kLockWaitMs ? 0 : 4;
        },
        true, true);
    EXPECT_EQ(ExitOf(b), 0);
    ::kill(a, SIGCONT);
    EXPECT_EQ(ExitOf(a), 0);
    EXPECT_EQ(zk::test::ReadFile(order()), "BA");
    Close(holder);
}

// A bounded blocking request gives up, not before the time it was given, when
// the lock is not released, and returns with the lock when it is, before
// its time. The times are printed.
TEST_F(LockQueue, ABoundedWaitEndsWithTheReleaseOrAtItsTime) {
    ASSERT_TRUE(zk::storage::CanWaitForLocks());
    Opened holder = Open(file(), 100);
    ASSERT_GT(holder.channel, 0);
    const int held = channels().fd(holder.channel);
    ASSERT_EQ(zk::storage::TryOfdLock(held, 0, 100, F_WRLCK), 0);
    const int fd = ::open(QFile::encodeName(file()).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    using Clock = std::chrono::steady_clock;

    auto start = Clock::now();
    EXPECT_EQ(zk::storage::WaitForOfdLock(fd, 50, 10, F_RDLCK, 120), EAGAIN);
    const auto waited = Clock::now() - start;
    EXPECT_GE(waited, std::chrono::milliseconds(115));

    // Released by another process after 50 ms: the request is granted then.
    const pid_t releaser = ::fork();
    if (releaser == 0) {
        ::usleep(50'000);
        ::_exit(zk::storage::TryOfdLock(held, 0, 100, F_UNLCK) == 0 ? 0 : 1);
    }
    // The bound lies far beyond the release, so only a wait that missed the
    // release reaches it, whatever the machine's load.
    constexpr int kBoundMs = 120'000;
    start = Clock::now();
    EXPECT_EQ(zk::storage::WaitForOfdLock(fd, 50, 10, F_WRLCK, kBoundMs), 0);
    const auto granted = Clock::now() - start;
    EXPECT_LT(granted, std::chrono::milliseconds(kBoundMs)) << "the wait missed the release";
    EXPECT_EQ(ExitOf(releaser), 0);
    std::printf("[ wait     ] gave up after %.1f ms (120 asked), granted after %.1f ms (released after 50)\n",
                std::chrono::duration<double, std::milli>(waited).count(),
                std::chrono::duration<double, std::milli>(granted).count());
    ::close(fd);
    Close(holder);
}

}  // namespace LockQueueTest
