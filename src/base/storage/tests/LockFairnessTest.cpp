// Fair data locks between processes: one desk inserting without a pause
// against desks that look a key up now and then, and eight desks inserting at
// once. Fairness is bounded overtaking, counted through the line
// (QueueWatch): while a desk waits in line, at most two operations of each
// other desk finish first (the one under way when it joined, and the one
// of a desk ahead of it). The error handler is never asked (it would show the
// error dialog). The waits in time are printed, not judged: they follow the
// machine's load.
#include <fcntl.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <new>
#include <random>
#include <vector>

#include <QFile>

#include <gtest/gtest.h>

#include "base/core/Clock.h"
#include "base/platform/Interaction.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/DataLocks.h"
#include "base/storage/FileIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/LockQueue.h"
#include "base/storage/tests/KeyedTestSupport.h"
#include "testsupport/Fixture.h"
#include "testsupport/WaitingLines.h"

namespace LockFairnessTest {

using Micros = qint64;

// Counts the failures and answers retry, as a patient user would.
class CountingRetryHandler : public zk::StorageErrorHandler {
public:
    int handle(const zk::StorageError&) override {
        ++calls;
        return zk::ErrAnswer::Retry;
    }
    qint64 calls = 0;
};

// What the desks share, in memory mapped before they fork.
struct Shared {
    std::atomic<qint64> done{0};    // operations finished by all desks
    std::atomic<int> underLock{0};  // the busy inserter is inside a write under its lock
    std::atomic<int> inserterEnded{0};
    std::atomic<int> lookupsRunning{0};
    dev_t fileDevice = 0;  // the file the desks share, set before they fork
    ino_t fileInode = 0;
};
static_assert(std::atomic<qint64>::is_always_lock_free);

// The shared memory of one test, unmapped at its end.
class SharedMemory {
public:
    SharedMemory()
        : map_(::mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) {
        if (map_ != MAP_FAILED) shared_ = new (map_) Shared;
    }
    ~SharedMemory() {
        if (map_ != MAP_FAILED) ::munmap(map_, sizeof(Shared));
    }
    SharedMemory(const SharedMemory&) = delete;
    SharedMemory& operator=(const SharedMemory&) = delete;
    Shared* get() const { return shared_; }

private:
    void* map_;
    Shared* shared_ = nullptr;
};

// Counts, for every wait of this desk in line, the operations of the other
// desks that finished between its joining and its leaving (it leaves holding
// the lock), and how often it passed a desk ahead that stayed too long.
class OvertakeWatch : public zk::storage::QueueWatch {
public:
    explicit OvertakeWatch(const Shared& shared) : shared_(shared) {}
    void joined() override { atJoin_ = shared_.done.load(); }
    void left() override { overtakes.push_back(shared_.done.load() - atJoin_); }
    void passedAhead() override { ++passes; }

    std::vector<qint64> overtakes;
    qint64 passes = 0;

private:
    const Shared& shared_;
    qint64 atJoin_ = 0;
};

// Holds every header write (one or two of each insertion, all made under its
// structure lock) until a lookup desk waits in the file's line (or none runs
// any more), and says meanwhile that the lock is held; then lets this desk's
// next request look at the line at once (WaitingLines.h). A desk that asks
// for the lock again after its insertion so always finds the desks that
// joined the line meanwhile: without it, a desk that found the line empty
// may take the lock again for a while, and how often it does depends on how
// fast its operations are.
class HeldHeaderWrites : public zk::storage::FileIo {
public:
    explicit HeldHeaderWrites(Shared& shared) : shared_(shared) {}
    ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset) override {
        const ssize_t n = FileIo::pwrite(fd, buffer, count, offset);
        if (offset == 0) hold(fd);
        return n;
    }
    // A structural change writes its header through the header page where
    // the channel has one.
    char* mapForWriting(int fd, size_t length) override {
        headerPage_ = FileIo::mapForWriting(fd, length);
        return headerPage_;
    }
    int writeMapped(int fd, char* to, const void* from, size_t count) override {
        const int err = FileIo::writeMapped(fd, to, from, count);
        if (headerPage_ != nullptr && to == headerPage_) hold(fd);
        return err;
    }

private:
    void hold(int fd) {
        struct stat st {};
        if (::fstat(fd, &st) != 0 || st.st_dev != shared_.fileDevice || st.st_ino != shared_.fileInode)
            return;  // the move journal's header, say: nobody waits for that file
        shared_.underLock.store(1);
        while (shared_.lookupsRunning.load() > 0 && !zk::storage::QueueOccupied(fd)) ::sched_yield();
        shared_.underLock.store(0);
        zk::test::LookAtWaitingLinesAgain();
    }

    Shared& shared_;
    char* headerPage_ = nullptr;
};

// What a desk reports: the time of each of its operations, the overtakes of
// each of its waits in line, how often it passed a desk ahead and how often
// the error handler was asked.
struct DeskReport {
    std::vector<Micros> times;
    std::vector<qint64> overtakes;
    qint64 passes = 0;
    qint64 handlerCalls = 0;
    bool ok = false;  // the desk ran to its end and reported
};

Micros Now() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

namespace DeskPipe {
bool WriteAll(int fd, const void* data, size_t bytes) {
    const char* at = static_cast<const char*>(data);
    while (bytes > 0) {
        const ssize_t n = ::write(fd, at, std::min<size_t>(bytes, 4096));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        at += n;
        bytes -= size_t(n);
    }
    return true;
}
template <class T>
bool WriteList(int fd, const std::vector<T>& list) {
    const qint64 n = qint64(list.size());
    return WriteAll(fd, &n, sizeof n) && WriteAll(fd, list.data(), list.size() * sizeof(T));
}
// Reads a list written by WriteList from `bytes` at `at`; false when it is cut.
template <class T>
bool ReadList(const std::vector<char>& bytes, size_t& at, std::vector<T>& list) {
    qint64 n = 0;
    if (bytes.size() < at + sizeof n) return false;
    std::memcpy(&n, bytes.data() + at, sizeof n);
    at += sizeof n;
    if (n < 0 || bytes.size() < at + size_t(n) * sizeof(T)) return false;
    list.resize(size_t(n));
    std::memcpy(list.data(), bytes.data() + at, size_t(n) * sizeof(T));
    at += size_t(n) * sizeof(T);
    return true;
}
}  // namespace DeskPipe

// A desk in a process of its own, with its own channel table, the real clock,
// the counting handler, the overtake watch, the held header writes and no
// user. `work` records the time of each of its operations (false: the desk
// failed); it may look at the watch's count of waits so far.
using DeskWork = std::function<bool(std::vector<Micros>& times, const OvertakeWatch& watch)>;
class Desk {
public:
    Desk(Shared& shared, const DeskWork& work) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            std::vector<Micros> times;
            qint64 head[3] = {0, 0, 0};  // ok, handler calls, passes
            std::vector<qint64> overtakes;
            {
                zk::storage::ChannelTable table;
                const zk::ProcessWide<zk::storage::ChannelTable>::Borrow useTable(table);
                zk::Clock clock;
                const zk::ProcessWide<zk::Clock>::Borrow useClock(clock);
                CountingRetryHandler handler;
                const zk::StorageErrorHandlerSlot::Borrow useHandler(handler);
                zk::NoUserInteraction nobody;
                const zk::InteractionSlot::Borrow useNobody(nobody);
                OvertakeWatch watch(shared);
                const zk::ProcessWide<zk::storage::QueueWatch>::Borrow useWatch(watch);
                HeldHeaderWrites io(shared);
                const zk::ProcessWide<zk::storage::FileIo>::Borrow useIo(io);
                head[0] = work(times, watch) ? 1 : 0;
                head[1] = handler.calls;
                head[2] = watch.passes;
                overtakes = watch.overtakes;
            }
            const bool written = DeskPipe::WriteAll(fds[1], head, sizeof head) &&
                                 DeskPipe::WriteList(fds[1], times) && DeskPipe::WriteList(fds[1], overtakes);
            ::_exit(written ? 0 : 1);
        }
        ::close(fds[1]);
        fd_ = fds[0];
    }
    Desk(const Desk&) = delete;
    Desk& operator=(const Desk&) = delete;
    Desk(Desk&& o) noexcept : pid_(o.pid_), fd_(o.fd_) { o.pid_ = o.fd_ = -1; }
    ~Desk() {
        if (fd_ >= 0) ::close(fd_);
    }

    // Waits for the desk's end and reads its report.
    DeskReport finish() {
        DeskReport report;
        if (fd_ < 0) return report;
        std::vector<char> bytes;
        char chunk[4096];
        for (ssize_t n; (n = ::read(fd_, chunk, sizeof chunk)) != 0;) {
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) break;
            bytes.insert(bytes.end(), chunk, chunk + n);
        }
        int status = 0;
        const bool ended =
            ::waitpid(pid_, &status, 0) == pid_ && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        qint64 head[3];
        if (!ended || bytes.size() < sizeof head) return report;
        std::memcpy(head, bytes.data(), sizeof head);
        size_t at = sizeof head;
        if (!DeskPipe::ReadList(bytes, at, report.times) || !DeskPipe::ReadList(bytes, at, report.overtakes))
            return report;
        report.ok = head[0] == 1;
        report.handlerCalls = head[1];
        report.passes = head[2];
        return report;
    }

private:
    pid_t pid_ = -1;
    int fd_ = -1;
};

// The value below which `share` of the sorted values lie.
template <class T>
T Quantile(const std::vector<T>& sorted, double share) {
    if (sorted.empty()) return 0;
    const auto at = static_cast<size_t>(std::ceil(share * double(sorted.size()))) - 1;
    return sorted[std::min(at, sorted.size() - 1)];
}

void PrintTimes(const char* what, std::vector<Micros> times) {
    std::sort(times.begin(), times.end());
    std::printf("[ fairness ] %s: %zu operations, median %.2f ms, 90%% %.2f ms, 99%% %.2f ms, max %.2f ms\n",
                what, times.size(), Quantile(times, 0.5) / 1000.0, Quantile(times, 0.9) / 1000.0,
                Quantile(times, 0.99) / 1000.0, times.empty() ? 0.0 : times.back() / 1000.0);
}

// Prints how many operations of others went first per wait in line and
// returns the most.
qint64 PrintOvertakes(const char* what, std::vector<qint64> overtakes, qint64 passes) {
    std::sort(overtakes.begin(), overtakes.end());
    std::printf(
        "[ fairness ] %s: %zu waits in line, others going first: median %lld, 90%% %lld, max %lld; "
        "desks passed %lld\n",
        what, overtakes.size(), static_cast<long long>(Quantile(overtakes, 0.5)),
        static_cast<long long>(Quantile(overtakes, 0.9)),
        static_cast<long long>(overtakes.empty() ? 0 : overtakes.back()), static_cast<long long>(passes));
    return overtakes.empty() ? 0 : overtakes.back();
}

// While a desk waits in line, each other desk finishes at most the operation
// under way when it joined and one more as a desk ahead of it.
constexpr qint64 OvertakeBound(int desks) { return 2 * qint64(desks - 1); }

constexpr qint16 kKind = 51;  // addresses: 896-byte records from record 3
const KeyedTest::Layout kLayout{896, 3, 0, 10};

QString KeyText(int value) { return QString::fromLatin1(KeyedTest::KeyOf(value, kLayout.keyLength)); }

// Inserts the keys of `values` through a channel of mode 100, timing each
// insertion and counting it as done, until the values are used up or
// `enough()` says so.
bool InsertAll(Shared& shared, const QString& file, const std::vector<int>& values,
               const std::function<bool()>& enough, std::vector<Micros>& times) {
    StoreTest::Opened o = StoreTest::Open(file, 100);
    if (o.channel == 0) return false;
    bool ok = true;
    for (size_t i = 0; ok && i < values.size() && !enough(); ++i) {
        QString key = KeyText(values[i]);
        qint32 last = 0, recNo = 0;
        bool done = false;
        const Micros start = Now();
        ok = BIBModul01::DB_InsertKey(file, key, kKind, o.channel, last, recNo, done) && done;
        times.push_back(Now() - start);
        shared.done.fetch_add(1);
    }
    StoreTest::Close(o);
    return ok;
}

// Notes in `shared` which file the desks share.
bool SameFileAs(Shared& shared, const QString& file) {
    struct stat st {};
    if (::stat(QFile::encodeName(file).constData(), &st) != 0) return false;
    shared.fileDevice = st.st_dev;
    shared.fileInode = st.st_ino;
    return true;
}

class LockFairness : public zk::test::Fixture {};

// One desk inserts keys at random places as fast as it can; two desks look an
// existing key up now and then, each time while the inserter holds the lock,
// until each of them waited in line kWaits times (at most kAttempts lookups).
// While a lookup waits, the inserter does not take the lock again and again:
// it finishes at most the insertion under way and one more.
TEST_F(LockFairness, BusyInserterAgainstOccasionalLookups) {
    const QString file = path(QStringLiteral("STAMM___.ADR"));
    constexpr int kKnown = 1500, kLookupDesks = 2, kWaits = 25, kAttempts = 1000;
    zk::test::WriteFile(file, KeyedTest::FileOf(kLayout, KeyedTest::EvenValues(kKnown)));
    SharedMemory memory;
    ASSERT_NE(memory.get(), nullptr);
    Shared& shared = *memory.get();
    ASSERT_TRUE(SameFileAs(shared, file));
    shared.lookupsRunning.store(kLookupDesks);

    std::vector<int> odd;  // between the known keys, so every insertion moves records
    for (int v = 1; v < 2 * kKnown; v += 2) odd.push_back(v);
    std::shuffle(odd.begin(), odd.end(), std::mt19937(7));
    std::vector<Desk> desks;
    desks.emplace_back(shared, [&](std::vector<Micros>& times, const OvertakeWatch&) {
        const bool ok = InsertAll(
            shared, file, odd, [&] { return shared.lookupsRunning.load() == 0; }, times);
        shared.inserterEnded.store(1);
        return ok;
    });
    for (int s = 0; s < kLookupDesks; ++s) {
        desks.emplace_back(shared, [&, s](std::vector<Micros>& times, const OvertakeWatch& watch) {
            StoreTest::Opened o = StoreTest::Open(file, 102);
            bool ok = o.channel != 0;
            const std::vector<qint64>& waits = watch.overtakes;
            for (int attempt = 0, v = 2 + 2 * s; ok && attempt < kAttempts && waits.size() < size_t(kWaits);
                 ++attempt, v = v % (2 * kKnown) + 2) {
                while (shared.underLock.load() == 0 && shared.inserterEnded.load() == 0) ::usleep(100);
                if (shared.inserterEnded.load() != 0) break;
                QString key = KeyText(v);
                qint32 last = 0, recNo = 0;
                bool found = false;
                const Micros begin = Now();
                ok = BIBModul01::DB_Seek(key, last, kKind, o.channel, recNo, found) && found;
                times.push_back(Now() - begin);
                shared.done.fetch_add(1);
                ::usleep(2000);
            }
            if (o.channel != 0) StoreTest::Close(o);
            shared.lookupsRunning.fetch_sub(1);
            return ok;
        });
    }
    std::vector<DeskReport> reports;
    for (Desk& d : desks) reports.push_back(d.finish());

    ASSERT_TRUE(reports[0].ok) << "the inserter failed";
    std::vector<Micros> lookups;
    std::vector<qint64> overtakes;
    qint64 passes = 0;
    for (size_t i = 1; i < reports.size(); ++i) {
        ASSERT_TRUE(reports[i].ok) << "lookup desk " << i << " failed";
        EXPECT_GE(reports[i].overtakes.size(), size_t(kWaits))
            << "lookup desk " << i << " hardly waited in line";
        lookups.insert(lookups.end(), reports[i].times.begin(), reports[i].times.end());
        overtakes.insert(overtakes.end(), reports[i].overtakes.begin(), reports[i].overtakes.end());
        passes += reports[i].passes;
    }
    PrintTimes("insertions of the busy desk", reports[0].times);
    PrintTimes("lookups of the other desks", lookups);
    EXPECT_LE(PrintOvertakes("lookups of the other desks", overtakes, passes),
              OvertakeBound(1 + kLookupDesks));
    for (size_t i = 0; i < reports.size(); ++i) EXPECT_EQ(reports[i].handlerCalls, 0) << "desk " << i;
}

// Eight desks insert 50 keys each into one file at once: while one waits in
// line, each other desk finishes at most two insertions, no desk sees the
// error handler, and the file holds every key once, in order.
TEST_F(LockFairness, EightInsertersAtOnce) {
    const QString file = path(QStringLiteral("STAMM___.ADR"));
    constexpr int kDesks = 8, kPerDesk = 50, kKnown = 3000;
    zk::test::WriteFile(file, KeyedTest::FileOf(kLayout, KeyedTest::EvenValues(kKnown)));
    SharedMemory memory;
    ASSERT_NE(memory.get(), nullptr);
    Shared& shared = *memory.get();
    ASSERT_TRUE(SameFileAs(shared, file));

    std::vector<Desk> desks;
    for (int d = 0; d < kDesks; ++d) {
        desks.emplace_back(shared, [&, d](std::vector<Micros>& times, const OvertakeWatch&) {
            std::vector<int> values;
            for (int i = 0; i < kPerDesk; ++i) values.push_back(2 * (i * kDesks + d) + 1);  // odd, distinct
            std::shuffle(values.begin(), values.end(), std::mt19937(d));
            return InsertAll(
                shared, file, values, [] { return false; }, times);
        });
    }
    std::vector<Micros> all;
    std::vector<qint64> overtakes;
    qint64 passes = 0;
    for (int d = 0; d < kDesks; ++d) {
        const DeskReport r = desks[static_cast<size_t>(d)].finish();
        ASSERT_TRUE(r.ok) << "desk " << d << " failed";
        EXPECT_EQ(r.handlerCalls, 0) << "desk " << d;
        EXPECT_EQ(r.times.size(), size_t(kPerDesk)) << "desk " << d;
        all.insert(all.end(), r.times.begin(), r.times.end());
        overtakes.insert(overtakes.end(), r.overtakes.begin(), r.overtakes.end());
        passes += r.passes;
    }
    PrintTimes("insertions of eight desks", all);
    EXPECT_FALSE(overtakes.empty()) << "no desk waited in line";
    EXPECT_LE(PrintOvertakes("insertions of eight desks", overtakes, passes), OvertakeBound(kDesks));

    const QByteArray after = zk::test::ReadFile(file);
    QList<QByteArray> expected;
    for (int v = 1; v <= std::max(2 * kKnown, 2 * kDesks * kPerDesk); ++v)
        if ((v % 2 == 0 && v <= 2 * kKnown) || (v % 2 == 1 && v < 2 * kDesks * kPerDesk))
            expected << KeyedTest::KeyOf(v, kLayout.keyLength);
    EXPECT_EQ(KeyedTest::KeysOf(after, kLayout), expected);
}

}  // namespace LockFairnessTest
