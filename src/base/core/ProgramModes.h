// The maker-internal mode and the feature switches read at start.
//
// One instance for the run: programModes(); tests install fresh ones with
// SessionScope (base/core/Session.h).
#pragma once

#include <QString>

#include "base/core/ProcessWide.h"

namespace zk {

struct ProgramModes {
    bool gInternModus = false;
    bool glCRMSupportEnabled = false;  // CRM link switched on

    static ProgramModes& current() { return ProcessWide<ProgramModes>::get(); }
};

inline ProgramModes& programModes() { return ProgramModes::current(); }

}  // namespace zk
