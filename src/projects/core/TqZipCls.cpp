/*
 * Turns lists of files into archive-layer requests, runs them and translates the outcome into
 * numeric codes, an error text and message boxes. The general entry points ZipFiles and UnzipFile
 * carry the work, while the two Ferrox methods set them up, or replace their checks, for packed
 * project files. Packing and unpacking share `abort_`, `operation_` and `lastError_`, which are
 * reset at the start of a run, so one instance should run one operation at a time. Progress
 * callbacks are the place where a caller can watch a run and stop it through Abort().
 */
#include "projects/core/TqZipCls.h"

#include <QCursor>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryFile>

#include <memory>
#include <optional>

#include "base/core/AppHelper.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/storage/ConsistentCopy.h"
#include "base/storage/ExtensionTable.h"
#include "base/storage/RecordFileStore.h"
#include "projects/core/PackedProjectEntries.h"

namespace TqZipClsDetail {

// An empty base must stay empty: a slash put before full paths would change them.
QString MitSlash(const QString& pfad) {
    return pfad.isEmpty() || pfad.endsWith(QLatin1Char('/')) ? pfad : pfad + QLatin1Char('/');
}

// The busy pointer for the life of the guard, where there is a pointer.
class Sanduhr {
public:
    // A program with a plain QCoreApplication, or with none, has no pointer to set; the cast then
    // gives null and the guard does nothing.
    Sanduhr() : aktiv_(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        if (aktiv_) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~Sanduhr() {
        if (aktiv_) QGuiApplication::restoreOverrideCursor();
    }
    // Qt keeps override cursors on a stack, so a copied guard would take off one more than was put
    // on.
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;

private:
    bool aktiv_;
};

}  // namespace TqZipClsDetail

// Besides returning the code it sets `lastError_`, which ShowError calls rely on afterwards. An
// abort has its own code; other failures are shifted, so an error value of 3 becomes 603.
qint32 TqZipCls::Code(const zk::archive::ArchiveResult& result) {
    if (result.ok()) {
        lastError_.clear();
        return kOk;
    }
    lastError_ =
        result.entry.isEmpty() ? result.message : result.message + QStringLiteral(" (") + result.entry + ')';
    if (result.error == zk::archive::ArchiveError::Aborted) return kAbgebrochen;
    return kErrArchiv + static_cast<qint32>(result.error);
}

void TqZipCls::ShowError(int textNr, const QString& archiv, const QString& grund) const {
    zk::MsgBox(zk::AppHelper::FillPlaceholders(zk::Txt(textNr), {archiv, grund.trimmed()}),
               zk::MsgStyle::vbCritical, zk::Txt(780));
}

qint32 TqZipCls::ZipFiles(QString strBasePath, const QStringList& strFilesToZip,
                          const QString& strZipFileName, bool bDeleteZippedFiles, bool bDeleteExistingArchiv,
                          bool bShowErrorMsgs) {
    using namespace TqZipClsDetail;
    strBasePath = MitSlash(strBasePath);
    lastError_.clear();
    // Cleared at the start, so an Abort() from before this run has no effect on it.
    abort_ = false;

    // The archive's folder must take a temporary file.
    const QString ordner = QFileInfo(strZipFileName).absolutePath();
    {
        // The probe is gone again at the end of this block, before the archive itself is written.
        QTemporaryFile probe(ordner + QStringLiteral("/TmpXXXXXX"));
        if (!probe.open()) {
            lastError_ = probe.errorString();
            if (bShowErrorMsgs) ShowError(24890, strZipFileName, lastError_);
            return kKeinTempFile;
        }
    }

    QList<zk::archive::PackItem> items;
    auto hinzu = [&](const QString& quelle, const QString& relativ) {
        zk::archive::PackItem item;
        // Leading slashes are dropped so that entry names are relative: "/a/b.txt" becomes
        // "a/b.txt". With `preservePaths_` off it is just "b.txt", so the sources should then
        // differ in their file names.
        QString name = relativ;
        while (name.startsWith(QLatin1Char('/'))) name.remove(0, 1);
        item.entryName = preservePaths_ ? name : QFileInfo(quelle).fileName();
        item.sourcePath = quelle;
        // Files of older generations are no record files of the storage
        // layer; they are read without a lock.
        if (LockRecordFiles && zk::storage::LookupExtension(quelle)) {
            // Both callbacks must reach the same lock, hence the shared pointer. The optional
            // stays empty until `acquire` runs, so building the list locks nothing; `release`
            // empties it again and thereby ends the lock.
            auto sperre = std::make_shared<std::optional<zk::storage::ReadLockedFile>>();
            item.acquire = [sperre, quelle] { return sperre->emplace(quelle).ok(); };
            item.release = [sperre] { sperre->reset(); };
        }
        items.append(item);
    };
    for (const QString& element : strFilesToZip) {
        // Without this an empty element would give the bare base path, and the whole base folder
        // would be packed.
        if (element.trimmed().isEmpty()) continue;
        const QString pfad = strBasePath + element;
        const QFileInfo info(pfad);
        if (!info.exists()) continue;
        if (info.isDir()) {
            QDirIterator it(pfad, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString datei = it.next();
                // Cuts the base off to get the entry name: with base "/p/" the file "/p/sub/a.txt"
                // becomes "sub/a.txt".
                hinzu(datei, strBasePath.isEmpty() ? datei : datei.mid(strBasePath.size()));
            }
        } else {
            hinzu(pfad, element);
        }
    }

    zk::archive::PackOptions options;
    options.update = !bDeleteExistingArchiv;
    options.level = compressionLevel_;
    options.comment = zipComment_;
    // `teil` is the finished fraction: 0.5 of 7 files reports 3 files and 50 percent. `abort_` is
    // read after the callback, so an Abort() made inside it takes effect at once.
    options.progress = [this, n = items.size()](double teil) {
        if (GlobalZipStatus) {
            const qint16 prozent = static_cast<qint16>(teil * 100);
            GlobalZipStatus(qint32(n), qint32(teil * n), 0, prozent, 0, 0, 0, prozent, 0, 0);
        }
        return !abort_;
    };
    operation_ = 1;
    const qint32 code = Code(zk::archive::PackArchive(strZipFileName, items, options));
    operation_ = 0;
    if (bShowErrorMsgs && code != kOk && code != kDiskAbgelehnt && code != kAbgebrochen && code != kWarnungen)
        ShowError(24890, strZipFileName, lastError_);
    // Sources are removed only after complete success, since after a failure they may be the only
    // copy.
    if (code == kOk && bDeleteZippedFiles)
        for (const zk::archive::PackItem& item : items) QFile::remove(item.sourcePath);
    return code;
}

qint32 TqZipCls::UnzipFile(const QString& strZipFile, const QString& strDestFolder, bool bSkipIfExisting,
                           bool bShowErrorMsgs) {
    zk::archive::ExtractOptions options;
    options.skipExisting = bSkipIfExisting;
    const bool wege = preservePaths_;
    // An empty target leaves an entry out. Without paths, folder entries are dropped and files
    // land directly in the destination under their bare names.
    options.target = [wege](const zk::archive::EntryInfo& entry) {
        if (entry.isFolder && !wege) return QString();
        return wege ? entry.name : QFileInfo(entry.name).fileName();
    };
    return Unpack(strZipFile, strDestFolder, std::move(options), bShowErrorMsgs);
}

qint32 TqZipCls::Unpack(const QString& strZipFile, const QString& strDestFolder,
                        zk::archive::ExtractOptions options, bool bShowErrorMsgs) {
    lastError_.clear();
    abort_ = false;
    // Limits and progress are set here for both unpacking routes, overriding what the caller put
    // into `options`; `target` and `skipExisting` are kept.
    options.limits = Limits;
    options.progress = [this](qint64 fertig, qint64 gesamt) {
        if (GlobalZipStatus) {
            // An archive with nothing to unpack counts as 100 percent, which also avoids dividing
            // by zero; 300 of 1200 gives 25.
            const qint16 prozent = static_cast<qint16>(gesamt > 0 ? fertig * 100 / gesamt : 100);
            GlobalZipStatus(qint32(gesamt), qint32(fertig), 0, prozent, 0, 0, 0, prozent, 0, 0);
        }
        return !abort_;
    };
    operation_ = 2;
    const qint32 code = Code(zk::archive::ExtractArchive(strZipFile, strDestFolder, options));
    operation_ = 0;
    if (bShowErrorMsgs && code != kOk && code != kWarnungen) ShowError(24895, strZipFile, lastError_);
    return code;
}

bool TqZipCls::ZipFerroxPrj(QString strBasePath, const QStringList& strFiles, const QString& strZipFileName,
                            bool bDeleteZippedFiles) {
    strBasePath = TqZipClsDetail::MitSlash(strBasePath);
    // Both settings stay changed on this instance after the call.
    preservePaths_ = false;
    LockRecordFiles = true;
    const TqZipClsDetail::Sanduhr sanduhr;
    return ZipFiles(strBasePath, strFiles, strZipFileName, bDeleteZippedFiles, true, true) == kOk;
}

bool TqZipCls::UnzipFerroxPrj(const QString& strZipFileName, const QString& strDestFolder,
                              const QString& strProjekt) {
    QString projekt = strProjekt;
    if (projekt.isEmpty()) {
        const QString datei = QFileInfo(strZipFileName).fileName();
        // Cuts at the last dot, so "Haus.alt.Zk4PRJ" restores as "Haus.alt"; a name without a dot
        // is used whole.
        const qsizetype punkt = datei.lastIndexOf(QLatin1Char('.'));
        projekt = punkt < 0 ? datei : datei.left(punkt);
    }
    // Every entry is settled before anything is written: the files of one
    // project, under the name it is restored as.
    QList<zk::archive::EntryInfo> entries;
    zk::archive::ArchiveResult geprueft = zk::archive::ListArchive(strZipFileName, entries, Limits);
    zk::ProjectEntryPlan plan;
    if (geprueft) {
        plan = zk::PlanProjectEntries(entries, projekt);
        // The plan's refusal takes the place of the listing result, so an unreadable archive and a
        // foreign entry share the error path below.
        geprueft = plan.refusal;
    }
    if (!geprueft) {
        // Called for its side effect: it fills `lastError_` for the message.
        Code(geprueft);
        ShowError(24895, strZipFileName, lastError_);
        return false;
    }
    zk::archive::ExtractOptions options;
    QStringList namen;
    for (const zk::archive::EntryInfo& entry : entries) namen << entry.name;
    // Names and targets are matched by the entry's position in the listing, so both lists must
    // keep that order.
    options.target = [namen, ziele = plan.targets](const zk::archive::EntryInfo& entry) {
        // An entry the listing did not show there (the archive changed
        // meanwhile) goes nowhere.
        const bool geplant =
            entry.index >= 0 && entry.index < ziele.size() && namen[entry.index] == entry.name;
        return geplant ? ziele[entry.index] : QString();
    };
    return Unpack(strZipFileName, strDestFolder, std::move(options), true) == kOk;
}
