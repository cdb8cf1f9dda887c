// A storage call a benchmark cannot go on without: a failure ends the run
// with the call's name and its messages, so no figure is taken of work
// that was not done.
#pragma once

#include <cstdio>
#include <cstdlib>

#include "base/platform/MessageRequest.h"

namespace BenchMuss {

inline void Muss(const zk::WithMessages& ergebnis, const char* was) {
    if (ergebnis.ok) return;
    std::fprintf(stderr, "benchmark stopped: %s failed\n", was);
    for (const zk::MessageRequest& m : ergebnis.messages) std::fprintf(stderr, "  %s\n", qPrintable(m.text));
    std::abort();
}

}  // namespace BenchMuss
