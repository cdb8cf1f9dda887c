// Prints the error protocol of the storage error dialog.
//
// The lines come from Error01Logik; each starts at the protocol's left
// edge, the heading at its top, and tabs move to the next tab stop.
#pragma once

#include <vector>

#include "base/diag/Error01Logik.h"

class QPrinter;

namespace zk {

// Prints `lines` on `printer` in one print job, going on on a new page when
// a page is full. Returns false when the job could not be started or ended.
bool PrintError01Protocol(QPrinter& printer, const std::vector<Error01ProtocolLine>& lines);

}  // namespace zk
