// The price-maintenance file of a building cooperative: fixed-column text
// lines in the OEM character set, a header line "0ARGE 2.00 " for the
// product "Zk2", data lines beginning with "1".
//
// The file comes from elsewhere and is checked as a whole before anything
// is taken from it: at most 64 MB, the header, lines ended by CR LF or a lone
// LF of at most 1,000 characters without NUL or other control characters,
// every data line exactly as long as its columns (a line cut or grown would
// shift its fields), and not written in UTF-8. A DOS end-of-file mark (0x1A)
// as the file's last byte ends it. A damaged
// file gives its first bad line ("Zeile n: ...") or what is wrong. The bytes
// are decoded once, from the OEM code page. A checked file
// gives its articles in file order, with the skipping rules of the import
// applied: lines without a price in either price set, and a line repeating
// the number of the article taken just before it, are left out.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "base/core/ImportBilanz.h"

namespace zk::pricelist {

inline constexpr qint64 kBGMaxGroesse = 64LL * 1024 * 1024;
inline constexpr int kBGMaxZeile = 1000;

struct BGArtikel {
    int zeile = 0;     // line number in the file, from 1
    QString artNr;     // 8 characters
    QString text;      // the article text (up to 40 characters)
    QString langtext;  // the part of the description beyond it, right-trimmed
    QString eh;        // 2 characters
    double preis = 0;
    qint16 datum = 0;  // day number of the price date; 0 when it is no valid date
    QString anzeige;   // the first 80 characters of the line as read
};

struct BGDateiInhalt {
    bool formatFalsch = false;  // the header is not the one of the format
    QString formatBefund;       // then where it differs: "Zeile 1, Spalte 38: erwartet ..., gefunden ..."
    QString fehler;             // a damaged file: "Zeile n: ..."; empty when the file is sound
    int zeilen = 0;             // lines of the file
    QList<BGArtikel> artikel;
    // The data lines left out (without a price, a repeated number) and the
    // price dates that are none, by their line; the import adds what it takes.
    zk::ImportBilanz bilanz;
};

// Reads `bytes`; `netto` takes the net price (list price less the discount).
BGDateiInhalt BGDateiLesen(const QByteArray& bytes, bool netto);

// The number reader of the fixed columns: blanks ignored, an optional sign,
// digits and one decimal point, up to the first other character; 0 without a number.
double BGZahl(const QString& feld);

}  // namespace zk::pricelist
