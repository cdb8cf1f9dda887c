// Damaged forms of a sound file from outside, for the readers' table tests:
// the file cut short, its text in an encoding the reader does not take, and
// the entity bomb of an XML document. Each reader's test adds its own huge
// field and lying count, which only it knows where to put. And the damaged
// forms of a journal of lines, which a run must never take for "nothing
// happened".
#pragma once

#include <QByteArray>
#include <QList>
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

struct Fall {
    const char* was;
    QByteArray bytes;
};

// The damaged forms of a sound journal `heil` whose first line names it and
// its version ("NAME 1") and whose lines each end with LF: garbage of its
// length, nothing, its first line only, cut inside its last entry, cut
// inside its first line, the next version, and CR LF line ends.
inline QList<Fall> Journale(const QByteArray& heil) {
    QByteArray muell(heil.size(), '\0');
    for (qsizetype i = 0; i < muell.size(); ++i) muell[i] = char((i * 151 + 77) & 0xFF);
    const qsizetype ersteZeile = heil.indexOf('\n') + 1;
    QByteArray version = heil;
    const qsizetype blank = heil.indexOf(' ');
    version[blank + 1] = char(version[blank + 1] + 1);
    QByteArray crlf = heil;
    crlf.replace("\n", "\r\n");
    return {
        {"garbage of the same length", muell},
        {"zero length", {}},
        {"its first line only", heil.left(ersteZeile)},
        {"cut inside the entry", heil.left(heil.size() - 4)},
        {"cut inside the first line", heil.left(ersteZeile / 2)},
        {"another version", version},
        {"CR LF line ends", crlf},
    };
}

}  // namespace zk::test::Damaged
