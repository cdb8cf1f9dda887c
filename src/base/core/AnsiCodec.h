// Windows-1252 ("ANSI") and OEM code page 850 ("OEM") conversions.
//
// Record files and the program's INI files hold Windows-1252 text. All 256
// codes convert both ways; the five codes Windows-1252 leaves unassigned
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) round-trip as U+0081 and the like. A
// character with no Windows-1252 code is written as "?" and counted in `lost`.
#pragma once

#include <array>
#include <cstring>

#include <QByteArray>
#include <QString>

namespace zk {

// `lost`, when given, is set to the number of characters written as "?"
// (a character outside the Basic Multilingual Plane counts once).
QByteArray ToAnsi(const QString& text, int* lost = nullptr);
// The same into the `width` bytes at `dst`: cut at the width or filled up
// with blanks. Returns `lost`, counting also the characters beyond the width.
int ToAnsiField(QStringView text, char* dst, int width);
QString FromAnsi(const QByteArray& bytes);
// The same of the `size` bytes at `bytes` (a field in a record), without a copy of them.
QString FromAnsi(const char* bytes, qsizetype size);
// One byte of Windows-1252 and back.
QChar AnsiToChar(unsigned char code);
// The Windows-1252 code of `c`, or -1 when it has none.
int CharToAnsi(QChar c);

// The upper-case letter of a Windows-1252 code, by a one-byte table: a-z,
// à-þ (without ÷), š, œ, ž and ÿ; every other code, ß and µ among them, stays.
unsigned char AnsiUpper(unsigned char code);
QByteArray AnsiUpper(const QByteArray& bytes);
// AnsiUpper of every code, as a table.
inline const std::array<unsigned char, 256>& AnsiUpperTable() {
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> t{};
        for (int c = 0; c < 256; ++c)
            t[static_cast<std::size_t>(c)] = AnsiUpper(static_cast<unsigned char>(c));
        return t;
    }();
    return table;
}

// AnsiUpper of `n` bytes from `from` into `to` (which may be `from`), for the
// word tests of the searches (inline, for their loops over every record):
// eight bytes at a time where all eight are plain ASCII (a chunk has its
// letters a..z turned into capitals in one step, each byte's high bit marking
// "at least a" and "above z"), byte by byte through the table otherwise.
inline void AnsiUpperCopy(const char* from, char* to, qsizetype n) {
    const auto& table = AnsiUpperTable();
    constexpr quint64 kOnes = 0x0101010101010101ULL;
    constexpr quint64 kHigh = 0x8080808080808080ULL;
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 x;
        std::memcpy(&x, from + i, 8);
        if ((x & kHigh) == 0) {
            const quint64 atLeastA = x + (0x80 - 'a') * kOnes;
            const quint64 aboveZ = x + (0x7F - 'z') * kOnes;
            x ^= ((atLeastA & ~aboveZ) & kHigh) >> 2;
            std::memcpy(to + i, &x, 8);
        } else {
            for (qsizetype k = i; k < i + 8; ++k)
                to[k] = static_cast<char>(table[static_cast<unsigned char>(from[k])]);
        }
    }
    for (; i < n; ++i) to[i] = static_cast<char>(table[static_cast<unsigned char>(from[i])]);
}

inline void AnsiUpperInPlace(QByteArray& bytes) {
    char* p = bytes.data();
    AnsiUpperCopy(p, p, bytes.size());
}

QByteArray ToOem(const QString& text, int* lost = nullptr);
QString FromOem(const QByteArray& bytes);
// One byte of code page 850 and back (the code of `c`, or -1 when it has none).
QChar OemToChar(unsigned char code);
int CharToOem(QChar c);

}  // namespace zk
