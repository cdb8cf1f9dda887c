// A phase holding every type of the object model, each member with a value
// of its own, for the round trips of the file form and the libraries.
#pragma once

#include "a2063/library/AbfComTypes.h"

namespace zk::a2063::test {

AbfComPhase VollePhase();

}  // namespace zk::a2063::test
