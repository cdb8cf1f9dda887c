/*
 * Opens a zip archive, checks its entries one after the other and indexes the files among them by
 * lower-case name; single parts are then unpacked into memory on request. open() must succeed
 * before part() is called, since part() relies on the open handle and on the index that open()
 * fills. Both report failure through the returned result, with a message for the user.
 */
#include "base/workbook/XlsxPackage.h"

namespace zk::workbook {

WorkbookResult XlsxPackage::open(const QString& path) {
    QString message;
    if (!zip_.open(path, ZIP_RDONLY | ZIP_CHECKCONS, message))
        return {WorkbookError::Damaged, QStringLiteral("Die Arbeitsmappe ist beschädigt: %1").arg(message)};
    const archive::ArchiveLimits limits;
    const zip_int64_t count = zip_get_num_entries(zip_.get(), 0);
    if (count < 0)
        return {WorkbookError::Damaged, QStringLiteral("Die Arbeitsmappe kann nicht gelesen werden.")};
    if (count > limits.maxEntries)
        return {WorkbookError::TooLarge, QStringLiteral("Die Arbeitsmappe enthält zu viele Teile.")};
    qint64 total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        archive::EntryInfo entry;
        if (!archive::ArchiveZip::ReadEntry(zip_.get(), static_cast<zip_uint64_t>(i), entry))
            return {WorkbookError::Damaged,
                    QStringLiteral("Ein Teil der Arbeitsmappe kann nicht gelesen werden.")};
        const archive::ArchiveResult check = archive::ArchiveZip::CheckEntry(entry, limits);
        // A compression ratio over the limit is reported as TooLarge, every other refusal as
        // Unsafe.
        if (!check) {
            const WorkbookError error =
                check.error == archive::ArchiveError::Ratio ? WorkbookError::TooLarge : WorkbookError::Unsafe;
            return {error, QStringLiteral("%1 (%2)").arg(check.message, entry.name)};
        }
        // Sums the declared sizes, so the cap applies before anything is unpacked.
        total += entry.size;
        if (entry.size < 0 || total > limits.maxTotalBytes)
            return {WorkbookError::TooLarge, QStringLiteral("Der Inhalt der Arbeitsmappe ist zu groß.")};
        // Folders stay out of the index, so has() is false for them. Of two names that differ only
        // in case, the later entry replaces the earlier.
        if (!entry.isFolder) entries_.insert(entry.name.toLower(), entry);
    }
    return {};
}

WorkbookResult XlsxPackage::part(const QString& name, QByteArray& bytes) const {
    bytes.clear();
    const auto it = entries_.constFind(name.toLower());
    if (it == entries_.constEnd())
        return {WorkbookError::Damaged, QStringLiteral("Der Arbeitsmappe fehlt der Teil \"%1\".").arg(name)};
    const archive::EntryInfo& entry = it.value();
    // Checked before the buffer is allocated, and only for parts that are asked for.
    if (entry.size > kMaxPartBytes)
        return {WorkbookError::TooLarge,
                QStringLiteral("Der Teil \"%1\" der Arbeitsmappe ist zu groß.").arg(name)};
    zip_file_t* file = zip_fopen_index(zip_.get(), static_cast<zip_uint64_t>(entry.index), 0);
    if (!file)
        return {WorkbookError::Damaged,
                QStringLiteral("Der Teil \"%1\" der Arbeitsmappe kann nicht gelesen werden: %2")
                    .arg(name, archive::ArchiveZip::ErrorText(zip_get_error(zip_.get())))};
    // One byte more than declared shows an entry that holds more than it says.
    bytes.resize(static_cast<qsizetype>(entry.size) + 1);
    qint64 done = 0;
    bool failed = false;
    // zip_fread may deliver less than requested, so reading goes on until the end, an error or a
    // full buffer.
    while (done < bytes.size()) {
        const zip_int64_t n =
            zip_fread(file, bytes.data() + done, static_cast<zip_uint64_t>(bytes.size() - done));
        if (n < 0) failed = true;
        if (n <= 0) break;
        done += n;
    }
    zip_fclose(file);
    // With 10 bytes declared the buffer holds 11: done is 10 for a matching entry, 11 for a longer
    // one and less for a short one.
    if (failed || done != entry.size) {
        bytes.clear();
        return {WorkbookError::Damaged,
                QStringLiteral("Der Teil \"%1\" der Arbeitsmappe ist beschädigt.").arg(name)};
    }
    bytes.resize(static_cast<qsizetype>(done));
    return {};
}

}  // namespace zk::workbook
