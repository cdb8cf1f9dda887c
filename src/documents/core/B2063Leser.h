// Reading a bill-of-quantities data carrier of the Austrian exchange standard
// (a `.DTA` text file) into the rows of a document.
//
// A carrier holds one record a line, 88 characters in the OEM code page;
// character 13 is the record's kind. Headings, text items and positions
// become rows (a position takes its prices from the price record after it),
// the records after an item of its long-text kind its long text; surcharges
// and discounts are noticed, never taken. The reader works on the file's
// bytes alone: whatever they hold, it ends after one pass with at most 999
// rows, the closing grand-total row included.
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

#include "base/records/B2063LineRecords.h"
#include "base/records/DocumentRecords.h"

namespace B2063Leser {

// The width of a record, and the bytes of one on the carrier (CR LF after it).
inline constexpr int kSatzBreite = GLTyp::B2063ItemZeile::kSize;
inline constexpr int kSatzBytes = 90;

// The lines of a carrier in turn: a line ends at CR LF or at a lone LF (or
// at the end of the data); it is converted from OEM to the program's
// characters and padded with blanks or cut to 88 characters. The last line
// read can be put back.
class Saetze {
public:
    explicit Saetze(QByteArrayView daten) : daten_(daten) {}
    bool ende() const { return pos_ >= daten_.size(); }
    QString naechster();
    void zurueck() { pos_ = vorher_; }

private:
    QByteArrayView daten_;
    qsizetype pos_ = 0, vorher_ = 0;
};

// The number a field begins with, blanks anywhere ignored and a point as the
// decimal separator (0 when it begins with none), divided by 100.
double Zahl(QStringView feld);

// One row read: the position record and its long text (plain lines, each
// followed by CR LF; empty for none).
struct Zeile {
    GLTyp::PosSatz pos;
    QString langtext;
};

struct Ergebnis {
    enum class Status {
        Gelesen,     // the rows, closed by the grand-total row
        Fehlerhaft,  // the first record is not of the kind "0": no rows
        ZuGross,     // a 1000th row would have been made: no rows
    } status = Status::Fehlerhaft;
    QList<Zeile> zeilen;      // rows 1 .. n at index 0 .. n - 1
    bool zuschlaege = false;  // surcharges or discounts other than 0 were present
    QString befund;           // Fehlerhaft: the line and what it holds instead of the header
};

// Reads the carrier `daten` for a quote (`anbot`: the alternative mark of a
// position is taken) or an invoice.
Ergebnis Lesen(QByteArrayView daten, bool anbot);

}  // namespace B2063Leser
