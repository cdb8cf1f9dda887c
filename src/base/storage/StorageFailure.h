// How the storage layer describes a failed step and asks the user about it.
//
// I/O routines return an IoStatus (errno of the failure, 0 on success). A
// caller that reports a failure builds a StorageError from it and asks the
// installed storage error handler (answers 0 cancel, 1 retry, 2 ignore).
#pragma once

#include <QString>

#include "base/platform/StorageErrorHandler.h"

namespace zk::storage {

// Own failure codes beside the errno values.
namespace StoreErr {
enum : int {
    Damaged = 10001,     // the file is shorter than its reserved records or its header does not fit
    InUse = 10002,       // another channel or program has the file open
    NoChannel = 10003,   // the channel number is not an open channel
    NestedLock = 10004,  // a data lock is already held (data locks never nest)
    ReadOnly = 10005,    // the channel is open for reading only
    Missing = 10006,     // a read-only open found no file (or an empty one) and creates none
};
}

struct [[nodiscard]] IoStatus {
    int err = 0;            // errno or StoreErr code of the failure; 0 on success
    bool reported = false;  // the user has already been asked about it (do not ask again)

    bool ok() const { return err == 0; }
    explicit operator bool() const { return ok(); }
    static IoStatus failure(int err, bool reported = false) { return {err, reported}; }
};

// The run-time error number and the description of a failure on `path`
// (53 file not found, 57 device I/O error, 61 disk full, 67 too many files,
// 70 permission denied or locked, 75 path/file access error, 76 path not found, ...);
// `code` and `path` of the result carry status.err and `path`.
StorageError StorageErrorOf(const IoStatus& status, const QString& path);

// Asks the storage error handler about `status` on `path`, with the current
// operation text and `buttons`; returns its answer (ErrAnswer).
int ReportFailure(const IoStatus& status, const QString& path,
                  const QString& buttons = QStringLiteral("1101"));

}  // namespace zk::storage
