// Packing files into a zip archive and unpacking it, with the program's
// messages: the packed project file <project>.Zk4PRJ.
//
// A thin class over the archive layer (base/archive), which checks archives
// from other people and writes archives through a temporary file. Each caller
// makes one instance for one operation. Archives are single files: spanning
// onto several removable disks, and the disk prompts that go with it, do not
// exist here.
#pragma once

#include <functional>

#include <QString>
#include <QStringList>

#include "base/archive/Archive.h"

class TqZipCls {
public:
    // Result codes. 0, 526, 517 and 518 are what callers test for; the
    // archive layer's failures are kErrArchiv plus the ArchiveError value.
    static constexpr qint32 kOk = 0;
    static constexpr qint32 kWarnungen = 526;      // finished with warnings (not given by this layer)
    static constexpr qint32 kDiskAbgelehnt = 517;  // a disk insertion was refused (no spanning here)
    static constexpr qint32 kAbgebrochen = 518;    // aborted
    static constexpr qint32 kKeinTempFile = 507;   // the archive's folder takes no temporary file
    static constexpr qint32 kLaufzeitfehler = 999;
    static constexpr qint32 kErrArchiv = 600;

    TqZipCls() = default;
    ~TqZipCls() { Abort(); }
    TqZipCls(const TqZipCls&) = delete;
    TqZipCls& operator=(const TqZipCls&) = delete;

    // Packs the listed files and folders (relative to `strBasePath`, or full
    // paths with an empty base) into `strZipFileName`. Empty elements and
    // missing paths are passed over; a folder is packed with all its files.
    qint32 ZipFiles(QString strBasePath, const QStringList& strFilesToZip, const QString& strZipFileName,
                    bool bDeleteZippedFiles, bool bDeleteExistingArchiv, bool bShowErrorMsgs);
    // Unpacks every entry into `strDestFolder`, under the limits a restore
    // has: the archive is listed and checked whole before anything is
    // written (names, file types, `Limits`: the entry count, the declared
    // total and the compression ratio), and the declared sizes must be free
    // on the target (ExtractArchive). Within these an honest archive is
    // unpacked whole, however large: it takes whatever files the archive
    // holds, of any name, so it is for a folder of their own that the user
    // chose for this archive, or for archives the program wrote itself. A
    // packed project from elsewhere goes through UnzipFerroxPrj, which takes
    // only the files of one project. No command of the program calls it today.
    qint32 UnzipFile(const QString& strZipFile, const QString& strDestFolder, bool bSkipIfExisting,
                     bool bShowErrorMsgs);
    // Stops a running operation (from inside a progress callback).
    void Abort() { abort_ = true; }
    // 1 while packing, 2 while unpacking, else 0.
    qint32 CurrentOperation() const { return operation_; }

    // Writes a packed project file from full paths (empty elements allowed):
    // entries without folders, a fresh archive that replaces the old one only
    // when complete. Record files are read under a read lock.
    bool ZipFerroxPrj(QString strBasePath, const QStringList& strFiles, const QString& strZipFileName,
                      bool bDeleteZippedFiles);
    // Restores a packed project file into `strDestFolder` under the project
    // name `strProjekt` (empty: the packed file's name without its
    // extension): only the files of one project are taken, renamed to that
    // name, and an archive with any other entry is refused with a message
    // naming it (PackedProjectEntries.h).
    bool UnzipFerroxPrj(const QString& strZipFileName, const QString& strDestFolder,
                        const QString& strProjekt = {});

    bool PreservePaths() const { return preservePaths_; }
    void PreservePaths(bool bNewValue) { preservePaths_ = bNewValue; }
    qint32 CompressionLevel() const { return compressionLevel_; }
    void CompressionLevel(qint32 level) { compressionLevel_ = level; }
    qint32 SpanMultipleDisks() const { return spanMultipleDisks_; }
    void SpanMultipleDisks(qint32 mode) { spanMultipleDisks_ = mode; }
    void ZipComment(const QString& strComment) { zipComment_ = strComment; }

    // Read locks on the record files (by the extension table) while they are
    // packed (ZipFerroxPrj sets it).
    bool LockRecordFiles = false;
    // Limits for archives that are unpacked.
    zk::archive::ArchiveLimits Limits;

    // GlobalZipStatus(files total, files processed, files skipped, files %,
    // bytes total, bytes processed, bytes skipped, bytes %, bytes output, ratio).
    std::function<void(qint32, qint32, qint32, qint16, qint32, qint32, qint32, qint16, qint32, qint16)>
        GlobalZipStatus;

    // The text of the last failure (empty after success).
    const QString& LastErrorText() const { return lastError_; }

private:
    qint32 Code(const zk::archive::ArchiveResult& result);
    // Unpacks with `options` (its limits, skipping and progress set here).
    qint32 Unpack(const QString& strZipFile, const QString& strDestFolder,
                  zk::archive::ExtractOptions options, bool bShowErrorMsgs);
    void ShowError(int textNr, const QString& archiv, const QString& grund) const;

    bool preservePaths_ = true;
    qint32 compressionLevel_ = 6;
    qint32 spanMultipleDisks_ = 2;
    QString zipComment_;
    qint32 operation_ = 0;
    bool abort_ = false;
    QString lastError_;
};
