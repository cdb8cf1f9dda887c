// Claiming a record file before deleting, renaming, replacing or restoring it.
//
// Every channel of every copy of the program holds a read lock on the file's
// "in use" marker byte. A claim takes the write lock on that byte without
// waiting: it succeeds only while no channel anywhere has the file open, and
// keeps new opens out while it is held (they see the file as locked).
#pragma once

#include <QString>

#include "base/storage/StorageFailure.h"

namespace zk::storage {

class FileClaim {
public:
    // Claims `path`; status() is StoreErr::InUse when a channel has it open,
    // the errno of open() when it cannot be opened for writing.
    explicit FileClaim(const QString& path);
    ~FileClaim();
    FileClaim(const FileClaim&) = delete;
    FileClaim& operator=(const FileClaim&) = delete;

    bool ok() const { return status_.ok(); }
    const IoStatus& status() const { return status_; }
    // Deletes the claimed file (the claim stays until it ends).
    IoStatus remove();

private:
    QString path_;
    int fd_ = -1;
    IoStatus status_;
};

// True when any channel of any copy of the program has `path` open.
bool FileInUse(const QString& path);

}  // namespace zk::storage
