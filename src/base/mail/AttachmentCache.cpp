#include "base/mail/AttachmentCache.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>

#include <algorithm>

#include "base/mail/MailMessage.h"

namespace zk::mail {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr qsizetype kLineBytes = 57;  // 76 characters

QByteArray attachmentPart(const QString& name, const QByteArray& data) {
    QByteArray type = QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension).name().toLatin1();
    if (type.isEmpty() || type == "application/x-zerosize") type = "application/octet-stream";
    QByteArray p = "Content-Type: " + type + ";\r\n " + FileNameParameter("name", name) + "\r\n";
    p += "Content-Transfer-Encoding: base64\r\n";
    p += "Content-Disposition: attachment;\r\n " + FileNameParameter("filename", name) + "\r\n\r\n";
    p.reserve(p.size() + (data.size() + 2) / 3 * 4 + (data.size() / kLineBytes + 1) * 2);
    AppendBase64Lines(p, data);
    return p;
}

}  // namespace

void AppendBase64Lines(QByteArray& out, QByteArrayView data) {
    const qsizetype n = data.size();
    const qsizetype chars = (n + 2) / 3 * 4;
    const qsizetype lines = (n + kLineBytes - 1) / kLineBytes;
    const qsizetype start = out.size();
    out.resize(start + chars + lines * 2);
    char* o = out.data() + start;
    const auto* in = reinterpret_cast<const unsigned char*>(data.data());
    for (qsizetype line = 0; line < n; line += kLineBytes) {
        const qsizetype end = std::min(n, line + kLineBytes);
        qsizetype i = line;
        for (; i + 3 <= end; i += 3) {
            const unsigned v = unsigned(in[i]) << 16 | unsigned(in[i + 1]) << 8 | in[i + 2];
            *o++ = kAlphabet[v >> 18];
            *o++ = kAlphabet[(v >> 12) & 63];
            *o++ = kAlphabet[(v >> 6) & 63];
            *o++ = kAlphabet[v & 63];
        }
        if (i < end) {  // the last one or two bytes, padded
            const unsigned v = unsigned(in[i]) << 16 | (i + 1 < end ? unsigned(in[i + 1]) << 8 : 0u);
            *o++ = kAlphabet[v >> 18];
            *o++ = kAlphabet[(v >> 12) & 63];
            *o++ = i + 1 < end ? kAlphabet[(v >> 6) & 63] : '=';
            *o++ = '=';
        }
        *o++ = '\r';
        *o++ = '\n';
    }
}

QByteArray Base64Lines(QByteArrayView data) {
    QByteArray out;
    AppendBase64Lines(out, data);
    return out;
}

std::optional<QByteArray> AttachmentCache::Part(const QString& path, const QString& name, QString& error) {
    QFile f(path);
    QByteArray data;
    if (f.open(QIODevice::ReadOnly)) data = f.readAll();
    if (!f.isOpen() || f.error() != QFileDevice::NoError) {
        error = QStringLiteral("%1: %2").arg(path, f.errorString());
        entries_.remove(path);
        return std::nullopt;
    }
    const QString shown = name.isEmpty() ? QFileInfo(path).fileName() : name;
    Entry& e = entries_[path];
    if (e.part.isEmpty() || e.name != shown || e.data != data) {
        e.part = attachmentPart(shown, data);
        e.name = shown;
        e.data = std::move(data);
    }
    return e.part;
}

void AttachmentCache::KeepOnly(const QStringList& kept) {
    for (auto it = entries_.begin(); it != entries_.end();)
        it = kept.contains(it.key()) ? std::next(it) : entries_.erase(it);
}

}  // namespace zk::mail
