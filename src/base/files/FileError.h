// How a failed file step is reported: a run-time error number and its description.
//
// The file routines report failures of system calls under the program's
// run-time error numbers (53 file not found, 61 disk full, 70 permission
// denied, 75 path/file access error, 76 path not found), so the error dialog
// and the error report show the same numbers whatever the call was.
#pragma once

#include <QString>

namespace zk {

struct FileFailure {
    int number = 0;       // run-time error number
    QString description;  // what went wrong, with the path concerned
};

// Which path a failed call was about: a missing source file is "file not
// found", a missing target folder "path not found".
enum class FileSide { Source, Target };

// The failure of a system call that ended with `errnoValue` on `path`.
FileFailure FileFailureOf(int errnoValue, const QString& path, FileSide side);

}  // namespace zk
