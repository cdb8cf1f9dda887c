// The number of trials of the storage tests that repeat a race or a kill at a
// random moment: a small count by default, so that the suite fits CI, and the
// count in the environment variable ZK_KILL_TRIALS when it is set (a real run
// uses 200 or more; src/base/storage/README.md gives the command). The
// sanitizer build sets 2, which also thins the tests that walk every step of
// an operation (TriesVariant).
#pragma once

#include <algorithm>
#include <cstdlib>

namespace StoreTest {

inline int StressTrials(int byDefault) {
    const char* text = std::getenv("ZK_KILL_TRIALS");
    if (text == nullptr || *text == '\0') return byDefault;
    const int n = std::atoi(text);
    return n > 0 ? n : byDefault;
}

// Whether a test that tries `count` variants at every step of an operation
// (cut a write at its first, middle or last page boundary; fail it with one
// of four faults) tries `variant` at step `step`: every variant by default,
// and with ZK_KILL_TRIALS below `count` that many per step, taken in turn by
// the step's number, so that every step and every variant still come round.
inline bool TriesVariant(int step, int variant, int count) {
    const int tries = std::min(count, StressTrials(count));
    return ((variant - step) % count + count) % count < tries;
}

}  // namespace StoreTest
