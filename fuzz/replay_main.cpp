// main() of the corpus replay: runs the fuzz target once on every file of
// the folders (or on the files) named on the command line, in name order,
// without libFuzzer. A fault of the target aborts the run; a run that finds
// no input fails, so a moved corpus cannot pass unnoticed.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace ReplayMainDetail {

std::vector<std::filesystem::path> InputsOf(const std::filesystem::path& arg) {
    std::vector<std::filesystem::path> inputs;
    std::error_code ec;
    if (std::filesystem::is_directory(arg, ec)) {
        for (const auto& entry : std::filesystem::directory_iterator(arg, ec))
            if (entry.is_regular_file()) inputs.push_back(entry.path());
        std::sort(inputs.begin(), inputs.end());
    } else if (std::filesystem::is_regular_file(arg, ec)) {
        inputs.push_back(arg);
    }
    return inputs;
}

bool Replay(const std::filesystem::path& input) {
    std::ifstream in(input, std::ios::binary);
    if (!in) return false;
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::printf("replay %s (%zu bytes)\n", input.string().c_str(), bytes.size());
    std::fflush(stdout);
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    return true;
}

}  // namespace ReplayMainDetail

int main(int argc, char** argv) {
    int replayed = 0;
    int unreadable = 0;
    for (int i = 1; i < argc; ++i) {
        const auto inputs = ReplayMainDetail::InputsOf(argv[i]);
        if (inputs.empty()) {
            std::fprintf(stderr, "no input in %s\n", argv[i]);
            ++unreadable;
        }
        for (const auto& input : inputs) {
            if (ReplayMainDetail::Replay(input))
                ++replayed;
            else
                ++unreadable;
        }
    }
    std::printf("%d inputs replayed, %d unreadable\n", replayed, unreadable);
    return replayed > 0 && unreadable == 0 ? 0 : 1;
}
