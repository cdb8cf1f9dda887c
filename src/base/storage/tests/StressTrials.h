// The number of trials of the storage tests that repeat a race or a kill at a
// random moment: a small count by default, so that the suite fits CI, and the
// count in the environment variable ZK_KILL_TRIALS when it is set (a real run
// uses 200 or more; src/base/storage/README.md gives the command).
#pragma once

#include <cstdlib>

namespace StoreTest {

inline int StressTrials(int byDefault) {
    const char* text = std::getenv("ZK_KILL_TRIALS");
    if (text == nullptr || *text == '\0') return byDefault;
    const int n = std::atoi(text);
    return n > 0 ? n : byDefault;
}

}  // namespace StoreTest
