// The storage layer's channel table as the error protocol lists it.
#pragma once

#include <vector>

#include "base/diag/Error01Logik.h"

namespace zk {

// The entries of channels 1 to 50, free ones included (access mode 0).
std::vector<Error01Channel> Error01ChannelTable();

}  // namespace zk
