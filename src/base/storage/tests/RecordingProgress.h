// A progress display for tests: records every call in order.
#pragma once

#include <ostream>
#include <vector>

#include <QString>

#include "base/platform/Progress.h"

namespace zk::test {

struct ProgressCall {
    int aktion = 0;
    int wert1 = 0;
    int wert2 = 0;
    QString kommentar;
    // Compares all four fields, so a test can check a whole sequence of calls with one vector
    // comparison.
    bool operator==(const ProgressCall&) const = default;
};

// GoogleTest prints each call through this operator when a comparison of recorded calls fails.
inline std::ostream& operator<<(std::ostream& out, const ProgressCall& c) {
    return out << "(" << c.aktion << ", " << c.wert1 << ", " << c.wert2 << ", \"" << c.kommentar.toStdString()
               << "\")";
}

class RecordingProgress : public Progress {
public:
    void StatusBar_Handler(int aktion, int wert1, int wert2, const QString& kommentar) override {
        calls.push_back({aktion, wert1, wert2, kommentar});
    }
    // Keeps growing until a test clears it; calls from an earlier sort would otherwise stand
    // first.
    std::vector<ProgressCall> calls;
};

using RecordingProgressScope = ProcessWide<Progress>::Scope<RecordingProgress>;

}  // namespace zk::test
