// Fair data locks between processes: one desk inserting without a pause
// against desks that look a key up now and then, and eight desks inserting at
// once. Each desk measures how long every one of its operations took; none
// may wait near the lock limit, and the error handler is never asked (it
// would show the error dialog). The distribution of the waits is printed.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "base/core/Clock.h"
#include "base/platform/Interaction.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/tests/KeyedTestSupport.h"
#include "testsupport/Fixture.h"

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

// What a desk reports: the time of each of its operations and how often the
// error handler was asked.
struct DeskReport {
    std::vector<Micros> times;
    qint64 handlerCalls = 0;
    bool ok = false;  // the desk ran to its end and reported
};

Micros Now() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A desk in a process of its own, with its own channel table, the real clock,
// the counting handler and no user. `work` records the time of each of its
// operations (false: the desk failed).
class Desk {
public:
    explicit Desk(const std::function<bool(std::vector<Micros>&)>& work) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            std::vector<Micros> times;
            qint64 calls = 0;
            bool ok = false;
            {
                zk::storage::ChannelTable table;
                const zk::ProcessWide<zk::storage::ChannelTable>::Borrow useTable(table);
                zk::Clock clock;
                const zk::ProcessWide<zk::Clock>::Borrow useClock(clock);
                CountingRetryHandler handler;
                const zk::StorageErrorHandlerSlot::Borrow useHandler(handler);
                zk::NoUserInteraction nobody;
                const zk::InteractionSlot::Borrow useNobody(nobody);
                ok = work(times);
                calls = handler.calls;
            }
            const qint64 head[2] = {ok ? 1 : 0, calls};
            bool written = ::write(fds[1], head, sizeof head) == ssize_t(sizeof head);
            for (size_t at = 0; written && at < times.size();) {
                const size_t n = std::min<size_t>(512, times.size() - at);
                written =
                    ::write(fds[1], times.data() + at, n * sizeof(Micros)) == ssize_t(n * sizeof(Micros));
                at += n;
            }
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
        if (!ended || bytes.size() < 2 * sizeof(qint64)) return report;
        qint64 head[2];
        std::memcpy(head, bytes.data(), sizeof head);
        report.ok = head[0] == 1;
        report.handlerCalls = head[1];
        report.times.resize((bytes.size() - sizeof head) / sizeof(Micros));
        std::memcpy(report.times.data(), bytes.data() + sizeof head, report.times.size() * sizeof(Micros));
        return report;
    }

private:
    pid_t pid_ = -1;
    int fd_ = -1;
};

// The value below which `share` of the sorted times lie.
Micros Quantile(const std::vector<Micros>& sorted, double share) {
    if (sorted.empty()) return 0;
    const auto at = static_cast<size_t>(std::ceil(share * double(sorted.size()))) - 1;
    return sorted[std::min(at, sorted.size() - 1)];
}

// Prints the distribution and returns the 99th percentile.
Micros PrintDistribution(const char* what, std::vector<Micros> times) {
    std::sort(times.begin(), times.end());
    std::printf("[ fairness ] %s: %zu operations, median %.2f ms, 90%% %.2f ms, 99%% %.2f ms, max %.2f ms\n",
                what, times.size(), Quantile(times, 0.5) / 1000.0, Quantile(times, 0.9) / 1000.0,
                Quantile(times, 0.99) / 1000.0, times.empty() ? 0.0 : times.back() / 1000.0);
    return Quantile(times, 0.99);
}

constexpr qint16 kKind = 51;  // addresses: 896-byte records from record 3
const KeyedTest::Layout kLayout{896, 3, 0, 10};
constexpr Micros kWaitBound = 1'000'000;  // the 99th percentile stays below 1 s

QString KeyText(int value) { return QString::fromLatin1(KeyedTest::KeyOf(value, kLayout.keyLength)); }

// Inserts the keys of `values` through a channel of mode 100, timing each
// insertion, until the values are used up or `until` (steady time) passed.
bool InsertAll(const QString& file, const std::vector<int>& values, Micros until,
               std::vector<Micros>& times) {
    StoreTest::Opened o = StoreTest::Open(file, 100);
    if (o.channel == 0) return false;
    bool ok = true;
    for (size_t i = 0; ok && i < values.size() && (until == 0 || Now() < until); ++i) {
        QString key = KeyText(values[i]);
        qint32 last = 0, recNo = 0;
        bool done = false;
        const Micros start = Now();
        ok = BIBModul01::DB_InsertKey(file, key, kKind, o.channel, last, recNo, done) && done;
        times.push_back(Now() - start);
    }
    StoreTest::Close(o);
    return ok;
}

class LockFairness : public zk::test::Fixture {};

// One desk inserts keys at random places as fast as it can; two desks look an
// existing key up every 50 ms meanwhile. No lookup waits for more than about
// one insertion: 99 of 100 finish within 1 s, and no desk sees the error
// handler.
TEST_F(LockFairness, BusyInserterAgainstOccasionalLookups) {
    const QString file = path(QStringLiteral("STAMM___.ADR"));
    constexpr int kKnown = 1500;
    zk::test::WriteFile(file, KeyedTest::FileOf(kLayout, KeyedTest::EvenValues(kKnown)));
    const Micros start = Now();
    const Micros until = start + 2'500'000;

    std::vector<int> odd;
    for (int v = 1; v < 2 * 20000; v += 2) odd.push_back(v);
    std::shuffle(odd.begin(), odd.end(), std::mt19937(7));
    std::vector<Desk> desks;
    desks.emplace_back([&](std::vector<Micros>& times) { return InsertAll(file, odd, until, times); });
    for (int s = 0; s < 2; ++s) {
        desks.emplace_back([&, s](std::vector<Micros>& times) {
            StoreTest::Opened o = StoreTest::Open(file, 102);
            if (o.channel == 0) return false;
            bool ok = true;
            ::usleep(static_cast<useconds_t>(100'000 + 25'000 * s));  // the inserter is under way
            for (int v = 2 + 2 * s; ok && Now() < until; v = v % (2 * kKnown) + 2) {
                QString key = KeyText(v);
                qint32 last = 0, recNo = 0;
                bool found = false;
                const Micros begin = Now();
                ok = BIBModul01::DB_Seek(key, last, kKind, o.channel, recNo, found) && found;
                times.push_back(Now() - begin);
                ::usleep(50'000);
            }
            StoreTest::Close(o);
            return ok;
        });
    }
    std::vector<DeskReport> reports;
    for (Desk& d : desks) reports.push_back(d.finish());

    ASSERT_TRUE(reports[0].ok) << "the inserter failed";
    std::vector<Micros> lookups;
    for (size_t i = 1; i < reports.size(); ++i) {
        ASSERT_TRUE(reports[i].ok) << "lookup desk " << i << " failed";
        lookups.insert(lookups.end(), reports[i].times.begin(), reports[i].times.end());
    }
    PrintDistribution("insertions of the busy desk", reports[0].times);
    const Micros p99 = PrintDistribution("lookups of the other desks", lookups);
    EXPECT_GE(lookups.size(), 40u);
    EXPECT_GE(reports[0].times.size(), 50u) << "the inserter hardly ran";
    EXPECT_LT(p99, kWaitBound);
    for (size_t i = 0; i < reports.size(); ++i) EXPECT_EQ(reports[i].handlerCalls, 0) << "desk " << i;
}

// Eight desks insert 150 keys each into one file at once: no insertion waits
// for more than a small part of the lock limit, no desk sees the error handler, and the file
// holds every key once, in order.
TEST_F(LockFairness, EightInsertersAtOnce) {
    const QString file = path(QStringLiteral("STAMM___.ADR"));
    constexpr int kDesks = 8, kPerDesk = 150, kKnown = 3000;
    zk::test::WriteFile(file, KeyedTest::FileOf(kLayout, KeyedTest::EvenValues(kKnown)));

    std::vector<Desk> desks;
    for (int d = 0; d < kDesks; ++d) {
        desks.emplace_back([&, d](std::vector<Micros>& times) {
            std::vector<int> values;
            for (int i = 0; i < kPerDesk; ++i) values.push_back(2 * (i * kDesks + d) + 1);  // odd, distinct
            std::shuffle(values.begin(), values.end(), std::mt19937(d));
            return InsertAll(file, values, 0, times);
        });
    }
    std::vector<Micros> all;
    for (int d = 0; d < kDesks; ++d) {
        const DeskReport r = desks[static_cast<size_t>(d)].finish();
        ASSERT_TRUE(r.ok) << "desk " << d << " failed";
        EXPECT_EQ(r.handlerCalls, 0) << "desk " << d;
        EXPECT_EQ(r.times.size(), size_t(kPerDesk)) << "desk " << d;
        all.insert(all.end(), r.times.begin(), r.times.end());
    }
    EXPECT_LT(PrintDistribution("insertions of eight desks", all), kWaitBound);
    EXPECT_LT(*std::max_element(all.begin(), all.end()), kWaitBound) << "one insertion waited for many";

    const QByteArray after = zk::test::ReadFile(file);
    QList<QByteArray> expected;
    for (int v = 1; v <= std::max(2 * kKnown, 2 * kDesks * kPerDesk); ++v)
        if ((v % 2 == 0 && v <= 2 * kKnown) || (v % 2 == 1 && v < 2 * kDesks * kPerDesk))
            expected << KeyedTest::KeyOf(v, kLayout.keyLength);
    EXPECT_EQ(KeyedTest::KeysOf(after, kLayout), expected);
}

}  // namespace LockFairnessTest
