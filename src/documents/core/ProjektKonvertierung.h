// The conversion of a project of the previous file generation, done before
// the first document of a list is created. The projects install it when they
// register; without them there is nothing to convert and the project may be used.
#pragma once

#include <functional>

#include "base/core/ProcessWide.h"

namespace zk {

struct ProjektKonvertierung {
    // True when the project may be used (see ErstesDokument.h's Konvertierung).
    std::function<bool()> konvertieren;

    bool operator()() const { return konvertieren ? konvertieren() : true; }
    static const ProjektKonvertierung& current() { return ProcessWide<ProjektKonvertierung>::get(); }
};

}  // namespace zk
