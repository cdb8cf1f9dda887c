// The libzip plumbing shared by the reading and writing halves of the archive
// layer: an owning handle and the reading of one entry's facts.
#pragma once

#include <zip.h>

#include <QString>

#include "base/archive/Archive.h"

namespace zk::archive::ArchiveZip {

// Owns an open archive; discards unsaved changes when it ends.
class Handle {
public:
    Handle() = default;
    ~Handle() {
        if (za_) zip_discard(za_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    // Opens `path` with libzip's `flags`; false with `message` set on failure.
    bool open(const QString& path, int flags, QString& message);
    zip_t* get() const { return za_; }
    // Writes the archive (temporary file and rename, done by libzip); false with `message`.
    bool close(QString& message);

private:
    zip_t* za_ = nullptr;
};

// The facts of entry `index`; false when libzip cannot state it.
bool ReadEntry(zip_t* za, zip_uint64_t index, EntryInfo& entry);

// The checks of one entry and of the running totals against `limits`.
ArchiveResult CheckEntry(const EntryInfo& entry, const ArchiveLimits& limits);

QString ErrorText(zip_error_t* error);

}  // namespace zk::archive::ArchiveZip
