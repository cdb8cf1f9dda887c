/*
 * Carries out copy, move, delete and rename requests on lists of paths. The entry point splits the
 * texts and hands the lists to Transfer, Delete or Rename, which check the request, ask through
 * Dialogue and then work entry by entry. Copying goes through CopyOne, which picks the routine for
 * a link, folder or file; MoveOne tries a rename first and falls back on CopyOne and Remove. The
 * helpers below Transfer's level return a Failure and show nothing; the caller turns it into a
 * message and a result code. Work stops at the first failure, and what was done before it stays
 * done.
 */
#include "base/files/ShellFileOperation.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "base/core/AppHelper.h"
#include "base/core/Paths.h"
#include "base/core/TextCatalogue.h"
#include "base/files/FileCopy.h"
#include "base/files/FilePattern.h"
#include "base/files/FolderEntries.h"
#include "base/platform/Interaction.h"

namespace BIBModul01 {

namespace ShellFileOperationDetail {

using zk::FileFailure;
using zk::FileSide;
using Failure = std::optional<FileFailure>;

// Questions and error messages as the flags allow.
class Dialogue {
public:
    explicit Dialogue(qint32 flags) : flags_(flags) {}

    // True when the user agrees (or no questions are to be asked).
    bool agrees(const QString& frage) const {
        // Without questions the answer counts as yes, so callers need no branch of their own.
        if (flags_ & ShellFlag::FOF_NOCONFIRMATION) return true;
        return zk::MsgBox(frage, zk::MsgStyle::vbYesNo | zk::MsgStyle::vbQuestion, zk::Txt(780)) ==
               zk::MsgAnswer::vbYes;
    }

    // Shows the error unless the operation is silent without error messages; returns `code`.
    qint32 fails(qint32 code, const QString& meldung) const {
        // Both flags are needed to suppress the message: 0x4 or 0x400 alone still shows it, 0x404
        // does not.
        const bool quiet = (flags_ & ShellFlag::FOF_SILENT) && (flags_ & ShellFlag::FOF_NOERRORUI);
        if (!quiet) zk::MsgBox(meldung, zk::MsgStyle::vbOKOnly | zk::MsgStyle::vbCritical, zk::Txt(1110));
        return code;
    }

private:
    qint32 flags_;
};

QString Fill(int text, const QVariantList& values) {
    return zk::AppHelper::FillPlaceholders(zk::Txt(text), values);
}

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

// The paths of a NUL-separated list, each without trailing "/" (a link named
// with one would be followed).
QStringList SplitPaths(const QString& liste) {
    // Empty parts are skipped, so a closing NUL adds no path: "/a/", NUL, "/b", NUL gives "/a" and
    // "/b". The size test below keeps "/" from becoming empty.
    QStringList paths;
    for (QString p : liste.split(QChar(0), Qt::SkipEmptyParts)) {
        while (p.size() > 1 && p.endsWith(u'/')) p.chop(1);
        paths.append(p);
    }
    return paths;
}

// lstat does not follow links, so a link to nothing still counts as existing and can be copied,
// replaced or deleted.
bool Exists(const QString& path) {
    struct stat st {};
    return ::lstat(Native(path).constData(), &st) == 0;
}

// A folder itself, not a link to one.
bool IsRealFolder(const QString& path) {
    struct stat st {};
    return ::lstat(Native(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Without a "/" lastIndexOf gives -1, so mid(0) returns the whole path.
QString NameOf(const QString& path) { return path.mid(path.lastIndexOf(u'/') + 1); }

// The entries a source names: itself, or the entries matching the pattern of
// its last part (files, folders and links; in name order).
QStringList Expand(const QString& quelle) {
    const QString name = NameOf(quelle);
    if (!zk::FilePattern::hasWildcard(name)) return {quelle};
    const QString ordner = quelle.left(quelle.size() - name.size());
    std::vector<zk::FolderEntry> entries;
    zk::ReadFolder(ordner, entries);
    const zk::FilePattern muster(name);
    QStringList found;
    for (const zk::FolderEntry& e : entries)
        if (e.kind != zk::FolderEntry::Other && muster.matches(e.name)) found.append(ordner + e.name);
    return found;
}

// The absolute path of `path` with links of its folder part resolved.
QString Resolved(const QString& path) {
    // Just the folder part is resolved, so a link as last part stays itself and a target that does
    // not exist yet still gets a path. When the folder part does not exist, the cleaned absolute
    // path is used.
    const QFileInfo info(path);
    const QString parent = QFileInfo(info.absolutePath()).canonicalFilePath();
    return PfadVerbinden(parent.isEmpty() ? QDir::cleanPath(info.absolutePath()) : parent, info.fileName());
}

// Copies the link's stored text unchanged, so a relative link is then read from its new place.
Failure CopyLink(const QString& quelle, const QString& ziel) {
    std::error_code ec;
    const std::filesystem::path to(Native(ziel).toStdString());
    // copy_symlink does not overwrite, so an existing file or link has to go first. A real folder
    // is left alone and makes the copy fail.
    if (Exists(ziel) && !IsRealFolder(ziel)) std::filesystem::remove(to, ec);
    std::filesystem::copy_symlink(std::filesystem::path(Native(quelle).toStdString()), to, ec);
    if (ec) return zk::FileFailureOf(ec.value(), ziel, FileSide::Target);
    return std::nullopt;
}

// Copies a folder with everything in it into `ziel` (merged with what is
// there); links are copied as links.
Failure CopyTree(const QString& quelle, const QString& ziel) {
    // A link to a folder is refused as target too, so a merge never writes through a link.
    if (Exists(ziel) && !IsRealFolder(ziel)) return zk::FileFailureOf(ENOTDIR, ziel, FileSide::Target);
    if (!Exists(ziel)) {
        struct stat st {};
        ::stat(Native(quelle).constData(), &st);
        // The owner always gets full access, as the entries must still be written into the new
        // folder: a source mode of 0555 becomes 0755 before the umask applies.
        if (::mkdir(Native(ziel).constData(), (st.st_mode & 0777) | 0700) != 0)
            return zk::FileFailureOf(errno, ziel, FileSide::Target);
    }
    std::vector<zk::FolderEntry> entries;
    if (Failure f = zk::ReadFolder(quelle, entries)) return f;
    for (const zk::FolderEntry& e : entries) {
        const QString von = PfadVerbinden(quelle, e.name), nach = PfadVerbinden(ziel, e.name);
        Failure f;
        // Just real folders are entered. Links to folders take the default branch, so a link loop
        // cannot make the recursion endless.
        switch (e.kind) {
            case zk::FolderEntry::Folder: f = CopyTree(von, nach); break;
            case zk::FolderEntry::File: f = zk::CopyFileReplacing(von, nach); break;
            case zk::FolderEntry::Other: break;  // pipes, sockets, devices are not copied
            default: f = CopyLink(von, nach); break;
        }
        if (f) return f;
    }
    return std::nullopt;
}

Failure CopyOne(const QString& quelle, const QString& ziel) {
    struct stat st {};
    // lstat reports a link as a link, so a link to a folder reaches CopyLink and not CopyTree.
    if (::lstat(Native(quelle).constData(), &st) != 0)
        return zk::FileFailureOf(errno, quelle, FileSide::Source);
    if (S_ISLNK(st.st_mode)) return CopyLink(quelle, ziel);
    if (S_ISDIR(st.st_mode)) return CopyTree(quelle, ziel);
    if (IsRealFolder(ziel)) return zk::FileFailureOf(EISDIR, ziel, FileSide::Target);
    return zk::CopyFileReplacing(quelle, ziel);
}

// Removes a file or link, or a folder with everything in it (links inside are
// removed, never followed).
bool Remove(const QString& path) {
    if (IsRealFolder(path)) return QDir(path).removeRecursively();
    // A path that is already gone counts as removed.
    return QFile::remove(path) || !Exists(path);
}

// rename does the work where it can, replacing an existing file or link in one step. A merge skips
// it, because rename refuses a target folder that is not empty.
Failure MoveOne(const QString& quelle, const QString& ziel) {
    const bool folder = IsRealFolder(quelle);
    // Moving a folder onto an existing folder merges the two.
    const bool merge = folder && IsRealFolder(ziel);
    if (!merge) {
        if (!folder && IsRealFolder(ziel)) return zk::FileFailureOf(EISDIR, ziel, FileSide::Target);
        if (folder && Exists(ziel)) return zk::FileFailureOf(ENOTDIR, ziel, FileSide::Target);
        if (::rename(Native(quelle).constData(), Native(ziel).constData()) == 0) return std::nullopt;
        // EXDEV means source and target lie on different file systems; just this error leads on to
        // copying.
        if (errno != EXDEV) return zk::FileFailureOf(errno, ziel, FileSide::Target);
    }
    // Across file systems (or merging): copy, then remove the source.
    if (Failure f = CopyOne(quelle, ziel)) return f;
    // Remove gives no errno, so EIO stands in and is reported as number 75. The copy at the target
    // is complete by then and stays.
    if (!Remove(quelle)) return zk::FileFailureOf(EIO, quelle, FileSide::Source);
    return std::nullopt;
}

struct Pair {
    QString quelle;
    QString ziel;
};

// Works in stages: build the pairs, check that every source exists, create the receiving folders,
// then copy or move. A missing source is therefore found before anything is changed on disk.
qint32 Transfer(const Dialogue& dialog, const QStringList& quellen, const QStringList& ziele,
                bool verschieben, bool mehrereZiele) {
    // Source and target pairs; the folders that receive several entries.
    std::vector<Pair> paare;
    QStringList zielOrdner;
    // If the counts differ but there is one target, the next branch handles the request as if the
    // flag were not set.
    if (mehrereZiele && ziele.size() == quellen.size()) {
        for (qsizetype i = 0; i < quellen.size(); ++i) {
            if (!zk::FilePattern::hasWildcard(NameOf(quellen[i]))) {
                paare.push_back({quellen[i], ziele[i]});
                continue;
            }
            zielOrdner.append(ziele[i]);
            for (const QString& q : Expand(quellen[i]))
                paare.push_back({q, PfadVerbinden(ziele[i], NameOf(q))});
        }
    } else if (ziele.size() == 1) {
        QStringList alle;
        bool muster = false;
        for (const QString& q : quellen) {
            muster = muster || zk::FilePattern::hasWildcard(NameOf(q));
            alle.append(Expand(q));
        }
        const QString& ziel = ziele.front();
        // Decides whether the target receives entries or is the new name. One plain file to the
        // existing folder "/b" becomes "/b/x.txt", to "/b/y.txt" it gets that name. A pattern goes
        // into the target even with a single match.
        const bool hinein = muster || alle.size() > 1 || QFileInfo(ziel).isDir();
        if (hinein) zielOrdner.append(ziel);
        for (const QString& q : alle) paare.push_back({q, hinein ? PfadVerbinden(ziel, NameOf(q)) : ziel});
    } else {
        return dialog.fails(ShellResult::InvalidArguments, zk::Txt(91450));
    }
    // Reached when patterns matched nothing; a pattern without matches goes unreported if another
    // source gave a pair.
    if (paare.empty())
        return dialog.fails(ShellResult::NotFound, Fill(91415, {quellen.join(QStringLiteral(", "))}));
    for (const Pair& p : paare)
        if (!Exists(p.quelle)) return dialog.fails(ShellResult::NotFound, Fill(91415, {p.quelle}));

    for (const QString& ordner : zielOrdner) {
        std::error_code ec;
        // create_directories returns false for a folder that is already there, hence the isDir
        // test before it.
        if (!QFileInfo(ordner).isDir() &&
            !std::filesystem::create_directories(Native(ordner).toStdString(), ec))
            return dialog.fails(ShellResult::WriteFault,
                                Fill(verschieben ? 91435 : 91425,
                                     {paare.front().quelle, ordner,
                                      zk::FileFailureOf(ec.value(), ordner, FileSide::Target).description}));
    }

    for (const Pair& p : paare) {
        const QString quelle = Resolved(p.quelle), ziel = Resolved(p.ziel);
        // canonicalFilePath follows links, so copying a file onto a link to itself is also caught.
        if (Exists(p.ziel) &&
            QFileInfo(p.quelle).canonicalFilePath() == QFileInfo(p.ziel).canonicalFilePath())
            return dialog.fails(ShellResult::SameFile, Fill(91440, {p.quelle}));
        // The added "/" keeps siblings apart: "/a/bc" starts with "/a/b" but is not inside it.
        if (IsRealFolder(p.quelle) && (ziel == quelle || ziel.startsWith(quelle + u'/')))
            return dialog.fails(ShellResult::DestInsideSource, Fill(91445, {p.quelle}));
        // A refusal skips this pair alone and the result can still be Ok. For a folder this is the
        // single question; files inside it are replaced without asking.
        if (Exists(p.ziel) && !dialog.agrees(Fill(91410, {p.ziel}))) continue;  // not replaced
        if (Failure f = verschieben ? MoveOne(p.quelle, p.ziel) : CopyOne(p.quelle, p.ziel))
            return dialog.fails(ShellResult::WriteFault,
                                Fill(verschieben ? 91435 : 91425, {p.quelle, p.ziel, f->description}));
    }
    return ShellResult::Ok;
}

// With allow-undo a file or folder goes to the desktop's trash where there
// is one; where there is none (or it refuses) it is removed as before.
bool RemoveOrTrash(const QString& path, bool toTrash) {
    // Links never go to the trash; they are removed directly.
    if (toTrash && !QFileInfo(path).isSymLink() && QFile::moveToTrash(path)) return true;
    return Remove(path);
}

qint32 Delete(const Dialogue& dialog, const QStringList& quellen, bool toTrash) {
    QStringList alle;
    for (const QString& q : quellen) {
        const QStringList gefunden = Expand(q);
        // Expand returns a plain source untested, so its existence is checked here; an empty
        // result is a pattern without matches. Nothing has been deleted at this point.
        if (gefunden.isEmpty() || !Exists(gefunden.front()))
            return dialog.fails(ShellResult::NotFound, Fill(91415, {q}));
        alle.append(gefunden);
    }
    // Never the root folder, nor everything in it.
    const QString root = QStringLiteral("/");
    for (const QString& q : quellen) {
        const QString ordner = q.left(q.size() - NameOf(q).size());
        if (zk::FilePattern::hasWildcard(NameOf(q)) &&
            QFileInfo(ordner.isEmpty() ? QStringLiteral(".") : ordner).canonicalFilePath() == root)
            return dialog.fails(ShellResult::InvalidArguments, zk::Txt(91450));
    }
    for (const QString& p : alle)
        if (IsRealFolder(p) && QFileInfo(p).canonicalFilePath() == root)
            return dialog.fails(ShellResult::InvalidArguments, zk::Txt(91450));

    // One question covers the whole list, naming the path if there is one and otherwise the count.
    const QString frage = alle.size() == 1 ? Fill(91400, {alle.front()}) : Fill(91405, {alle.size()});
    if (!dialog.agrees(frage)) return ShellResult::Cancelled;
    for (const QString& p : alle)
        if (!RemoveOrTrash(p, toTrash)) return dialog.fails(ShellResult::WriteFault, Fill(91430, {p}));
    return ShellResult::Ok;
}

qint32 Rename(const Dialogue& dialog, const QStringList& quellen, const QStringList& ziele) {
    if (quellen.size() != 1 || ziele.size() != 1)
        return dialog.fails(ShellResult::InvalidArguments, zk::Txt(91450));
    const QString& quelle = quellen.front();
    const QString& ziel = ziele.front();
    if (!Exists(quelle)) return dialog.fails(ShellResult::NotFound, Fill(91415, {quelle}));
    // Unlike Transfer, an existing target is refused without a question, so MoveOne is not asked
    // to merge or replace here.
    if (Exists(ziel)) return dialog.fails(ShellResult::AlreadyExists, Fill(91420, {quelle, ziel}));
    if (Failure f = MoveOne(quelle, ziel))
        return dialog.fails(ShellResult::WriteFault, Fill(91435, {quelle, ziel, f->description}));
    return ShellResult::Ok;
}

}  // namespace ShellFileOperationDetail

qint32 ShellFileOperation(const QString& quelle, const QString& ziel, qint32 operation, qint32 fenster,
                          qint32 flags, bool mehrereZiele) {
    namespace D = ShellFileOperationDetail;
    // A delete has no targets, so the flag is not added for it.
    if (mehrereZiele && operation != ShellOp::FO_DELETE) flags |= ShellFlag::FOF_MULTIDESTFILES;
    const D::Dialogue dialog(flags);
    const QStringList quellen = D::SplitPaths(quelle);
    const QStringList ziele = D::SplitPaths(ziel);
    // An empty source list is refused here because the routines below rely on at least one source,
    // for example through `quellen.front()`.
    if (quellen.isEmpty()) return dialog.fails(ShellResult::InvalidArguments, zk::Txt(91450));

    switch (operation) {
        case ShellOp::FO_MOVE:
        case ShellOp::FO_COPY:
            return D::Transfer(dialog, quellen, ziele, operation == ShellOp::FO_MOVE,
                               flags & ShellFlag::FOF_MULTIDESTFILES);
        case ShellOp::FO_DELETE: return D::Delete(dialog, quellen, flags & ShellFlag::FOF_ALLOWUNDO);
        case ShellOp::FO_RENAME: return D::Rename(dialog, quellen, ziele);
        default: return dialog.fails(ShellResult::InvalidArguments, zk::Txt(91450));
    }
}

}  // namespace BIBModul01
