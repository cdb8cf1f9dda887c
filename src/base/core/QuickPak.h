// The program's string, day-number, time-number, bit and file helpers.
//
// Routines that every part of the program uses under their short names: day
// numbers (days counted from 01.01.1980 = day 0), time numbers, trimming and
// searching of texts, upper-casing through a one-byte Windows-1252 table, the
// alphanumeric increment of document numbers, bits of bit-string fields and two
// file queries. Positions are counted from 1 and 0 means "not found", as the
// callers expect.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

namespace zk {

// ---- Day numbers --------------------------------------------------------

// What EDate2Num and Date2Num give for an empty text or a text that is no date.
inline constexpr int kNotADate = -32768;

// The day number of `date` (01.01.1980 = 0); kNotADate for an invalid date.
int Date2Num(const QDate& date);
// Today's day number, by the program's clock.
int Date2Num();
// The day number of an American date text "mm-dd-yyyy" (also with "/" or ".").
int Date2Num(const QString& mdy);
// The day number of a European date text "dd.mm.yyyy"; "-" and "/" also
// separate, day and month may have one digit, the year needs four; blanks
// around the text are ignored. kNotADate for an empty text or no date.
int EDate2Num(const QString& dmy);

// The date of a day number; an invalid QDate when it lies outside the years 1..9999.
QDate DayToDate(int day);
// "mm-dd-yyyy" of a day number; empty text outside the years 1..9999.
QString Num2Date(int day);
// "dd.mm.yyyy" of a day number; empty text outside the years 1..9999.
QString ENum2Date(int day);

// ---- Time numbers -------------------------------------------------------
// A time number is the number of seconds since midnight (0..86400; 86400 is
// the 24:00 that ends a day).

// Time number of "h:mm" or "h:mm:ss" ("." also separates); 0 for an empty or
// blank text (no time, as a day number 0 is no date); -1 for a text that is no
// time of day.
int Time2Num(const QString& time);
// The current time's number, by the program's clock.
int Time2Num();
// "hh:mm:ss" of a time number; empty text outside 0..86400.
QString Num2Time(int seconds);

// ---- Texts --------------------------------------------------------------

// The text without leading and trailing blanks and 0 characters.
QString QPTrim(const QString& text);
// The same part of the text, without a copy.
QStringView QPTrimView(QStringView text);
// The text without trailing blanks and 0 characters.
QString QPRTrim(const QString& text);
// Whether the text holds nothing but blanks and 0 characters (QPTrim would
// leave it empty), without building the trimmed copy.
bool QPBlank(const QString& text);
// The text with all blanks removed.
QString Compact(const QString& text);

// Position of the first character at or after `start` that is one of `table`; 0 when none.
int InstrTbl(int start, const QString& source, const QString& table);
// Position of the last character at or before `start` that is one of `table`,
// searching towards the front; a start beyond the end searches from the end; 0 when none.
int InstrTblB(int start, const QString& source, const QString& table);
// Position of `search` in `source` at or after `start`, letter case ignored
// (Windows-1252 letters), "?" in `search` matching any one character; 0 when
// not found or when `search` is empty.
int QInstr2(int start, const QString& source, const QString& search);
// Position of the last occurrence of `search` that begins at or before
// `start`, matched as QInstr2 matches, searching towards the front; a start
// beyond the end searches from the end; 0 when none, for a start below 1 and
// for an empty `search`.
int QInstrB(int start, const QString& source, const QString& search);
// How often `search` occurs in `source` without overlapping, matched as
// QInstr2 matches (letter case ignored, "?" any one character); 0 for an
// empty `search`.
int InCount(const QString& source, const QString& search);

// Upper-cases through a one-byte Windows-1252 table: a..z, à..þ, š, œ and ž
// take their capitals one for one; ß, µ and ÿ (the highest code, which filter
// bounds use) stay; then each pair "xX" of `pairs` turns x into X. Never
// changes the length; characters outside Windows-1252 stay as they are.
QString UpperTbl(const QString& text, const QString& pairs = QStringLiteral("äÄöÖüÜ"));

// The next field of `text` from position `pos` up to the next character of
// `delimiters`. Moves `pos` behind that delimiter; after the last field `pos`
// becomes 0, and a call with `pos` 0 gives empty text. So
// `for (int p = 1; p > 0;) fields << ParseString(p, line, "|");` gives every field.
QString ParseString(int& pos, const QString& text, const QString& delimiters);

// Replaces every `from` in `text` by `to`.
void ReplaceChar(QString& text, QChar from, QChar to);

// The alphanumeric increment of a document number, applied to the stored
// field with its trailing blanks.
// The counting part of a number is the run of letters A-Z, a-z and digits at
// its end (trailing blanks aside). It counts up like an odometer: a digit or
// letter below 9, Z or z takes the next one and ends the step; 9 becomes 0,
// Z becomes A, z becomes a and the carry moves one place to the front. A carry
// out of the front of the run puts "1" (run starting with a digit) or "A"/"a"
// in front of it. So "0001" -> "0002", "A9" -> "B0", "AZ" -> "BA", "Z" -> "AA",
// "999" -> "1000", "R-2026-099" -> "R-2026-100", "2026/99" -> "2026/100".
// A number without a counting part gets "1" appended ("" -> "1", "R-" -> "R-1").
// The trailing blanks are kept, less one when the number grew, so a stored
// 10-character field stays 10 characters while it has a blank to spare.
QString Sequence(const QString& number);

// ---- Bits ---------------------------------------------------------------
// Bit n is bit 7 - n % 8 of byte n / 8: bit 0 is the highest bit (128) of the
// first character, bit 8 the highest bit of the second. A QString carries the
// Windows-1252 codes of its characters. Bits beyond the text read as clear and
// are not set.

bool GetBit(const QByteArray& bits, int n);
bool GetBit(const QString& bits, int n);
void SetBit(QByteArray& bits, int n, bool on);
void SetBit(QString& bits, int n, bool on);

// ---- Files --------------------------------------------------------------

// True when a file or folder of that path exists.
bool Exist(const QString& path);
// The size in bytes of a file; -1 when there is no such file.
qint64 FileSize(const QString& path);

}  // namespace zk
