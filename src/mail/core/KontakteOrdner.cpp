/*
 * Turns folder and contact IDs into paths below a root folder and reads or writes the vCards
 * there. Listing builds the IDs from directory names, and FolderPath turns such an ID back into an
 * absolute path ending in a slash. ReadContact and WriteContact append the contact's ID to that
 * path as they get it, so a caller resolves the folder first and stops on an empty result. No
 * state is kept between calls.
 */
#include "mail/core/KontakteOrdner.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "base/core/WholeFileWriter.h"
#include "base/groupware/VCard.h"

namespace KontakteOrdnerDetail {

// Whether `path` lies inside `root` (both existing, links resolved).
bool Innerhalb(const QString& root, const QString& path) {
    // The canonical path of a missing file is empty, so such a path never counts as inside. The
    // added slash keeps siblings out: with root "/k/Adr", "/k/Adr2" fails, and so does the root
    // itself.
    const QString r = QFileInfo(root).canonicalFilePath();
    const QString p = QFileInfo(path).canonicalFilePath();
    return !r.isEmpty() && !p.isEmpty() && p.startsWith(r + QLatin1Char('/'));
}

void Auflisten(const QString& root, const QString& parentId, const QString& dir, int tiefe,
               QList<zk::mail::KontaktOrdner>& out) {
    // The root's own subfolders are listed at depth 0, so the 33rd level still appears and deeper
    // ones are dropped silently.
    if (tiefe > 32) return;
    const QDir d(dir);
    if (!d.isReadable()) return;
    const QFileInfoList subs = d.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& sub : subs) {
        // Following links could send the recursion in circles, through a link to a parent folder
        // for instance.
        if (sub.isSymLink() || !sub.isReadable()) continue;
        const QString id = parentId.isEmpty() ? sub.fileName() : parentId + QLatin1Char('/') + sub.fileName();
        // A name holding a backslash fails here, and its whole subtree is left out with it.
        if (!zk::mail::FolderIdOk(id)) continue;
        out.append({id, sub.fileName(), parentId});
        Auflisten(root, id, sub.absoluteFilePath(), tiefe + 1, out);
    }
}

}  // namespace KontakteOrdnerDetail

namespace zk::mail {

bool FolderIdOk(const QString& id) {
    if (id.isEmpty() || id.contains(QChar(0)) || id.startsWith(QLatin1Char('/')) ||
        id.contains(QLatin1Char('\\')))
        return false;
    // split keeps empty parts, so "A//B" and "A/" are refused too.
    for (const QString& teil : id.split(QLatin1Char('/')))
        if (teil.isEmpty() || teil == u"." || teil == u"..") return false;
    return true;
}

bool ContactIdOk(const QString& id) {
    if (id.isEmpty() || id.size() > 200) return false;
    for (const QChar c : id) {
        const ushort u = c.unicode();
        const bool ok = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
                        u == '.' || u == '-' || u == '_' || u == '@';
        if (!ok) return false;
    }
    return id != u"." && id != u"..";
}

bool ListFolders(const QString& root, QList<KontaktOrdner>& out) {
    out.clear();
    const QFileInfo r(root);
    if (!r.isDir() || !r.isReadable() || !QDir(root).isReadable()) return false;
    KontakteOrdnerDetail::Auflisten(root, QString(), root, 0, out);
    return true;
}

QString FolderPath(const QString& root, const QString& id) {
    if (!FolderIdOk(id)) return {};
    const QString path = QDir::cleanPath(QDir(root).absoluteFilePath(id));
    if (!KontakteOrdnerDetail::Innerhalb(root, path)) return {};
    return path + QLatin1Char('/');
}

KontaktGelesen ReadContact(const QString& folderPath, const QString& id, zk::groupware::Component& card,
                           QString& fehler) {
    if (!ContactIdOk(id)) {
        fehler = QStringLiteral("invalid contact ID");
        return KontaktGelesen::Fehler;
    }
    const QString pfad = folderPath + id + QStringLiteral(".vcf");
    const QFileInfo info(pfad);
    // exists() follows links, so a dangling link needs the second test; otherwise it would pass as
    // a missing contact instead of an error.
    if (!info.exists() && !info.isSymLink()) return KontaktGelesen::NichtDa;
    if (info.isSymLink() || !info.isFile()) {
        fehler = QStringLiteral("not a plain file");
        return KontaktGelesen::Fehler;
    }
    const zk::groupware::ReadLimits limits;
    if (info.size() > limits.maxBytes) {
        fehler = QStringLiteral("file of %1 bytes").arg(info.size());
        return KontaktGelesen::Fehler;
    }
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        // A file deleted since the check above is a missing contact, not a failure.
        if (!QFileInfo::exists(pfad)) return KontaktGelesen::NichtDa;
        fehler = f.errorString();
        return KontaktGelesen::Fehler;
    }
    // The extra byte makes a file that grew after the size check arrive over the limit, not cut to
    // fit it.
    const QByteArray bytes = f.read(limits.maxBytes + 1);
    const zk::groupware::ReadResult r = zk::groupware::ReadVCard(bytes, limits);
    if (!r.ok()) {
        fehler = r.detail;
        return KontaktGelesen::Fehler;
    }
    card = r.component;
    return KontaktGelesen::Gelesen;
}

bool WriteContact(const QString& folderPath, const zk::groupware::Component& card, QString& fehler) {
    const QString id = card.text(QStringLiteral("UID"));
    if (!ContactIdOk(id) || folderPath.isEmpty()) {
        fehler = QStringLiteral("invalid contact ID");
        return false;
    }
    const QString pfad = folderPath + id + QStringLiteral(".vcf");
    if (QFileInfo(pfad).isSymLink()) {
        fehler = QStringLiteral("not a plain file");
        return false;
    }
    // A value returned here is the reason of a failure; an empty result means the card was
    // written.
    if (const auto why = zk::WriteWholeFile(pfad, zk::groupware::WriteVCard(card))) {
        fehler = *why;
        return false;
    }
    return true;
}

}  // namespace zk::mail
