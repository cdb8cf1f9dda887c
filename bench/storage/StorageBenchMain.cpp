// main() of storage_bench: the process-wide objects, the data folder, the
// registration of every group, then Google Benchmark's run.
//
// Own options (before Google Benchmark's):
//   --zk_iterations=N  every benchmark runs exactly N iterations
//   --zk_markers       brackets each timed operation for syscalls.py
#include <sys/vfs.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <QFile>

#include "bench/storage/Benchmarks.h"

namespace StorageBenchMainDetail {

// Takes the own options out of argv.
StorageBench::RunOptions TakeOptions(int& argc, char** argv) {
    StorageBench::RunOptions options;
    // Arguments to keep are moved down over the ones taken out, starting behind the program name.
    // From "prog --zk_markers --x", argc becomes 2 and argv[1] is "--x".
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        // The prefix is 16 characters long, so a + 16 points at the number.
        if (std::strncmp(a, "--zk_iterations=", 16) == 0)
            options.iterations = std::atoi(a + 16);
        else if (std::strcmp(a, "--zk_markers") == 0)
            options.markers = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    return options;
}

std::string FileSystemOf(const QString& folder) {
    struct statfs fs {};
    if (::statfs(QFile::encodeName(folder).constData(), &fs) != 0) return "unknown";
    switch (static_cast<unsigned long>(fs.f_type)) {
        case 0xEF53UL: return "ext2/3/4";
        case 0x01021994UL: return "tmpfs (not a disk)";
        case 0x794C7630UL: return "overlayfs";
        case 0x58465342UL: return "xfs";
        case 0x9123683EUL: return "btrfs";
        // A type not listed above is shown as its hexadecimal number.
        default: return "type 0x" + QByteArray::number(qulonglong(fs.f_type), 16).toStdString();
    }
}

}  // namespace StorageBenchMainDetail

int main(int argc, char** argv) {
    namespace D = StorageBenchMainDetail;
    // The own options must be gone before ReportUnrecognizedArguments looks at argv, which would
    // otherwise count them as unknown and end the program.
    const StorageBench::RunOptions options = D::TakeOptions(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    {
        // The registered benchmarks hold references to env and some get files too, so both objects
        // must live until the run is over and the registrations are cleared.
        StorageBench::Environment env(options);
        if (!env.valid()) {
            std::fprintf(stderr, "storage_bench: no temporary folder\n");
            return 1;
        }
        benchmark::AddCustomContext("data folder", env.folder().toStdString());
        benchmark::AddCustomContext("file system", D::FileSystemOf(env.folder()));
        StorageBench::QuoteFiles files(env);
        StorageBench::RegisterKeyedFileBenchmarks(env, files);
        StorageBench::RegisterConcurrentInsertBenchmarks(env);
        StorageBench::RegisterLockWaitBenchmarks(env, files);
        StorageBench::RegisterRecordWriteBenchmarks(env);
        StorageBench::RegisterChainBenchmarks(env);
        StorageBench::RegisterSqliteBenchmarks(env);
        benchmark::RunSpecifiedBenchmarks();
        // Clearing destroys the registered callables and what they own, such as the shared SQLite
        // databases. This has to happen inside the block, while the environment those databases
        // refer to still exists.
        benchmark::ClearRegisteredBenchmarks();
    }
    benchmark::Shutdown();
    return 0;
}
