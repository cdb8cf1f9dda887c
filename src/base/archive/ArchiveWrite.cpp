// Packing files into archives and removing entries.
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <vector>

#include <QFile>
#include <QFileInfo>

#include "base/archive/Archive.h"
#include "base/archive/ArchiveZip.h"

namespace zk::archive {

namespace ArchiveWriteDetail {

// One source file as libzip reads it: opened (after `acquire`) only while
// libzip writes its entry, so at most one source is open and locked at a time.
struct Source {
    // Not owned; it points into the list given to PackArchive, which outlives the call.
    const PackItem* item = nullptr;
    int fd = -1;
    // Keeps `release` paired with `acquire`: finish() may run at close, after a failed open and
    // again in the destructor, but releases once.
    bool acquired = false;
    bool failed = false;
    QString why;
    zip_error_t error;

    Source() { zip_error_init(&error); }
    ~Source() {
        finish();
        zip_error_fini(&error);
    }
    // The file is closed before the lock is released, so no descriptor stays open on a file that
    // others may then change.
    void finish() {
        if (fd >= 0) ::close(fd);
        fd = -1;
        if (acquired && item->release) item->release();
        acquired = false;
    }
    // Keeps the reason twice: `why` for the caller's message and `error` for libzip, which asks
    // for it with ZIP_SOURCE_ERROR. The -1 tells libzip that the command failed.
    zip_int64_t fail(int zipCode, int sysCode, const QString& text) {
        failed = true;
        why = text;
        zip_error_set(&error, zipCode, sysCode);
        return -1;
    }
};

// libzip calls this with one command at a time while zip_close writes the archive: open, reads
// until one returns 0, then close. ZIP_SOURCE_STAT may come while the file is not open, so it
// works from the path and not from `fd`.
zip_int64_t SourceCallback(void* userdata, void* data, zip_uint64_t len, zip_source_cmd_t cmd) {
    Source& s = *static_cast<Source*>(userdata);
    switch (cmd) {
        case ZIP_SOURCE_OPEN: {
            // When `acquire` refuses, `acquired` stays false and `release` is not called.
            if (s.item->acquire && !s.item->acquire())
                return s.fail(ZIP_ER_OPEN, 0, QStringLiteral("Die Datei ist gesperrt."));
            s.acquired = true;
            s.fd = ::open(QFile::encodeName(s.item->sourcePath).constData(), O_RDONLY | O_CLOEXEC);
            if (s.fd < 0) {
                // errno is saved because close and `release` inside finish() may change it.
                const int why = errno;
                s.finish();
                return s.fail(ZIP_ER_OPEN, why, QString::fromLocal8Bit(strerror(why)));
            }
            return 0;
        }
        case ZIP_SOURCE_READ: {
            for (;;) {
                const ssize_t n = ::read(s.fd, data, len);
                if (n >= 0) return n;
                if (errno != EINTR)
                    return s.fail(ZIP_ER_READ, errno, QString::fromLocal8Bit(strerror(errno)));
            }
        }
        case ZIP_SOURCE_CLOSE: s.finish(); return 0;
        case ZIP_SOURCE_STAT: {
            zip_stat_t* st = static_cast<zip_stat_t*>(data);
            zip_stat_init(st);
            struct stat info;
            // Only the time is given, no size: libzip takes whatever the reads deliver, so a file
            // that grew after this call does not contradict a declared size. A failed stat is no
            // error here, as opening the file will report it.
            if (::stat(QFile::encodeName(s.item->sourcePath).constData(), &info) == 0) {
                st->mtime = info.st_mtime;
                st->valid |= ZIP_STAT_MTIME;
            }
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_ERROR: return zip_error_to_data(&s.error, data, len);
        // The Source belongs to the vector in PackArchive, so there is nothing to delete.
        case ZIP_SOURCE_FREE: return 0;
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                                  ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
        default: zip_error_set(&s.error, ZIP_ER_OPNOTSUPP, 0); return -1;
    }
}

// State shared by the two libzip callbacks below: one sets `stop`, the other reads it.
struct Progress {
    const std::function<bool(double)>* callback = nullptr;
    bool stop = false;
};

void ProgressCallback(zip_t*, double part, void* userdata) {
    Progress& p = *static_cast<Progress*>(userdata);
    // Once the caller has asked to stop, it is not called again, even if libzip reports further
    // progress. `callback` is not tested for null, so this may only be registered with a callback
    // set.
    if (!p.stop && !(*p.callback)(part)) p.stop = true;
}

// An answer other than 0 makes zip_close give up and fail, which PackArchive then reports as
// Aborted.
int CancelCallback(zip_t*, void* userdata) { return static_cast<Progress*>(userdata)->stop ? 1 : 0; }

}  // namespace ArchiveWriteDetail

ArchiveResult PackArchive(const QString& archive, const QList<PackItem>& items, const PackOptions& options) {
    using ArchiveWriteDetail::Source;
    if (items.isEmpty()) return {ArchiveError::Empty, QStringLiteral("Es gibt nichts zu packen."), archive};
    // All items are checked before the archive is opened, so a bad one costs no work. Names follow
    // the rule used for reading, so that ListArchive does not refuse them later. A final "/" would
    // mark a folder, and items are files only.
    for (const PackItem& item : items) {
        if (!IsSafeEntryName(item.entryName) || item.entryName.endsWith(QLatin1Char('/')))
            return {ArchiveError::UnsafeName, QStringLiteral("Unzulässiger Name im Archiv."), item.entryName};
        if (!QFileInfo(item.sourcePath).isFile())
            return {ArchiveError::Read, QStringLiteral("Die Datei ist nicht vorhanden."), item.sourcePath};
    }
    ArchiveZip::Handle zip;
    QString message;
    // ZIP_TRUNCATE makes libzip ignore the old entries, but the file on disk stays as it is until
    // zip_close replaces it.
    if (!zip.open(archive, ZIP_CREATE | (options.update ? 0 : ZIP_TRUNCATE), message))
        return {ArchiveError::Open, message, archive};

    // The sources live until the archive is written or discarded.
    std::vector<std::unique_ptr<Source>> sources;
    for (const PackItem& item : items) {
        auto source = std::make_unique<Source>();
        source->item = &item;
        zip_source_t* zs = zip_source_function(zip.get(), ArchiveWriteDetail::SourceCallback, source.get());
        if (!zs)
            return {ArchiveError::Write, ArchiveZip::ErrorText(zip_get_error(zip.get())), item.entryName};
        // With ZIP_FL_OVERWRITE a name that is already there is replaced, so of two items with the
        // same name the later one is stored.
        const zip_int64_t index = zip_file_add(zip.get(), item.entryName.toUtf8().constData(), zs,
                                               ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // zip_file_add takes over the source only when it succeeds; after a failure it must be
            // freed here.
            zip_source_free(zs);
            return {ArchiveError::Write, ArchiveZip::ErrorText(zip_get_error(zip.get())), item.entryName};
        }
        zip_set_file_compression(zip.get(), static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE,
                                 static_cast<zip_uint32_t>(options.level));
        sources.push_back(std::move(source));
    }
    // A fresh archive always gets the given comment, and an empty one clears it. An update with an
    // empty comment leaves the stored one alone.
    if (!options.update || !options.comment.isEmpty()) {
        const QByteArray comment = options.comment.toUtf8();
        zip_set_archive_comment(zip.get(), comment.isEmpty() ? nullptr : comment.constData(),
                                static_cast<zip_uint16_t>(comment.size()));
    }
    ArchiveWriteDetail::Progress progress;
    if (options.progress) {
        progress.callback = &options.progress;
        // 0.01 asks libzip to report only steps of at least one percent.
        zip_register_progress_callback_with_state(zip.get(), 0.01, ArchiveWriteDetail::ProgressCallback,
                                                  nullptr, &progress);
        zip_register_cancel_callback_with_state(zip.get(), ArchiveWriteDetail::CancelCallback, nullptr,
                                                &progress);
    }
    // The sources are read, packed and written only here; the calls above merely queue the work. A
    // failed source is looked for first, because it names the file at fault, then a stop by the
    // caller, and only then libzip's own message is used.
    if (!zip.close(message)) {
        for (const auto& source : sources)
            if (source->failed) return {ArchiveError::Read, source->why, source->item->sourcePath};
        if (progress.stop) return {ArchiveError::Aborted, QStringLiteral("Abgebrochen."), archive};
        return {ArchiveError::Write, message, archive};
    }
    return {};
}

ArchiveResult RemoveEntries(const QString& archive, const std::function<bool(const QString&)>& matches,
                            qint64* removed) {
    if (removed) *removed = 0;
    ArchiveZip::Handle zip;
    QString message;
    if (!zip.open(archive, ZIP_CHECKCONS, message)) return {ArchiveError::Open, message, archive};
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    qint64 n = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        EntryInfo entry;
        if (!ArchiveZip::ReadEntry(zip.get(), static_cast<zip_uint64_t>(i), entry))
            return {
                ArchiveError::Read, QStringLiteral("Ein Eintrag des Archivs kann nicht gelesen werden."), {}};
        if (!matches(entry.name)) continue;
        // zip_delete only marks the entry. The indices of the others do not move, so the loop can
        // go on with the count taken at the start.
        if (zip_delete(zip.get(), static_cast<zip_uint64_t>(i)) != 0)
            return {ArchiveError::Write, ArchiveZip::ErrorText(zip_get_error(zip.get())), entry.name};
        ++n;
    }
    // Without a match the archive is not closed through libzip and so not rewritten.
    if (n == 0) return {};
    if (!zip.close(message)) return {ArchiveError::Write, message, archive};
    // Set only after the archive is replaced; on a failure the caller sees 0, as nothing was
    // removed. If no entry is left, zip_close deletes the archive file.
    if (removed) *removed = n;
    return {};
}

}  // namespace zk::archive
