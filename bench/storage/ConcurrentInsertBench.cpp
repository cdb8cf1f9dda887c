// Eight desks inserting into one keyed file at once: each desk is a process
// of its own that inserts 2,000 keys of its own in random order into a quote
// file that starts without data records, through a channel of mode 100.
//
// The time is that of the whole run, from the start of the first desk to the
// end of the last; the counters give the longest single insertion of any desk
// and how often the error handler was asked (a desk answers retry and goes
// on, as a patient user would). A fair lock keeps the longest insertion near
// the time of one insertion per other desk.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include <QFile>

#include "base/core/Clock.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "bench/storage/Benchmarks.h"

namespace StorageBench {

namespace ConcurrentInsertBenchDetail {

constexpr int kDesks = 8;
constexpr int kKeysPerDesk = 2000;

// Answers retry and counts.
class RetryingHandler : public zk::StorageErrorHandler {
public:
    int handle(const zk::StorageError&) override {
        ++calls;
        return zk::ErrAnswer::Retry;
    }
    qint64 calls = 0;
};

// What a desk tells the run: its longest insertion, the handler's calls, and
// whether every insertion succeeded.
struct DeskResult {
    qint64 longestNs = 0;
    qint64 handlerCalls = 0;
    qint64 ok = 0;
};

qint64 NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

DeskResult RunDesk(const QString& path, int desk) {
    DeskResult result;
    zk::storage::ChannelTable table;
    const zk::ProcessWide<zk::storage::ChannelTable>::Borrow useTable(table);
    RetryingHandler handler;
    const zk::StorageErrorHandlerSlot::Borrow useHandler(handler);
    std::vector<qint64> values;
    for (int i = 0; i < kKeysPerDesk; ++i) values.push_back(2 * (qint64(i) * kDesks + desk) + 1);
    std::shuffle(values.begin(), values.end(), std::mt19937(static_cast<unsigned>(desk) + 1));

    QString p = path;
    qint16 channel = 0;
    qint32 last = 0;
    bool wasOpen = false;
    if (!BIBModul01::DB_Open(p, 100, channel, last, wasOpen)) return result;
    bool ok = true;
    for (size_t i = 0; ok && i < values.size(); ++i) {
        QString key = QuoteKey(values[i]);
        qint32 recNo = 0;
        bool done = false;
        const qint64 start = NowNs();
        ok = BIBModul01::DB_InsertKey(path, key, QuoteFile::kKind, channel, last, recNo, done) && done;
        result.longestNs = std::max(result.longestNs, NowNs() - start);
    }
    BIBModul01::DB_Close(channel, wasOpen);
    result.handlerCalls = handler.calls;
    result.ok = ok ? 1 : 0;
    return result;
}

// Starts a desk in a process of its own; `fd` receives the read end of the
// pipe its result comes through.
pid_t StartDesk(const QString& path, int desk, int& fd) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        const DeskResult r = RunDesk(path, desk);
        const bool written = ::write(fds[1], &r, sizeof r) == ssize_t(sizeof r);
        ::_exit(written ? 0 : 1);
    }
    ::close(fds[1]);
    fd = fds[0];
    return pid;
}

DeskResult Collect(pid_t pid, int fd) {
    DeskResult r;
    if (::read(fd, &r, sizeof r) != ssize_t(sizeof r)) r = {};
    ::close(fd);
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) r.ok = 0;
    return r;
}

// A quote file without data records.
bool EmptyQuoteFile(const QString& path) {
    QFile::remove(path);
    QString p = path;
    qint16 channel = 0;
    qint32 last = 0;
    bool wasOpen = false;
    return BIBModul01::DB_Open(p, 999, channel, last, wasOpen);
}

void EightDesks(benchmark::State& state, Environment& env) {
    const QString path = env.path(QStringLiteral("eight.Z5A"));
    qint64 longestNs = 0, calls = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!EmptyQuoteFile(path)) return state.SkipWithError("the quote file could not be made");
        state.ResumeTiming();
        std::vector<std::pair<pid_t, int>> desks;
        for (int d = 0; d < kDesks; ++d) {
            int fd = -1;
            const pid_t pid = StartDesk(path, d, fd);
            if (pid > 0) desks.emplace_back(pid, fd);
        }
        bool ok = desks.size() == size_t(kDesks);
        for (const auto& [pid, fd] : desks) {
            const DeskResult r = Collect(pid, fd);
            ok = ok && r.ok == 1;
            longestNs = std::max(longestNs, r.longestNs);
            calls += r.handlerCalls;
        }
        if (!ok) return state.SkipWithError("a desk failed");
    }
    state.counters["longest_ms"] = benchmark::Counter(double(longestNs) / 1e6);
    state.counters["handler_calls"] = benchmark::Counter(double(calls), benchmark::Counter::kAvgIterations);
    state.counters["inserts"] = benchmark::Counter(double(kDesks) * kKeysPerDesk);
    env.quiet(state);
}

}  // namespace ConcurrentInsertBenchDetail

void RegisterConcurrentInsertBenchmarks(Environment& env) {
    namespace D = ConcurrentInsertBenchDetail;
    Register(env, "Store/DB_InsertKey-8-desks/2000_keys_each",
             [&env](benchmark::State& s) { D::EightDesks(s, env); })
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace StorageBench
