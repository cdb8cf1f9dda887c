/*
 * Reads a folder in one pass, classifies each entry while the folder is still open, then sorts the
 * result. The caller's vector is cleared first and again after a read error, so it never holds a
 * partial listing.
 */
#include "base/files/FolderEntries.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include <QFile>

namespace zk {

namespace FolderEntriesDetail {

// Looks at the entry itself first and follows it just when it is a link. A link whose target
// cannot be examined becomes OtherLink, and an entry that vanished since readdir becomes Other.
FolderEntry::Kind KindOf(int folderFd, const char* name) {
    struct stat st {};
    if (::fstatat(folderFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return FolderEntry::Other;
    if (S_ISDIR(st.st_mode)) return FolderEntry::Folder;
    if (S_ISREG(st.st_mode)) return FolderEntry::File;
    if (!S_ISLNK(st.st_mode)) return FolderEntry::Other;
    if (::fstatat(folderFd, name, &st, 0) != 0) return FolderEntry::OtherLink;
    if (S_ISDIR(st.st_mode)) return FolderEntry::LinkToFolder;
    if (S_ISREG(st.st_mode)) return FolderEntry::LinkToFile;
    return FolderEntry::OtherLink;
}

// The exact comparison separates "A" from "a", which are equal when folded.
bool NameBefore(const FolderEntry& a, const FolderEntry& b) {
    const int folded = a.name.compare(b.name, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a.name < b.name;
}

}  // namespace FolderEntriesDetail

std::optional<FileFailure> ReadFolder(const QString& ordner, std::vector<FolderEntry>& entries) {
    entries.clear();
    const QByteArray pfad = QFile::encodeName(ordner.isEmpty() ? QStringLiteral(".") : ordner);
    DIR* dir = ::opendir(pfad.constData());
    if (!dir) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        return FileFailureOf(errno, ordner, FileSide::Source);
    }
    const int fd = ::dirfd(dir);
    int err = 0;
    for (;;) {
        // readdir returns null both at the end and on failure; errno tells them apart only if it
        // was zero before.
        errno = 0;
        const dirent* e = ::readdir(dir);
        if (!e) {
            err = errno;
            break;
        }
        const char* name = e->d_name;
        if (qstrcmp(name, ".") == 0 || qstrcmp(name, "..") == 0) continue;
        entries.push_back({QFile::decodeName(name), FolderEntriesDetail::KindOf(fd, name)});
    }
    ::closedir(dir);
    if (err != 0) {
        entries.clear();
        return FileFailureOf(err, ordner, FileSide::Source);
    }
    std::sort(entries.begin(), entries.end(), FolderEntriesDetail::NameBefore);
    return std::nullopt;
}

}  // namespace zk
