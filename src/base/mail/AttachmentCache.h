// The MIME parts of the files a series of mails sends, and the base64
// encoder.
//
// A serial mail sends the same further attachments with every mail of the
// run: the cache builds such a file's part (its type, its name, the file in
// base64) for the first mail only. The file is still read for every mail
// and its bytes compared with those encoded, so a file changed or replaced
// between two mails goes out as it is then (file times are too coarse to
// tell). Each message keeps only the files it sent, so the cache never holds
// more than one message's attachments.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace zk::mail {

// Appends `data` in base64 lines of 76 characters, each ending in CR LF
// (nothing for no data), in one pass.
void AppendBase64Lines(QByteArray& out, QByteArrayView data);
QByteArray Base64Lines(QByteArrayView data);

class AttachmentCache {
public:
    // The attachment part of the file at `path` under `name` (empty: the
    // file's own name): its headers and the file in base64 lines; nullopt
    // with `error` set ("path: reason") when it cannot be read.
    std::optional<QByteArray> Part(const QString& path, const QString& name, QString& error);
    // Forgets every file not named in `kept`.
    void KeepOnly(const QStringList& kept);
    int size() const { return int(entries_.size()); }

private:
    struct Entry {
        QByteArray data;
        QString name;
        QByteArray part;
    };
    QHash<QString, Entry> entries_;
};

}  // namespace zk::mail
