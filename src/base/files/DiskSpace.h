// How much a folder's file system can still take, asked before a large write.
//
// Whoever is about to write much at once (unpacking an archive) asks first
// and refuses when the target would run full. The query is process-wide and
// replaceable, so a test can state the free space instead of filling a disk.
#pragma once

#include <optional>

#include <QString>

#include "base/core/ProcessWide.h"

namespace zk {

class DiskSpace {
public:
    virtual ~DiskSpace() = default;
    // The bytes an ordinary user can still write into the file system of
    // `folder`, or of its nearest existing parent when it does not exist yet;
    // nothing when it cannot be told.
    virtual std::optional<qint64> freeBytes(const QString& folder) const;

    static DiskSpace& current() { return ProcessWide<DiskSpace>::get(); }
};

// A file system that always has `bytes` free (nothing: unknown).
class FixedDiskSpace : public DiskSpace {
public:
    explicit FixedDiskSpace(std::optional<qint64> bytes = std::nullopt) : bytes_(bytes) {}
    std::optional<qint64> freeBytes(const QString&) const override { return bytes_; }
    void set(std::optional<qint64> bytes) { bytes_ = bytes; }

private:
    std::optional<qint64> bytes_;
};

using DiskSpaceScope = ProcessWide<DiskSpace>::Scope<FixedDiskSpace>;

}  // namespace zk
