// Copies of record files that other desks may be writing meanwhile.
//
// A copy of a file in use made by reading its bytes as they come meets the
// other desks' writes half done: a move of records cut where the copy read
// it, a record half new, an article twice or missing. A consistent copy
// reads each file under a read lock of its data range (ReadLock), which no
// structural change and no record write holds at the same time, so each
// file is copied as it stood at one moment; the bytes are those on disk
// (a move a killed copy left pending comes along with its journal, and the
// copy's first writer finishes it like the original's).
//
// Files that belong together (a price list's chains and the articles that
// name them) are copied one after the other in the order given, each under
// its own lock (a process holds one data lock at a time); then every file
// but the last is compared with its copy under its lock again. When none
// changed, the copies show all files as they stood while the last one was
// copied. A file that changed meanwhile is copied once more, after the last
// one: a program that writes the file referred to before the file that
// refers to it (the chain before the article's head) then finds everything
// the later copies name in that copy, whole, at worst in a newer state.
#pragma once

#include <optional>

#include <QList>
#include <QString>

#include "base/files/FileError.h"
#include "base/storage/DataLocks.h"

namespace zk::storage {

// A read-only channel on a record file and the read lock of its data range,
// held while the object lives: the file's bytes stay as they stand. ok() is
// false when the file could not be opened or locked (the store's error
// handler has been asked).
class ReadLockedFile {
public:
    explicit ReadLockedFile(const QString& pfad);
    ~ReadLockedFile();
    ReadLockedFile(const ReadLockedFile&) = delete;
    ReadLockedFile& operator=(const ReadLockedFile&) = delete;

    bool ok() const { return lock_.has_value(); }
    // The descriptor of the channel, to read the bytes under the lock.
    int fd() const;

private:
    qint16 channel_ = 0;
    bool wasOpen_ = false;
    std::optional<ReadLock> lock_;
};

struct FileToCopy {
    QString quelle;  // a record file of the store
    QString ziel;    // replaced by the whole copy or left (FileCopy.h)
};

// Copies every file of `files`, as described above; the failure, or nothing
// when every target holds its copy. A source that cannot be opened or locked
// has been reported by the store's error handler; after a failure, targets
// copied before it may hold their new copy.
std::optional<zk::FileFailure> CopyRecordFilesConsistently(const QList<FileToCopy>& files);

}  // namespace zk::storage
