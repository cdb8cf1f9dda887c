#include "base/mail/AttachmentCache.h"

#include <QFile>

namespace zk::mail {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr qsizetype kLineBytes = 57;  // 76 characters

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

std::optional<QByteArray> AttachmentCache::Lines(const QString& path, QString& error) {
    QFile f(path);
    QByteArray data;
    if (f.open(QIODevice::ReadOnly)) data = f.readAll();
    if (!f.isOpen() || f.error() != QFileDevice::NoError) {
        error = QStringLiteral("%1: %2").arg(path, f.errorString());
        entries_.remove(path);
        return std::nullopt;
    }
    Entry& e = entries_[path];
    if (e.lines.isEmpty() || e.data != data) {
        e.lines = Base64Lines(data);
        e.data = std::move(data);
    }
    return e.lines;
}

void AttachmentCache::KeepOnly(const QStringList& kept) {
    for (auto it = entries_.begin(); it != entries_.end();)
        it = kept.contains(it.key()) ? std::next(it) : entries_.erase(it);
}

}  // namespace zk::mail
