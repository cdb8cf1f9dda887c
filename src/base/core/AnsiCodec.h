// Windows-1252 ("ANSI") and OEM code page 850 ("OEM") conversions.
//
// Record files and the program's INI files hold Windows-1252 text. All 256
// codes convert both ways; the five codes Windows-1252 leaves unassigned
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) round-trip as U+0081 and the like. A
// character with no Windows-1252 code is written as "?" and counted in `lost`.
#pragma once

#include <array>

#include <QByteArray>
#include <QString>

namespace zk {

// `lost`, when given, is set to the number of characters written as "?"
// (a character outside the Basic Multilingual Plane counts once).
QByteArray ToAnsi(const QString& text, int* lost = nullptr);
QString FromAnsi(const QByteArray& bytes);
// One byte of Windows-1252 and back.
QChar AnsiToChar(unsigned char code);
// The Windows-1252 code of `c`, or -1 when it has none.
int CharToAnsi(QChar c);

// The upper-case letter of a Windows-1252 code, by a one-byte table: a-z,
// à-þ (without ÷), š, œ, ž and ÿ; every other code, ß and µ among them, stays.
unsigned char AnsiUpper(unsigned char code);
QByteArray AnsiUpper(const QByteArray& bytes);
// AnsiUpper of every code, as a table.
const std::array<unsigned char, 256>& AnsiUpperTable();
// AnsiUpper of `n` bytes from `from` into `to` (which may be `from`), for the
// word tests of the searches: eight bytes at a time where all eight are plain
// ASCII, byte by byte through the table otherwise.
void AnsiUpperCopy(const char* from, char* to, qsizetype n);
void AnsiUpperInPlace(QByteArray& bytes);

QByteArray ToOem(const QString& text, int* lost = nullptr);
QString FromOem(const QByteArray& bytes);
// One byte of code page 850 and back (the code of `c`, or -1 when it has none).
QChar OemToChar(unsigned char code);
int CharToOem(QChar c);

}  // namespace zk
