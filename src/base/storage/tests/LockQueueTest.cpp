// The line of desks waiting for a data lock, between processes: desks get the
// lock in the order they joined, a desk that releases the lock and asks again
// goes behind them, a desk that died in line or stays in it stopped does not
// hold the others up, and a bounded blocking request ends at its time.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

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

// Two pipes between the test and one desk, made before the fork: the desk
// says a byte up, the test answers one down. After the fork each side keeps
// its own ends (deskSide, testSide), so a desk that ended is heard as 0.
class Talk {
public:
    Talk() {
        if (::pipe(up_) != 0) up_[0] = up_[1] = -1;
        if (::pipe(down_) != 0) down_[0] = down_[1] = -1;
    }
    ~Talk() {
        for (const int fd : {up_[0], up_[1], down_[0], down_[1]})
            if (fd >= 0) ::close(fd);
    }
    Talk(const Talk&) = delete;
    Talk& operator=(const Talk&) = delete;
    void deskSide() {
        CloseEnd(up_[0]);
        CloseEnd(down_[1]);
    }
    void testSide() {
        CloseEnd(up_[1]);
        CloseEnd(down_[0]);
    }
    int upEnd() const { return up_[1]; }
    // The desk's side.
    static void Say(int fd, char c) {
        if (fd >= 0) (void)!::write(fd, &c, 1);
    }
    void say(char c) const { Say(up_[1], c); }
    bool heard() const {
        char c = 0;
        return ::read(down_[0], &c, 1) == 1;
    }
    // The test's side: the desk's next byte, 0 when it ended without one.
    char hear() const {
        char c = 0;
        return ::read(up_[0], &c, 1) == 1 ? c : 0;
    }
    void answer() const { Say(down_[1], 'g'); }

private:
    static void CloseEnd(int& fd) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
    int up_[2];
    int down_[2];
};

// Counts how often a desk passed the desk ahead of it in line, and says 'j'
// on `joined` (when given) each time the desk takes a place in line.
class PassCounter : public zk::storage::QueueWatch {
public:
    explicit PassCounter(int joined = -1) : joined_(joined) {}
    void joined() override { Talk::Say(joined_, 'j'); }
    void passedAhead() override { ++passes; }
    int passes = 0;

private:
    int joined_;
};

// A desk in a process of its own (own channel table, a handler that counts
// and cancels, the real clock unless `manualClock`); exits with `step`'s
// result, 90 when the handler was asked, 91 when it passed a desk ahead of it
// in line (unless `mayPass`). With `talk`, the desk says 'j' up it when it
// joins the line.
pid_t StartDesk(const std::function<int()>& step, bool manualClock = false, bool mayPass = false,
                Talk* talk = nullptr) {
    const pid_t pid = ::fork();
    if (pid != 0) {
        if (talk != nullptr) talk->testSide();
        return pid;
    }
    if (talk != nullptr) talk->deskSide();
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
        PassCounter watch(talk != nullptr ? talk->upEnd() : -1);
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
    // A desk that opens the file in `mode`, says 'o' on `talk`, waits for the
    // test's answer (another desk holds a structure lock, the desks before it
    // are in line), then takes a structure lock (a read lock for mode 102) and
    // says 'j' once it is in line; with the lock it marks the order file and
    // leaves.
    pid_t Taker(char mark, qint16 mode, Talk& talk) {
        const QString f = file(), o = order();
        const Talk* t = &talk;
        return StartDesk(
            [f, o, mark, mode, t] {
                Opened c = Open(f, mode);
                if (c.channel == 0) return 2;
                t->say('o');
                if (!t->heard()) return 4;  // the test gave up
                {
                    std::optional<zk::storage::DataLock> lock;
                    if (mode == 102)
                        lock.emplace(zk::storage::ReadLock(c.channel));
                    else
                        lock.emplace(zk::storage::StructureLock(c.channel));
                    if (!lock->ok()) return 3;
                    Mark(o, mark);
                }
                Close(c);
                return 0;
            },
            false, false, &talk);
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
        Talk ta, tb;
        const pid_t a = Taker('A', c.firstMode, ta);
        const pid_t b = Taker('B', c.secondMode, tb);
        ASSERT_EQ(ta.hear(), 'o');
        ASSERT_EQ(tb.hear(), 'o');
        std::optional<zk::storage::StructureLock> lock;
        lock.emplace(holder.channel);
        ASSERT_TRUE(lock->ok());
        ta.answer();
        ASSERT_EQ(ta.hear(), 'j');
        tb.answer();
        ASSERT_EQ(tb.hear(), 'j');
        ASSERT_EQ(InLineNow(fd), 2);
        // The holder held the lock longer than it trusts its look at the empty
        // line (kLineLookMs, real time), so it looks again when it asks.
        channels().setLineSeenEmpty(holder.channel, 0);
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
    Talk ta, tb;
    const pid_t a = Taker('A', 100, ta);
    const pid_t b = Taker('B', 102, tb);
    ASSERT_EQ(ta.hear(), 'o');
    ASSERT_EQ(tb.hear(), 'o');
    std::optional<zk::storage::StructureLock> lock;
    lock.emplace(holder.channel);
    ta.answer();
    ASSERT_EQ(ta.hear(), 'j');
    tb.answer();
    ASSERT_EQ(tb.hear(), 'j');
    ASSERT_EQ(InLineNow(fd), 2);
    ::kill(a, SIGKILL);
    EXPECT_EQ(ExitOf(a), -1);
    // (Its place went with it; B, waiting for that place, takes its turn.)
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
    Talk ta;
    const pid_t a = Taker('A', 100, ta);
    ASSERT_EQ(ta.hear(), 'o');
    std::optional<zk::storage::StructureLock> lock;
    lock.emplace(holder.channel);
    ta.answer();
    ASSERT_EQ(ta.hear(), 'j');
    ASSERT_EQ(InLineNow(fd), 1);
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

// The clock of a bounded wait: it moves only when the test sets it and tells
// the test when it was read (a wait reads it when it begins and after each
// interruption) or when the wait returned. Read from the waiting thread.
class WaitClock : public zk::Clock {
public:
    static constexpr qint32 kStart = 1000;
    qint32 tickCount() const override {
        qint32 ticks = 0;
        {
            const std::lock_guard<std::mutex> hold(mutex_);
            ++reads_;
            ticks = ticks_;
        }
        changed_.notify_all();
        return ticks;
    }
    // Sets the clock `ms` after the start: the number of reads before.
    int set(qint32 ms) {
        const std::lock_guard<std::mutex> hold(mutex_);
        ticks_ = kStart + ms;
        return reads_;
    }
    void returned() {
        {
            const std::lock_guard<std::mutex> hold(mutex_);
            returned_ = true;
        }
        changed_.notify_all();
    }
    // Blocks until the clock was read more than `n` times (true) or the wait
    // returned (false).
    bool readAfter(int n) const {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [&] { return reads_ > n || returned_; });
        return reads_ > n && !returned_;
    }

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    mutable int reads_ = 0;
    qint32 ticks_ = kStart;
    bool returned_ = false;
};

// A bounded blocking request gives up when the lock is not released, not
// before the time it was given has passed on the clock, and returns with the
// lock when it is released before its time.
TEST_F(LockQueue, ABoundedWaitEndsWithTheReleaseOrAtItsTime) {
    ASSERT_TRUE(zk::storage::CanWaitForLocks());
    Opened holder = Open(file(), 100);
    ASSERT_GT(holder.channel, 0);
    const int held = channels().fd(holder.channel);
    ASSERT_EQ(zk::storage::TryOfdLock(held, 0, 100, F_WRLCK), 0);
    const int fd = ::open(QFile::encodeName(file()).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    {
        WaitClock clock;
        const zk::ProcessWide<zk::Clock>::Borrow useClock(clock);
        int result = -1;
        std::thread waiter([&] {
            result = zk::storage::WaitForOfdLock(fd, 50, 10, F_RDLCK, 120);
            clock.returned();
        });
        // Begun, then interrupted by its timer with the time not up: it asks again.
        EXPECT_TRUE(clock.readAfter(0) && clock.readAfter(1)) << "the wait ended at its first interruption";
        // A moment before its time it still waits.
        EXPECT_TRUE(clock.readAfter(clock.set(119))) << "the wait gave up before its time";
        clock.set(120);
        waiter.join();
        EXPECT_EQ(result, EAGAIN);
    }

    // Released by another process while it waits: the request is granted then.
    // The clock says the time is up whenever the wait looks again, which it
    // does only when its timer ends the request at the bound: so only a wait
    // that missed the release gives up.
    constexpr int kBoundMs = 120'000;
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    const pid_t releaser = ::fork();
    if (releaser == 0) {
        ::close(go[1]);
        char c = 0;
        const bool told = ::read(go[0], &c, 1) == 1;
        ::_exit(told && zk::storage::TryOfdLock(held, 0, 100, F_UNLCK) == 0 ? 0 : 1);
    }
    ::close(go[0]);
    {
        WaitClock clock;
        const zk::ProcessWide<zk::Clock>::Borrow useClock(clock);
        int result = -1;
        std::thread waiter([&] {
            result = zk::storage::WaitForOfdLock(fd, 50, 10, F_WRLCK, kBoundMs);
            clock.returned();
        });
        if (clock.readAfter(0)) clock.set(kBoundMs);
        EXPECT_EQ(::write(go[1], "g", 1), 1);
        waiter.join();
        EXPECT_EQ(result, 0) << "the wait missed the release";
    }
    ::close(go[1]);
    EXPECT_EQ(ExitOf(releaser), 0);
    ::close(fd);
    Close(holder);
}

}  // namespace LockQueueTest
