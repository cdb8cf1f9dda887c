// The program's storage error handler: asks the user through Error01Frm.
#pragma once

#include "base/platform/StorageErrorHandler.h"

namespace zk {

class Error01Handler : public StorageErrorHandler {
public:
    // Shows the error in an Error01Frm through the window runner and returns
    // its answer (ErrAnswer).
    int handle(const StorageError& error) override;
};

}  // namespace zk
