// Damaged forms of a sound file from outside, for the readers' table tests:
// the file cut short, its text in an encoding the reader does not take, and
// the entity bomb of an XML document. Each reader's test adds its own huge
// field and lying count, which only it knows where to put.
#pragma once

#include <QByteArray>
#include <QString>

namespace zk::test::Damaged {

// The first `anteil` of `bytes` (cut inside the file, not at a line end).
inline QByteArray Abgeschnitten(const QByteArray& bytes, double anteil = 0.6) {
    qsizetype n = qsizetype(double(bytes.size()) * anteil);
    while (n > 1 && (bytes.at(n - 1) == '\n' || bytes.at(n - 1) == '\r' || bytes.at(n - 1) == '>')) --n;
    return bytes.left(n);
}

// `text` as UTF-16 (little-endian, with its byte-order mark).
inline QByteArray Utf16(const QString& text) {
    QByteArray b("\xFF\xFE", 2);
    for (QChar c : text) {
        b.append(char(c.unicode() & 0xFF));
        b.append(char(c.unicode() >> 8));
    }
    return b;
}

// `text` as UTF-8 without a byte-order mark (for readers of one-byte code pages).
inline QByteArray Utf8(const QString& text) { return text.toUtf8(); }

// A document whose one entity grows to a billion copies of "lol" when expanded.
inline QByteArray EntityBomb(const QByteArray& wurzel) {
    QByteArray b = "<?xml version=\"1.0\"?>\n<!DOCTYPE " + wurzel + " [\n<!ENTITY lol \"lol\">\n";
    QByteArray vorige = "lol";
    for (int i = 1; i <= 9; ++i) {
        const QByteArray name = "lol" + QByteArray::number(i);
        b += "<!ENTITY " + name + " \"" + QByteArray("&" + vorige + ";").repeated(10) + "\">\n";
        vorige = name;
    }
    return b + "]>\n<" + wurzel + ">&" + vorige + ";</" + wurzel + ">\n";
}

}  // namespace zk::test::Damaged
