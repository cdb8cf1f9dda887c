// The contacts folders of the session's root: every subfolder at any depth
// is a folder of vCard files, one <UID>.vcf per contact. A folder's ID is its
// path relative to the root, a contact's ID its UID. IDs come from the
// shared address file's link texts, so they are checked before they become
// paths: a folder ID is relative, without "..", a leading "/" or a NUL; a
// contact ID holds only letters, digits, ".", "-", "_" and "@". Nothing
// outside the root is read or written, also not through a symbolic link.
#pragma once

#include <QList>
#include <QString>

#include "base/groupware/ContentLines.h"

namespace zk::mail {

bool FolderIdOk(const QString& id);
bool ContactIdOk(const QString& id);

// One folder of the tree, in listing order (parents before their children).
struct KontaktOrdner {
    QString id;      // relative to the root ("Adressen", "Adressen/Kunden")
    QString name;    // its last part
    QString parent;  // the parent's ID, empty for a folder of the root
};

// The folders below `root`, depth first, by name. False when the root itself
// cannot be listed; a subfolder that cannot be read is passed over.
bool ListFolders(const QString& root, QList<KontaktOrdner>& out);

// The absolute folder of `id` below `root`; empty when the ID fails its check
// or leads outside the root.
QString FolderPath(const QString& root, const QString& id);

enum class KontaktGelesen { Gelesen, NichtDa, Fehler };

// Reads contact `id` of the folder; NichtDa when its file is missing, Fehler
// (with the reason) for a bad ID, a file beyond the reader's size, one that
// cannot be read or a damaged one.
KontaktGelesen ReadContact(const QString& folderPath, const QString& id, zk::groupware::Component& card,
                           QString& fehler);
// Writes the contact as <UID>.vcf through a temporary file renamed over the
// old one; false with the reason when the UID fails its check or the write failed.
bool WriteContact(const QString& folderPath, const zk::groupware::Component& card, QString& fehler);

}  // namespace zk::mail
