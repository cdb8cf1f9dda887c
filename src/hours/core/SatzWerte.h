// The values of the further exchange kinds' cells: the zero rule of number
// cells, whole numbers and dates with their conversion failures, texts at a
// field's width, yes/no codes and the bits of flag fields.
//
// A conversion failure is a value, never an exception: the caller stores
// nothing of the cell and hands the failure to the exchange run.
#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

namespace zk::hours {

// The outcome of storing one cell: ok, or the failure with the caption and
// the cell as the run's log names them.
struct Umwandlung {
    bool ok = true;
    QString fehler;  // "caption: value" of a failure

    static Umwandlung Fehler(const QString& feld, const QString& wert);
    explicit operator bool() const { return ok; }
};

// The zero rule: an empty cell or one that is no number in the program's
// locale becomes "0" (`wert` takes it); the value of the number.
double Nullregel(QString& wert);

// A number rounded to an Integer, halves to the even neighbour; nothing when
// it lies outside -32768 to 32767 (or is no finite number).
std::optional<qint16> IntegerAusZahl(double zahl);

// The day number of a date text "dd.mm.yyyy" (01.01.1980 is day 0); today's
// day number for a text that is no date; nothing for a date whose day number
// lies outside the Integer range.
std::optional<qint16> TagAusDatum(const QString& wert);
// "dd.mm.yyyy" of a day number; an empty text for day 0 and below, which the
// records read as no date.
QString DatumText(qint32 tag);

// The yes/no code of a cell: "N" 0, "J" 1 (in capitals, not trimmed), else 2.
qint16 JaNeinCode(const QString& wert);

// The text in capitals by the program's one-byte table (umlauts too, ß stays).
QString SatzGross(const QString& text);
// The text cut after `breite` characters or filled up with blanks.
QString AufBreite(const QString& text, int breite);

// Bit `n` of a flag field, numbered as the platform numbers them (bit 0 the
// highest bit of the first byte).
bool SatzBit(const QByteArray& feld, int n);
bool SatzBit(const QString& feld, int n);
void SatzBitSetzen(QByteArray& feld, int n, bool an);
void SatzBitSetzen(QString& feld, int n, bool an);

}  // namespace zk::hours
