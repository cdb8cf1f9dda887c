/*
 * Wraps a libzip archive in a handle, turns a stored entry into an EntryInfo and judges that entry
 * against the limits. Reading calls ReadEntry and then CheckEntry for each index, while removing
 * entries needs ReadEntry alone. CheckEntry looks only at the fields ReadEntry has filled, so it
 * needs no open archive.
 */
#include "base/archive/ArchiveZip.h"

#include <sys/stat.h>

#include <QFile>

namespace zk::archive::ArchiveZip {

QString ErrorText(zip_error_t* error) { return QString::fromLocal8Bit(zip_error_strerror(error)); }

bool Handle::open(const QString& path, int flags, QString& message) {
    int code = 0;
    za_ = zip_open(QFile::encodeName(path).constData(), flags, &code);
    if (za_) return true;
    zip_error_t error;
    // There is no archive to ask after a failed open, so the text is made from the bare code.
    zip_error_init_with_code(&error, code);
    message = ErrorText(&error);
    zip_error_fini(&error);
    return false;
}

bool Handle::close(QString& message) {
    if (zip_close(za_) == 0) {
        // A successful zip_close has freed the archive, so the pointer must not be used again.
        za_ = nullptr;
        return true;
    }
    message = ErrorText(zip_get_error(za_));
    return false;  // the handle discards the archive
}

bool ReadEntry(zip_t* za, zip_uint64_t index, EntryInfo& entry) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(za, index, ZIP_FL_ENC_RAW, &st) != 0) return false;
    const char* rawName = zip_get_name(za, index, ZIP_FL_ENC_RAW);
    if (!rawName) return false;
    const QByteArray raw(rawName);
    // libzip tells the UTF-8 flag only indirectly: a strict reading gives the
    // stored bytes unchanged exactly when the flag is set (without it the
    // bytes are converted from code page 437, which changes every byte above 127).
    bool utf8Flag = false;
    bool high = false;
    for (const char c : raw) high = high || static_cast<unsigned char>(c) > 127;
    // Plain ASCII reads the same either way, so the flag stays false for it. A stored byte 0x81
    // comes back as the two bytes C3 BC, which differs: no flag.
    if (high) {
        const char* strict = zip_get_name(za, index, ZIP_FL_ENC_STRICT);
        utf8Flag = strict && raw == QByteArray(strict);
    }
    entry.index = static_cast<qint64>(index);
    entry.name = DecodeEntryName(raw, utf8Flag);
    // A size that is not known becomes 0, so WriteEntry refuses the entry as soon as it yields
    // data.
    entry.size = (st.valid & ZIP_STAT_SIZE) ? static_cast<qint64>(st.size) : 0;
    entry.compressedSize = (st.valid & ZIP_STAT_COMP_SIZE) ? static_cast<qint64>(st.comp_size) : 0;
    entry.mtime = (st.valid & ZIP_STAT_MTIME) ? static_cast<qint64>(st.mtime) : 0;
    entry.isFolder = entry.name.endsWith(QLatin1Char('/'));
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    entry.isSymlink = false;
    entry.isSpecial = false;
    // The upper 16 bits hold a Unix mode only when the entry was made on Unix. Attributes
    // 0xA1FF0000 give the type 0xA000, a symbolic link.
    if (zip_file_get_external_attributes(za, index, 0, &opsys, &attributes) == 0 && opsys == ZIP_OPSYS_UNIX) {
        // A type of 0 is what writers that keep no Unix type store.
        const mode_t type = (attributes >> 16) & S_IFMT;
        entry.isSymlink = type == S_IFLNK;
        entry.isSpecial =
            !entry.isSymlink && type != 0 && type != S_IFREG && !(type == S_IFDIR && entry.isFolder);
    }
    return true;
}

ArchiveResult CheckEntry(const EntryInfo& entry, const ArchiveLimits& limits) {
    if (entry.isSymlink)
        return {ArchiveError::Symlink, QStringLiteral("Das Archiv enthält eine symbolische Verknüpfung."),
                entry.name};
    if (entry.isSpecial)
        return {ArchiveError::NotAFile,
                QStringLiteral("Das Archiv enthält einen Eintrag, der weder Datei noch Ordner ist."),
                entry.name};
    if (!IsSafeEntryName(entry.name))
        return {ArchiveError::UnsafeName, QStringLiteral("Das Archiv enthält einen unzulässigen Namen."),
                entry.name};
    // The test for 0 comes before the division. Whole numbers are compared: 2 MiB packed into 1905
    // bytes gives 1100 and passes, 1904 bytes gives 1101 and fails.
    if (entry.size > limits.ratioFloorBytes &&
        (entry.compressedSize <= 0 || entry.size / entry.compressedSize > limits.maxRatio))
        return {ArchiveError::Ratio,
                QStringLiteral("Ein Eintrag des Archivs ist ungewöhnlich stark gepackt."), entry.name};
    return {};
}

}  // namespace zk::archive::ArchiveZip
