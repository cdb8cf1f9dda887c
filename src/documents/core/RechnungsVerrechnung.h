// The billing marks of invoices taken over from another project, in the
// customer-module records of the maker-internal mode (Zk4DatUebernLogik's
// Verrechnung). The licence administration installs it when it registers;
// without it there are no such records and nothing is marked.
#pragma once

#include "base/core/ProcessWide.h"
#include "documents/core/Zk4DatUebernLogik.h"

namespace zk {

struct RechnungsVerrechnung {
    Verrechnung verrechnen;

    static const RechnungsVerrechnung& current() { return ProcessWide<RechnungsVerrechnung>::get(); }
};

}  // namespace zk
