// Copying a file so that the target is either the old file or the whole copy.
//
// The copy is written to a temporary file beside the target and renamed over
// it only when it is complete, so a failed copy never leaves a half-written
// target. D_FileCopy adds the error dialog with retry.
#pragma once

#include <optional>

#include <QString>

#include "base/files/FileError.h"

namespace zk {

// Copies the regular file `quelle` to `ziel`, replacing an existing target
// (which keeps its permissions; a new target gets the source's permissions as
// the umask allows). The copy keeps the source's modification time. Returns
// the failure, or nothing when the copy is complete.
std::optional<FileFailure> CopyFileReplacing(const QString& quelle, const QString& ziel);

}  // namespace zk

namespace BIBModul01 {

// Copies `quelle` to `ziel` (replacing it). On failure the storage error
// handler is asked (cancel, retry, print): retry repeats the copy, any other
// answer gives false. True when the file was copied.
bool D_FileCopy(const QString& quelle, const QString& ziel);

}  // namespace BIBModul01
