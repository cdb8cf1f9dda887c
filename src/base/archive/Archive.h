// The archive layer: standard zip files through libzip.
//
// Archives that are read may come from other people, so reading checks every
// entry before anything is written: names that are absolute, carry a drive,
// have a ".." part, and entries that are no regular file or folder (symbolic
// links, pipes, devices, sockets, a folder under a file's name) are refused, and the entry count, the
// total size and the compression ratio are capped. Since deflate itself packs
// blank data a thousandfold, the caps alone would let an honest archive fill
// the disk: unpacking also needs the declared sizes free on the target. Entry names without the
// UTF-8 flag are decoded as code page 850, as the Windows zip programs wrote
// them; a backslash in a stored name counts as a folder separator. Every
// target path is checked to lie inside the chosen folder, and each file is
// written to a temporary name beside its target and renamed into place.
//
// Writing goes through a temporary file beside the archive that replaces the
// old archive only when it is complete; a failed write leaves the old archive.
#pragma once

#include <functional>

#include <QList>
#include <QString>

namespace zk::archive {

struct ArchiveLimits {
    qint64 maxEntries = 10000;
    qint64 maxTotalBytes = qint64(4) * 1024 * 1024 * 1024;  // uncompressed, all entries
    // Uncompressed to compressed size of one entry, checked for entries over
    // ratioFloorBytes (deflate itself reaches about 1032 on blank data).
    qint64 maxRatio = 1100;
    qint64 ratioFloorBytes = qint64(1) * 1024 * 1024;
};

enum class ArchiveError {
    None,
    Open,        // the archive cannot be opened or is no zip file
    UnsafeName,  // an entry name is absolute, has a drive, a ".." part or is empty
    Symlink,     // an entry is a symbolic link
    TooMany,     // more entries than allowed
    TooLarge,    // the entries together are larger than allowed
    Ratio,       // an entry is compressed beyond the allowed ratio, or holds more than it declares
    Outside,     // a target path would lie outside the chosen folder
    Read,        // an entry or a source file cannot be read
    Write,       // a target file or the archive cannot be written
    Empty,       // nothing to pack
    Aborted,     // the progress callback asked to stop
    NoSpace,     // the target's file system cannot take the unpacked entries
    NotAFile,    // an entry is a pipe, a device or a socket, or a folder under a file's name
    Foreign,     // an entry does not belong to what the archive is read as (a project's files)
};

struct [[nodiscard]] ArchiveResult {
    ArchiveError error = ArchiveError::None;
    QString message;  // what went wrong (empty on success)
    QString entry;    // the entry or file concerned, when there is one

    bool ok() const { return error == ArchiveError::None; }
    explicit operator bool() const { return ok(); }
};

struct EntryInfo {
    qint64 index = -1;
    QString name;  // decoded, with "/" separators; a folder ends in "/"
    qint64 size = 0;
    qint64 compressedSize = 0;
    bool isFolder = false;
    bool isSymlink = false;
    // Neither a regular file nor a folder by the Unix attributes (a pipe, a
    // device, a socket), or a folder by them under a name without "/".
    bool isSpecial = false;
    qint64 mtime = 0;  // seconds since 1970
};

// Decodes a stored name: UTF-8 when the entry says so, else code page 850;
// backslashes become "/".
QString DecodeEntryName(const QByteArray& raw, bool utf8Flag);
// True when `name` (decoded) is a relative path without ".." parts, drive or
// colon, NUL or empty parts only.
bool IsSafeEntryName(const QString& name);
// True when `target`, made absolute and clean, lies inside `folder`.
bool LiesInside(const QString& folder, const QString& target);

// Lists the entries of `archive`, checking every entry and the limits.
ArchiveResult ListArchive(const QString& archive, QList<EntryInfo>& entries,
                          const ArchiveLimits& limits = {});

struct ExtractOptions {
    ArchiveLimits limits;
    // The path relative to the folder that an entry is written to; an empty
    // result skips the entry. Without it every entry keeps its name.
    std::function<QString(const EntryInfo&)> target;
    bool skipExisting = false;  // keep files that exist already
    // Space that must stay free on the target beyond the entries' declared
    // sizes; the free space is asked of zk::DiskSpace before the first write.
    qint64 freeSpaceMargin = qint64(64) * 1024 * 1024;
    // Called after each entry with the entries done and the total; false stops.
    std::function<bool(qint64 done, qint64 total)> progress;
};

// Unpacks `archive` into `folder` (created when missing). Every entry and
// every target is checked before the first file is written, and so is the
// space: when the declared sizes of the entries to be written and the margin
// exceed the free space of the folder's file system, nothing is written
// (NoSpace). `written` (when given) receives the relative paths of the files
// written, in order.
ArchiveResult ExtractArchive(const QString& archive, const QString& folder,
                             const ExtractOptions& options = {}, QStringList* written = nullptr);

struct PackItem {
    QString entryName;   // stored name, "/" separators; stored with the UTF-8 flag when not ASCII
    QString sourcePath;  // the file whose content is stored
    // Called right before the source is read and right after; a false answer
    // of `acquire` fails the packing (used to hold a read lock while reading).
    std::function<bool()> acquire;
    std::function<void()> release;
};

struct PackOptions {
    bool update = false;  // keep the archive's other entries (same names are replaced)
    int level = 6;        // deflate level
    QString comment;      // archive comment (not changed when updating and empty)
    // Called while the archive is written with the part done (0 to 1); false stops.
    std::function<bool(double)> progress;
};

// Packs `items` into `archive`. Without `update` the archive is written fresh.
ArchiveResult PackArchive(const QString& archive, const QList<PackItem>& items,
                          const PackOptions& options = {});

// Removes the entries for which `matches` is true (by decoded name). `removed`
// (when given) receives their count; none is not a failure.
ArchiveResult RemoveEntries(const QString& archive, const std::function<bool(const QString&)>& matches,
                            qint64* removed = nullptr);

}  // namespace zk::archive
