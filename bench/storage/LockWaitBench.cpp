// Lookups beside a busy inserter: one desk inserts 1,000 keys at random
// places of a quote file of 10,000 records without a pause, another desk
// looks a key up every 10 ms meanwhile; each desk is a process of its own.
//
// The time is that of the whole run; the counters give the distribution of
// the lookups' times (median, 99th percentile, longest) and how often the
// error handler was asked. A fair lock keeps a lookup near the time of one
// insertion. (The suite's LockFairness judges the same by counts, which do
// not follow the machine's load; the times are kept here.)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <new>
#include <random>
#include <vector>

#include <QFile>

#include "base/storage/ChannelTable.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "bench/storage/Benchmarks.h"

namespace StorageBench {

namespace LockWaitBenchDetail {

constexpr qint32 kRecords = 10000;
constexpr int kInsertions = 1000;
constexpr int kLookupPauseUs = 10'000;
constexpr int kMostLookups = 4096;

// What the two desks share, in memory mapped before they fork.
struct Shared {
    std::atomic<int> inserterEnded{0};
    std::atomic<qint64> handlerCalls{0};
    std::atomic<int> failed{0};
    std::atomic<int> lookups{0};
    qint64 lookupNs[kMostLookups];
};

// Answers retry and counts.
class RetryingHandler : public zk::StorageErrorHandler {
public:
    explicit RetryingHandler(Shared& shared) : shared_(shared) {}
    int handle(const zk::StorageError&) override {
        shared_.handlerCalls.fetch_add(1);
        return zk::ErrAnswer::Retry;
    }

private:
    Shared& shared_;
};

qint64 NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Runs `work` in a process of its own with its own channel table and the
// retrying handler; false from `work` marks the run failed.
template <class Work>
pid_t StartDesk(Shared& shared, Work work) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    bool ok = false;
    {
        zk::storage::ChannelTable table;
        const zk::ProcessWide<zk::storage::ChannelTable>::Borrow useTable(table);
        RetryingHandler handler(shared);
        const zk::StorageErrorHandlerSlot::Borrow useHandler(handler);
        ok = work();
    }
    if (!ok) shared.failed.store(1);
    ::_exit(0);
}

struct Channel {
    qint16 channel = 0;
    bool wasOpen = false;
};
Channel Open(const QString& path, qint16 mode) {
    Channel c;
    QString p = path;
    qint32 last = 0;
    BIBModul01::DB_Open(p, mode, c.channel, last, c.wasOpen);
    return c;
}

bool Insert(const QString& path) {
    Channel c = Open(path, 100);
    if (c.channel == 0) return false;
    std::vector<qint64> odd;  // free keys between the records, each once
    for (qint32 i = 0; i < kRecords; ++i) odd.push_back(2 * qint64(i) + 1);
    std::shuffle(odd.begin(), odd.end(), std::mt19937(5));
    bool ok = true;
    for (int i = 0; ok && i < kInsertions; ++i) {
        QString key = QuoteKey(odd[size_t(i)]);
        qint32 last = 0, recNo = 0;
        bool done = false;
        ok = BIBModul01::DB_InsertKey(path, key, QuoteFile::kKind, c.channel, last, recNo, done) && done;
    }
    BIBModul01::DB_Close(c.channel, c.wasOpen);
    return ok;
}

bool LookUp(const QString& path, Shared& shared) {
    Channel c = Open(path, 102);
    if (c.channel == 0) return false;
    bool ok = true;
    for (qint32 i = 0; ok && shared.inserterEnded.load() == 0 && shared.lookups.load() < kMostLookups;
         i = (i + 7919) % kRecords) {
        QString key = DataKey(i);
        qint32 last = 0, recNo = 0;
        bool found = false;
        const qint64 start = NowNs();
        ok = BIBModul01::DB_Seek(key, last, QuoteFile::kKind, c.channel, recNo, found) && found;
        shared.lookupNs[shared.lookups.fetch_add(1)] = NowNs() - start;
        ::usleep(kLookupPauseUs);
    }
    BIBModul01::DB_Close(c.channel, c.wasOpen);
    return ok;
}

double QuantileMs(const std::vector<qint64>& sorted, double share) {
    if (sorted.empty()) return 0;
    const auto at = static_cast<size_t>(std::ceil(share * double(sorted.size()))) - 1;
    return double(sorted[std::min(at, sorted.size() - 1)]) / 1e6;
}

void BesideABusyInserter(benchmark::State& state, Environment& env, QuoteFiles& files) {
    const QString source = files.file(kRecords);
    if (source.isEmpty()) return state.SkipWithError("the quote file could not be built");
    const QString path = env.path(QStringLiteral("busy.Z5A"));
    void* map = ::mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (map == MAP_FAILED) return state.SkipWithError("no shared memory");
    std::vector<qint64> times;
    qint64 calls = 0;
    bool ok = true;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(path);
        Shared* shared = new (map) Shared;
        ok = QFile::copy(source, path);
        state.ResumeTiming();
        if (!ok) break;
        const pid_t inserter = StartDesk(*shared, [&] {
            const bool inserted = Insert(path);
            shared->inserterEnded.store(1);
            return inserted;
        });
        const pid_t looker = StartDesk(*shared, [&] { return LookUp(path, *shared); });
        for (const pid_t pid : {inserter, looker}) ok = ::waitpid(pid, nullptr, 0) == pid && ok;
        ok = ok && shared->failed.load() == 0;
        times.insert(times.end(), shared->lookupNs, shared->lookupNs + shared->lookups.load());
        calls += shared->handlerCalls.load();
    }
    ::munmap(map, sizeof(Shared));
    if (!ok) return state.SkipWithError("a desk failed");
    std::sort(times.begin(), times.end());
    state.counters["lookups"] = benchmark::Counter(double(times.size()));
    state.counters["median_ms"] = benchmark::Counter(QuantileMs(times, 0.5));
    state.counters["p99_ms"] = benchmark::Counter(QuantileMs(times, 0.99));
    state.counters["longest_ms"] = benchmark::Counter(times.empty() ? 0.0 : double(times.back()) / 1e6);
    state.counters["handler_calls"] = benchmark::Counter(double(calls), benchmark::Counter::kAvgIterations);
    env.quiet(state);
}

}  // namespace LockWaitBenchDetail

void RegisterLockWaitBenchmarks(Environment& env, QuoteFiles& files) {
    namespace D = LockWaitBenchDetail;
    Register(env, "Store/DB_Seek-beside-a-busy-inserter/1000_insertions",
             [&env, &files](benchmark::State& s) { D::BesideABusyInserter(s, env, files); })
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace StorageBench
