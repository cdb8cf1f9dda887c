// Google Benchmark started with the repetitions of all of a binary's
// benchmarks in a shuffled order, not each benchmark's in a row: a product
// and its floor then share whatever the machine does meanwhile (on a shared
// machine, the speed of whole binaries moved by half from one minute to the
// next). For binaries whose benchmarks do not build on each other. A flag
// given on the command line still counts.
#pragma once

#include <benchmark/benchmark.h>

#include <vector>

namespace BenchSupport {

inline void InitializeInterleaved(int argc, char** argv) {
    static char interleaved[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> args(argv, argv + argc);
    args.insert(args.begin() + 1, interleaved);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
}

// The whole run of a binary that needs nothing else, as its `main`.
inline int RunInterleaved(int argc, char** argv) {
    InitializeInterleaved(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace BenchSupport
