// Copying a file so that the target is either the old file or the whole copy.
//
// The copy is written to a temporary file beside the target,
// ".<target's name>.<8 hex digits>.tmp", and renamed over it only when it is
// complete, so a failed copy never leaves a half-written target. While it
// writes, the copy holds a read lock on the temporary file's in-use marker
// byte (the byte record files carry their in-use marker at); a copy killed
// before its end leaves its temporary file, and the next copy to the same
// target removes every such file whose marker no process holds. D_FileCopy
// adds the error dialog with retry.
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

// The same from the descriptor `quelle` of an open source file named
// `quellName` (its whole content, read from offset 0 on, whatever the
// descriptor's position), for a caller that reads it under a lock it holds.
std::optional<FileFailure> CopyOpenFileReplacing(int quelle, const QString& quellName, const QString& ziel);

// Removes the temporary files of copies to `ziel` that no copy holds any
// more (left by a copy killed before its end); the count removed. A file
// that is still empty and younger than a few seconds is left: its copy may
// not have marked it yet. Every copy does this for its target first.
int RemoveAbandonedCopies(const QString& ziel);

}  // namespace zk

namespace BIBModul01 {

// Copies `quelle` to `ziel` (replacing it). On failure the storage error
// handler is asked (cancel, retry, print): retry repeats the copy, any other
// answer gives false. True when the file was copied.
bool D_FileCopy(const QString& quelle, const QString& ziel);

}  // namespace BIBModul01
