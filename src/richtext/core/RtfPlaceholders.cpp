/*
 * Turns values into RTF text and puts them in place of the placeholders in an RTF source.
 * FillPlaceholders encodes the keys and escapes the values once, then walks the source by offset
 * and copies either a whole value or a single byte.
 */
#include "richtext/core/RtfPlaceholders.h"

#include "base/core/AnsiCodec.h"

namespace RtfPlaceholdersDetail {

void Hex(QByteArray& out, int code) {
    static const char digits[] = "0123456789abcdef";
    out += "\\'";
    out += digits[(code >> 4) & 0xF];
    out += digits[code & 0xF];
}

}  // namespace RtfPlaceholdersDetail

namespace zk::rtf {

QByteArray EscapeValue(const QString& value) {
    QByteArray out;
    out.reserve(value.size() + 8);
    for (const QChar c : value) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += '\\';
            out += char(u);
        } else if (u == u'\t') {
            out += "\\tab ";
        } else if (u == u'\n' || u == u'\r') {
            out += "\\line ";
        } else if (u < 0x20 || u == 0x7F) {
            continue;
        } else if (u < 0x80) {
            out += char(u);
        } else if (const int code = zk::CharToAnsi(c); code >= 0) {
            RtfPlaceholdersDetail::Hex(out, code);
        } else {
            out += "\\u" + QByteArray::number(qint16(u)) + '?';
        }
    }
    return out;
}

QByteArray FillPlaceholders(const QByteArray& source, const std::vector<Placeholder>& values) {
    struct Entry {
        QByteArray key;
        QByteArray value;
    };
    std::vector<Entry> entries;
    for (const Placeholder& p : values)
        if (!p.first.isEmpty()) entries.push_back({zk::ToAnsi(p.first), EscapeValue(p.second)});
    if (entries.empty()) return source;
    QByteArray out;
    out.reserve(source.size());
    qsizetype i = 0;
    while (i < source.size()) {
        const Entry* best = nullptr;
        const QByteArrayView rest = QByteArrayView(source).sliced(i);
        // A key replaces the best so far only when it is longer, so of two equal keys the earlier
        // entry counts.
        for (const Entry& e : entries)
            if ((!best || e.key.size() > best->key.size()) && rest.startsWith(e.key)) best = &e;
        if (best) {
            out += best->value;
            i += best->key.size();
        } else {
            out += source.at(i);
            ++i;
        }
    }
    return out;
}

}  // namespace zk::rtf
