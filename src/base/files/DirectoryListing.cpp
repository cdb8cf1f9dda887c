/*
 * Walks a folder tree depth first and collects the relative paths of the files that fit a pattern.
 * DirectoryScan builds the pattern once and hands it to the recursive Scan, which adds to one
 * shared vector. DirectoryGetFiles turns that vector into the list counted from 1 and a failure
 * into an error report.
 */
#include "base/files/DirectoryListing.h"

#include "base/core/Paths.h"
#include "base/diag/ErrorReport.h"
#include "base/files/FilePattern.h"
#include "base/files/FolderEntries.h"

namespace BIBModul01 {

namespace DirectoryListingDetail {

// The subfolder prefix is joined to names without a separator, so it must bring its own slash:
// "a/" and folder "b" give "a/b/" for the next level, and file "x.htm" there becomes "a/b/x.htm".
std::optional<zk::FileFailure> Scan(const QString& ordner, const QString& unterordner,
                                    const zk::FilePattern& muster, bool rekursiv,
                                    std::vector<QString>& gefunden) {
    std::vector<zk::FolderEntry> entries;
    if (auto failure = zk::ReadFolder(MitSlash(ordner) + unterordner, entries)) return failure;
    for (const zk::FolderEntry& entry : entries) {
        switch (entry.kind) {
            case zk::FolderEntry::Folder:
                if (rekursiv)
                    if (auto failure =
                            Scan(ordner, unterordner + entry.name + u'/', muster, rekursiv, gefunden))
                        return failure;
                break;
            case zk::FolderEntry::File:
            case zk::FolderEntry::LinkToFile:
                if (muster.matches(entry.name)) gefunden.push_back(unterordner + entry.name);
                break;
            default: break;  // links to folders, pipes, sockets, devices
        }
    }
    return std::nullopt;
}

}  // namespace DirectoryListingDetail

std::optional<zk::FileFailure> DirectoryScan(const QString& ordner, const QString& unterordner,
                                             const QString& muster, bool rekursiv,
                                             std::vector<QString>& gefunden) {
    return DirectoryListingDetail::Scan(ordner, MitSlash(unterordner), zk::FilePattern(muster), rekursiv,
                                        gefunden);
}

qint32 DirectoryGetFiles(const QString& ordner, const QString& unterordner, const QString& muster,
                         QStringList& liste, bool rekursiv) {
    // Hits are gathered apart from the caller's list, so a failure halfway drops them and leaves
    // that list untouched.
    std::vector<QString> gefunden;
    if (const auto failure = DirectoryScan(ordner, unterordner, muster, rekursiv, gefunden)) {
        GlobalErrorMessage(failure->number, failure->description,
                           QStringLiteral("BIBModul01.DirectoryGetFiles"));
        return 0;
    }
    if (gefunden.empty()) return 0;
    liste.clear();
    liste.reserve(static_cast<qsizetype>(gefunden.size()) + 1);
    // The empty entry fills index 0: three files give a list of four entries and the result 3.
    liste.append(QString());
    for (const QString& pfad : gefunden) liste.append(pfad);
    return static_cast<qint32>(gefunden.size());
}

}  // namespace BIBModul01
