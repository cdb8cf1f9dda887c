/*
 * Answers storage failures and message boxes without a user, and turns them into a failed
 * benchmark. The two handlers count what reaches them and keep the first text; quiet() reads and
 * resets both counts, so it has to run after the operations it judges. OpMeter takes the
 * difference of the environment's I/O counts around each operation and reports the sum per
 * iteration.
 */
#include "bench/storage/BenchEnvironment.h"
#include "base/core/ProgramIdentity.h"

#include <unistd.h>

namespace StorageBench {

namespace BenchEnvironmentDetail {

QString DescribeError(const zk::StorageError& e) {
    return QStringLiteral("%1 %2 / %3 %4 in %5")
        .arg(e.errNumber)
        .arg(e.errDescription)
        .arg(e.intErrNr)
        .arg(e.intErrMld, e.errInProc);
}

// A write that fails at once; strace shows its text.
void Marker(const char* text, size_t length) {
    const ssize_t ignored = ::write(-1, text, length);
    (void)ignored;
}

}  // namespace BenchEnvironmentDetail

int SilentErrorHandler::handle(const zk::StorageError& error) {
    // quiet() resets count but leaves first as it is; the next failure then overwrites it.
    if (count++ == 0) first = BenchEnvironmentDetail::DescribeError(error);
    return zk::ErrAnswer::Cancel;
}

int SilentInteraction::messageBox(const zk::MessageRequest& request) {
    if (count++ == 0) first = request.title + QStringLiteral(": ") + request.text;
    return NoUserInteraction::messageBox(request);
}

// counting_ points into io_, which is declared earlier in the class and so already exists here.
Environment::Environment(const RunOptions& options) : options_(options), counting_(&*io_) {
    zk::programIdentity().glUsr = QStringLiteral("BENCH");
    zk::programIdentity().gFirma = QStringLiteral("Benchmark");
}

void Environment::markBenchmark(const std::string& name) const {
    if (!options_.markers) return;
    const std::string text = "zk-bench:" + name;
    BenchEnvironmentDetail::Marker(text.data(), text.size());
}

bool Environment::quiet(benchmark::State& state) {
    QString problem;
    // Storage failures take precedence: messages are named only when no failure was counted,
    // though both counts are reset.
    if (errors_->count > 0)
        problem = QStringLiteral("%1 storage failure(s), first: %2").arg(errors_->count).arg(errors_->first);
    else if (interaction_->count > 0)
        problem =
            QStringLiteral("%1 message(s), first: %2").arg(interaction_->count).arg(interaction_->first);
    errors_->count = 0;
    interaction_->count = 0;
    if (problem.isEmpty()) return true;
    state.SkipWithError(problem.toStdString().c_str());
    return false;
}

void OpMeter::begin() {
    if (env_.options().markers) BenchEnvironmentDetail::Marker("zk-op<", 6);
    started_ = env_.io();
}

void OpMeter::end() {
    // With 10 reads counted at begin() and 13 now, 3 are added; I/O between end() and the next
    // begin() stays out. The markers call write directly and are not counted.
    total_ += env_.io() - started_;
    if (env_.options().markers) BenchEnvironmentDetail::Marker("zk-op>", 6);
}

void OpMeter::report(benchmark::State& state) const {
    using benchmark::Counter;
    // kAvgIterations divides by the iterations run: 3,000 reads in 1,000 iterations show as 3.
    const auto perOp = [](qint64 v) { return Counter(static_cast<double>(v), Counter::kAvgIterations); };
    state.counters["pread"] = perOp(total_.preads);
    state.counters["pwrite"] = perOp(total_.pwrites);
    state.counters["other"] = perOp(total_.others);
    state.counters["calls"] = perOp(total_.preads + total_.pwrites + total_.others);
    state.counters["read_B"] = perOp(total_.bytesRead);
    state.counters["written_B"] = perOp(total_.bytesWritten);
}

}  // namespace StorageBench
