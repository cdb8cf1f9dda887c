// The process-wide objects of a benchmark run and the measuring of one
// operation.
//
// Environment installs a fresh session, trace state and channel table, a
// storage error handler and an interaction that answer without a user (and
// remember that they were asked: a benchmark whose operation failed is
// marked as failed, not timed), the counting file I/O, and a temporary folder
// on the disk of /tmp for the data files.
//
// OpMeter adds up the store's I/O calls of the timed operations and, with
// markers on, brackets each operation with a failing write(-1, "zk-op<")
// and write(-1, "zk-op>"), so that an strace log of the run can be cut into
// operations (bench/storage/syscalls.py).
#pragma once

#include <string>

#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "base/core/Session.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/platform/StorageErrorHandler.h"
#include "base/storage/ChannelTable.h"
#include "bench/storage/CountingFileIo.h"

namespace StorageBench {

// Cancels every failure and remembers the first one.
class SilentErrorHandler : public zk::StorageErrorHandler {
public:
    int handle(const zk::StorageError& error) override;
    int count = 0;
    QString first;
};

// Answers every question with its default button and remembers the first one.
class SilentInteraction : public zk::NoUserInteraction {
public:
    int messageBox(const zk::MessageRequest& request) override;
    int count = 0;
    QString first;
};

// How the run was asked to measure.
struct RunOptions {
    int iterations = 0;    // > 0: every benchmark runs exactly this many iterations
    bool markers = false;  // bracket each timed operation for the strace count
};

class Environment {
public:
    explicit Environment(const RunOptions& options);
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

    const RunOptions& options() const { return options_; }
    bool valid() const { return dir_.isValid(); }
    QString folder() const { return dir_.path(); }
    QString path(const QString& name) const { return dir_.filePath(name); }
    const IoCounts& io() const { return counting_->counts(); }

    // With markers on, names the benchmark whose operations follow in an
    // strace log (a failing write(-1, "zk-bench:<name>")).
    void markBenchmark(const std::string& name) const;

    // Marks the benchmark as failed when a failure was reported or a question
    // asked since the last call (and forgets them); true when none was.
    bool quiet(benchmark::State& state);

private:
    RunOptions options_;
    zk::SessionScope session_;
    BIBModul01::TraceStateScope trace_;
    zk::storage::ChannelTableScope channels_;
    zk::StorageErrorHandlerSlot::Scope<SilentErrorHandler> errors_;
    zk::InteractionSlot::Scope<SilentInteraction> interaction_;
    zk::ProcessWide<zk::storage::FileIo>::Scope<CountingFileIo> io_;
    const CountingFileIo* counting_ = nullptr;
    QTemporaryDir dir_;
};

// Measures the timed operations of one benchmark.
class OpMeter {
public:
    explicit OpMeter(const Environment& env) : env_(env) {}

    // Around each timed operation.
    void begin();
    void end();

    // Sets the I/O counters per iteration: pread, pwrite, other (ftruncate,
    // fallocate, fdatasync), calls (their sum), read_B, written_B.
    void report(benchmark::State& state) const;

private:
    const Environment& env_;
    IoCounts started_;
    IoCounts total_;
};

// Runs `op` once between begin() and end() of `meter`.
template <class Op>
auto Measured(OpMeter& meter, Op&& op) {
    meter.begin();
    auto result = op();
    meter.end();
    return result;
}

}  // namespace StorageBench
