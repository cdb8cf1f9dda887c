// Whether the desktop offers a messaging system that address exports to a
// calendar and contacts program can use. The e-mail link installs the answer
// for the life of the main window (CdoMessagingSlot); until it does, the
// answer is false, so the callers take their "not installed" branch.
#pragma once

#include <functional>

#include <QString>

#include "base/core/ProcessWide.h"

namespace zk {

struct CdoMessaging {
    // Answers for a messaging name ("OLEMessaging"); none installed: false.
    std::function<bool(const QString& name)> verfuegbar;
};
using CdoMessagingSlot = ProcessWide<CdoMessaging>;

}  // namespace zk

namespace BIB_CDO {

inline bool CDO_IsMessagingAvailable(const QString& name) {
    const auto& frage = zk::CdoMessagingSlot::get().verfuegbar;
    return frage ? frage(name) : false;
}

}  // namespace BIB_CDO
