// The groups of benchmarks of storage_bench, registered by main().
//
// Every benchmark times wall-clock time per operation (the store waits on
// the system, which CPU time would not show) and reports the store's I/O
// calls per operation through OpMeter. With RunOptions::iterations each runs
// that many iterations exactly.
#pragma once

#include <string>

#include <benchmark/benchmark.h>

#include "bench/storage/BenchEnvironment.h"
#include "bench/storage/QuoteFiles.h"

namespace StorageBench {

// Registers `fn` under `name` with the run's settings.
template <class Fn>
benchmark::internal::Benchmark* Register(const Environment& env, const std::string& name, Fn fn) {
    benchmark::internal::Benchmark* b =
        benchmark::RegisterBenchmark(name.c_str(), [&env, name, fn = std::move(fn)](benchmark::State& state) {
            env.markBenchmark(name);
            fn(state);
        });
    b->UseRealTime();
    if (env.options().iterations > 0) b->Iterations(env.options().iterations);
    return b;
}

// DB_Seek, record reads, DB_InsertKey, DB_Delete, and the plain move of the
// bytes an insertion moves.
void RegisterKeyedFileBenchmarks(Environment& env, QuoteFiles& files);
// Eight processes inserting into one file at once (total time, longest insertion).
void RegisterConcurrentInsertBenchmarks(Environment& env);
// Lookups of one process while another inserts without a pause (their times).
void RegisterLockWaitBenchmarks(Environment& env, QuoteFiles& files);
// 10,000 record writes by number (PutRecord) against plain pwrite.
void RegisterRecordWriteBenchmarks(Environment& env);
// DB_Folgedaten and DB_TextLines on a 2,000-line chain.
void RegisterChainBenchmarks(Environment& env);
// SQLite doing the same lookups, insertions and deletions. Its connections
// close when the registered benchmarks are cleared.
void RegisterSqliteBenchmarks(Environment& env);

}  // namespace StorageBench
