// The surcharge table of the current bill of quantities, as the header
// reader leaves it (zk::CurrentProject::gLVZuschlaege): entry 0 blank with
// rate 0, entries 1 to 200 the lines of the chain "Z".
#pragma once

#include <initializer_list>
#include <optional>

#include "base/core/CurrentProject.h"

namespace zk::a2063 {

// Entry `eintrag` (0 to 200); the blank entry 0 for any other number.
const LVZuschlag& LVZuschlagTabelle(int eintrag);

// The sum of the rates of the entries index + 1 of an element's surcharge
// indices: an index of -1 adds nothing (entry 0); nothing when an index lies
// outside -1 to 199.
std::optional<double> LVZuschlagSumme(std::initializer_list<qint16> indizes);

}  // namespace zk::a2063
