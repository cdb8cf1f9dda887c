// The check that the current price list uses the project's currency, asked
// before prices of the list go into a document (opening a document's
// positions). The price lists install it when they register; without them no
// list can be compared, and the check passes as long as a price list is named.
#pragma once

#include <functional>

#include "base/core/CurrentProject.h"
#include "base/core/ProcessWide.h"

namespace zk {

struct WaehrungsPruefung {
    // True when the currencies agree; says itself why not.
    std::function<bool()> pruefen;

    bool operator()() const {
        return pruefen ? pruefen() : !zk::currentProject().gPreisliste.trimmed().isEmpty();
    }
    static const WaehrungsPruefung& current() { return ProcessWide<WaehrungsPruefung>::get(); }
};

}  // namespace zk
