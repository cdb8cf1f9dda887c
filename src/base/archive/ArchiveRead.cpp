// Listing and unpacking archives, with the checks for outside archives.
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "base/archive/Archive.h"
#include "base/archive/ArchiveZip.h"
#include "base/core/AppHelper.h"
#include "base/core/TextCatalogue.h"
#include "base/files/DiskSpace.h"

namespace zk::archive {

namespace ArchiveReadDetail {

// Reads the entries in index order and stops at the first one refused. `entries` then holds those
// accepted before it, so a caller must look at the result before using the list.
ArchiveResult ListOpen(zip_t* za, QList<EntryInfo>& entries, const ArchiveLimits& limits) {
    entries.clear();
    const zip_int64_t count = zip_get_num_entries(za, 0);
    if (count < 0) return {ArchiveError::Open, QStringLiteral("Das Archiv kann nicht gelesen werden."), {}};
    if (count > limits.maxEntries)
        return {ArchiveError::TooMany, QStringLiteral("Das Archiv enthält zu viele Einträge."), {}};
    qint64 total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        EntryInfo entry;
        if (!ArchiveZip::ReadEntry(za, static_cast<zip_uint64_t>(i), entry))
            return {
                ArchiveError::Read, QStringLiteral("Ein Eintrag des Archivs kann nicht gelesen werden."), {}};
        // The entry is judged on its own before its size joins the running total.
        if (ArchiveResult check = ArchiveZip::CheckEntry(entry, limits); !check) return check;
        total += entry.size;
        // ReadEntry casts libzip's unsigned size to qint64, so a huge stored size can arrive
        // negative. The entry named in the result is the one that crossed the limit.
        if (entry.size < 0 || total > limits.maxTotalBytes)
            return {ArchiveError::TooLarge, QStringLiteral("Der Inhalt des Archivs ist zu groß."),
                    entry.name};
        entries.append(entry);
    }
    return {};
}

// Whole megabytes, rounded up or down.
qint64 Megabytes(qint64 bytes, bool up) {
    // 1,500,000 bytes become 2 when rounded up and 1 when rounded down. CheckFreeSpace rounds the
    // need up and the free space down, so a refusal by a few bytes does not show two equal
    // numbers.
    constexpr qint64 kMB = 1024 * 1024;
    return up ? (bytes + kMB - 1) / kMB : bytes / kMB;
}

// Refuses the unpacking when the file system of `folder` has not `needed`
// bytes and the margin free. A free space that cannot be told lets it go on:
// the write itself then reports a full disk.
ArchiveResult CheckFreeSpace(const QString& folder, qint64 needed, qint64 margin) {
    const std::optional<qint64> free = zk::DiskSpace::current().freeBytes(folder);
    // An exact fit passes. The margin is part of the need, so a full archive still leaves that
    // much free.
    if (!free || needed + margin <= *free) return {};
    return {ArchiveError::NoSpace,
            zk::AppHelper::FillPlaceholders(zk::Txt(24900),
                                            {Megabytes(needed + margin, true), Megabytes(*free, false)}),
            {}};
}

QString ErrnoText(int error) { return QString::fromLocal8Bit(strerror(error)); }

// Writes entry `entry` to `target` through a temporary file beside it.
ArchiveResult WriteEntry(zip_t* za, const EntryInfo& entry, const QString& target) {
    zip_file_t* zf = zip_fopen_index(za, static_cast<zip_uint64_t>(entry.index), 0);
    if (!zf) return {ArchiveError::Read, ArchiveZip::ErrorText(zip_get_error(za)), entry.name};
    const QFileInfo info(target);
    // The temporary file lies in the target's own folder because rename() works only within one
    // file system. mkostemp replaces the X characters in `temp` itself, so the rename and unlink
    // below use the name really created.
    QByteArray temp = QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                                        QStringLiteral(".zkpart-XXXXXX"));
    const int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        // errno is saved first, since zip_fclose may change it.
        const int why = errno;
        zip_fclose(zf);
        return {ArchiveError::Write, ErrnoText(why), entry.name};
    }
    // mkostemp creates the file with mode 0600. The process mask can only be read by setting it,
    // so it is set and put back at once; a mask of 022 then gives the usual 0644.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);

    ArchiveResult result;
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    qint64 done = 0;
    for (;;) {
        const zip_int64_t n = zip_fread(zf, buffer.data(), static_cast<zip_uint64_t>(buffer.size()));
        if (n < 0) {
            result = {ArchiveError::Read, ArchiveZip::ErrorText(zip_file_get_error(zf)), entry.name};
            break;
        }
        if (n == 0) break;
        done += n;
        // Checked before the block is written, so the disk never receives more than the declared
        // size, which is also what the free space check counted. With 100 bytes declared, a first
        // block of 101 ends the entry with nothing written.
        if (done > entry.size) {
            result = {ArchiveError::Ratio, QStringLiteral("Ein Eintrag enthält mehr Daten, als er angibt."),
                      entry.name};
            break;
        }
        qint64 off = 0;
        // write() may take only part of the block, so `off` moves on by what was taken until all
        // `n` bytes are out. An interrupted call is repeated, and a write of 0 bytes is reported
        // as a full disk.
        while (off < n) {
            const ssize_t w = ::write(fd, buffer.constData() + off, static_cast<size_t>(n - off));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) {
                result = {ArchiveError::Write, ErrnoText(w < 0 ? errno : ENOSPC), entry.name};
                break;
            }
            off += w;
        }
        // The break above leaves only the inner loop; this one ends the reading after a failed
        // write.
        if (!result) break;
    }
    zip_fclose(zf);
    // The time is set after the last write, since each write would renew it. An mtime of 0 means
    // that the archive gave none, and the file keeps the present time. A failure here does not
    // fail the entry.
    if (result && entry.mtime > 0) {
        const struct timespec times[2] = {{entry.mtime, 0}, {entry.mtime, 0}};
        futimens(fd, times);
    }
    // Some file systems report a failed write only at close, so this counts as a write error. An
    // earlier error is kept, as it is the cause.
    if (::close(fd) != 0 && result) result = {ArchiveError::Write, ErrnoText(errno), entry.name};
    // rename() replaces an existing file in one step, so a reader sees the old or the new content,
    // never a part. Where the target is a symbolic link, the link itself is replaced and not the
    // file it points to.
    if (result && ::rename(temp.constData(), QFile::encodeName(target).constData()) != 0)
        result = {ArchiveError::Write, ErrnoText(errno), entry.name};
    if (!result) ::unlink(temp.constData());
    return result;
}

}  // namespace ArchiveReadDetail

ArchiveResult ListArchive(const QString& archive, QList<EntryInfo>& entries, const ArchiveLimits& limits) {
    ArchiveZip::Handle zip;
    QString message;
    if (!zip.open(archive, ZIP_RDONLY | ZIP_CHECKCONS, message))
        return {ArchiveError::Open, message, archive};
    return ArchiveReadDetail::ListOpen(zip.get(), entries, limits);
}

// Works in two passes over the same entry order: the first settles targets and space, the second
// writes. A failure in the second pass ends the run but leaves the files finished so far, and
// `written` names them.
ArchiveResult ExtractArchive(const QString& archive, const QString& folder, const ExtractOptions& options,
                             QStringList* written) {
    if (written) written->clear();
    ArchiveZip::Handle zip;
    QString message;
    if (!zip.open(archive, ZIP_RDONLY | ZIP_CHECKCONS, message))
        return {ArchiveError::Open, message, archive};
    QList<EntryInfo> entries;
    if (ArchiveResult listed = ArchiveReadDetail::ListOpen(zip.get(), entries, options.limits); !listed)
        return listed;

    // Every target is settled and checked before the first file is written,
    // and the space the files will take is there.
    const QString base = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    QStringList targets;
    qint64 needed = 0;
    for (const EntryInfo& entry : entries) {
        QString relative = options.target ? options.target(entry) : entry.name;
        if (!relative.isEmpty()) {
            relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
            // The result of the caller's `target` function goes through the same name check as a
            // stored name, so a mapping cannot lead out of the folder either.
            if (!IsSafeEntryName(relative) || !LiesInside(base, base + QLatin1Char('/') + relative))
                return {ArchiveError::Outside,
                        QStringLiteral("Ein Ziel liegt außerhalb des gewählten Ordners."), entry.name};
            const bool kept = options.skipExisting && QFileInfo::exists(base + QLatin1Char('/') + relative);
            // Folders and files that are kept add nothing to the need. A file that will be
            // replaced counts in full, because the old and the new content exist side by side
            // until the rename.
            if (!entry.isFolder && !relative.endsWith(QLatin1Char('/')) && !kept) needed += entry.size;
        }
        // Skipped entries are added as empty strings, so that targets[i] still belongs to
        // entries[i] in the second pass.
        targets.append(relative);
    }
    // Comes before the folder is created, so a refusal leaves no new folder behind.
    if (ArchiveResult space = ArchiveReadDetail::CheckFreeSpace(base, needed, options.freeSpaceMargin);
        !space)
        return space;
    if (!QDir().mkpath(base))
        return {ArchiveError::Write, QStringLiteral("Der Zielordner kann nicht angelegt werden."), folder};
    // Must follow mkpath, since Qt returns an empty canonical path for a folder that does not
    // exist.
    const QString canonicalBase = QFileInfo(base).canonicalFilePath();

    for (qsizetype i = 0; i < entries.size(); ++i) {
        const EntryInfo& entry = entries[i];
        const QString& relative = targets[i];
        if (!relative.isEmpty()) {
            const QString target = QDir::cleanPath(base + QLatin1Char('/') + relative);
            // A mapped target ending in "/" makes even a file entry a folder: the folder is
            // created and the entry's data is not unpacked.
            const bool isFolder = entry.isFolder || relative.endsWith(QLatin1Char('/'));
            const QString parent = isFolder ? target : QFileInfo(target).absolutePath();
            if (!QDir().mkpath(parent))
                return {ArchiveError::Write, QStringLiteral("Ein Ordner kann nicht angelegt werden."),
                        entry.name};
            // A link already inside the folder must not lead the files out of it.
            const QString canonicalParent = QFileInfo(parent).canonicalFilePath();
            // LiesInside is false for the folder itself, so files directly in it need the first
            // comparison. If "sub" in the folder is a link to "/etc", the parent of "sub/x"
            // resolves to "/etc" and the entry is refused.
            if (canonicalParent != canonicalBase && !LiesInside(canonicalBase, canonicalParent))
                return {ArchiveError::Outside,
                        QStringLiteral("Ein Ziel liegt außerhalb des gewählten Ordners."), entry.name};
            if (!isFolder) {
                struct stat st;
                // lstat looks at a link itself, so a link at the target counts as existing even
                // when it points nowhere.
                const bool exists = ::lstat(QFile::encodeName(target).constData(), &st) == 0;
                if (exists && S_ISDIR(st.st_mode))
                    return {ArchiveError::Write, QStringLiteral("Ein Ordner steht dem Ziel im Weg."),
                            entry.name};
                if (!(exists && options.skipExisting)) {
                    if (ArchiveResult done = ArchiveReadDetail::WriteEntry(zip.get(), entry, target); !done)
                        return done;
                    // The path is taken from the cleaned target, so "a//b" is reported as "a/b".
                    if (written) written->append(QDir(base).relativeFilePath(target));
                }
            }
        }
        // Skipped entries count as done too. A false answer after the last entry still gives
        // Aborted, although everything is unpacked.
        if (options.progress && !options.progress(i + 1, entries.size()))
            return {ArchiveError::Aborted, QStringLiteral("Abgebrochen."), {}};
    }
    return {};
}

}  // namespace zk::archive
