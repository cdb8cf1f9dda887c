// The columns and row types of the position grid.
//
// One grid row is one position of a document; its columns hold the fields of
// the position line, the computed amount and margin, and the chain starts of
// the row's long text and calculations. The row type in column 1 says how a
// row is taken over and summed.
#pragma once

#include <QString>

namespace zk::positions {

namespace Spalte {
enum : int {
    Typ = 1,        // row type, 2 characters
    ArtNr = 2,      // article or text-module number
    ArtBez = 3,     // article text
    Wp = 4,         // "W": alternative position (on a heading: alternative group)
    Menge = 5,      // quantity
    EH = 6,         // unit
    Lohn = 7,       // wage part of the unit price
    Sonstiges = 8,  // other part of the unit price
    Preis = 9,      // unit price
    Rabatt = 10,    // discount percent
    Betrag = 11,    // line amount, computed
    PtrTx = 12,     // first block of the long-text chain "t"
    PtrMg = 13,     // first block of the quantity calculation "m"
    PtrEp = 14,     // first block of the price calculation "p"
    WGr = 15,       // goods group
    KoA = 16,       // cost type
    EKPreis = 17,   // purchase price
    Deckung = 18,   // contribution margin, computed
    UstGr = 19,     // VAT group (invoices)
    Art = 20,       // position class (invoices)
};
}  // namespace Spalte

inline constexpr int kSpalten = 20;
inline constexpr int kZeilen = 999;

// The row types of column 1 (trimmed); an empty type is an article row.
namespace ZeilenTyp {
inline const QString Gruppe = QStringLiteral("*");          // group heading
inline const QString Zusatz = QStringLiteral("Z");          // additional article
inline const QString Umbruch = QStringLiteral("U");         // page break
inline const QString Text = QStringLiteral("T");            // text row (text module)
inline const QString Zwischensumme = QStringLiteral("SZ");  // subtotal
inline const QString Gesamtsumme = QStringLiteral("SG");    // grand total
inline const QString SummeBegonnen = QStringLiteral("S");   // a sum row being typed
}  // namespace ZeilenTyp

// The alternative mark of column 4.
inline const QString kAlternativ = QStringLiteral("W");

// The document kinds (the editor's pAktion).
namespace Aktion {
enum : int { Anbot = 1, Rechnung = 2, Bestellung = 3, Auftrag = 6 };
}

}  // namespace zk::positions
