// The files of a folder as a listing, one line a file with its name, size
// and a digest of its content, for the tests that a refused run leaves a
// project folder byte for byte as it was: a file made, changed or removed
// shows as a line that differs.
#pragma once

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

namespace zk::test {

// The files of `folder` (not its subfolders) but those named in `ausser`,
// sorted by name.
inline QStringList FolderListing(const QString& folder, const QStringList& ausser = {}) {
    QStringList zeilen;
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name)) {
        if (ausser.contains(name)) continue;
        QFile datei(QDir(folder).filePath(name));
        const QByteArray inhalt = datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("?");
        zeilen << name + u' ' + QString::number(inhalt.size()) + u' ' +
                      QString::fromLatin1(
                          QCryptographicHash::hash(inhalt, QCryptographicHash::Sha256).toHex());
    }
    return zeilen;
}

}  // namespace zk::test
