// A print output whose run display reports a cancel once the printout has
// asked `erlaubt` times whether the run was cancelled: the statistics ask
// once before the body and once before each record.
#pragma once

#include "printengine/core/PrintOutput.h"

namespace StatistikTest {

class AbbruchNach : public zk::print::PrintOutput {
public:
    bool RunCancelled(int) override { return ++gefragt > erlaubt; }
    bool ShowViewer(const zk::print::PrintDocument&, const zk::print::ViewerRequest&, bool*) override {
        return true;
    }
    int erlaubt = 0, gefragt = 0;
};

// Cancels before record n + 1.
using AbbruchScope = zk::print::PrintOutputSlot::Scope<AbbruchNach>;

}  // namespace StatistikTest
