// The 20 columns of the position editor's grid and how each document kind
// shows them.
//
// One row per column: header text, width, cell type and format, the input
// box's mask code and length, whether the column is locked, and the field of
// the position line it shows. Setting the grid up runs in two steps around
// the saved layout of the window: the columns as designed first, then what
// the kind, the price display and the maker-internal mode decide over it.
#pragma once

#include <utility>
#include <vector>

#include <QString>

#include <array>

#include "grid/core/GridEditing.h"
#include "grid/core/GridModel.h"

namespace PositionenSpalten {

// The columns by number.
enum Spalte : int {
    Typ = 1,
    ArtNr = 2,
    ArtBez = 3,
    Wp = 4,
    Menge = 5,
    EH = 6,
    Lohn = 7,
    Sonstiges = 8,
    Preis = 9,
    Rabatt = 10,
    Betrag = 11,
    PtrTx = 12,
    PtrMg = 13,
    PtrEp = 14,
    WGr = 15,
    KoA = 16,
    EKPreis = 17,
    Deckung = 18,
    UstGr = 19,
    Art = 20,
};
inline constexpr int kSpalten = 20;
inline constexpr int kZeilen = 999;

// How a column's cells hold their content: text, a number of two decimals,
// a number of the project's decimals (the amounts and the quantity, so that
// a quantity is kept as typed in a project of three decimals), a whole number.
enum class Inhalt { Text, Zahl2, Betrag, Ganzzahl };

struct SpaltenInfo {
    const char* kopf;  // header text
    double breite;     // width in character units
    Inhalt inhalt;
    int textLaenge;     // text cells: the most characters
    const char* maske;  // mask code of the input box; nullptr: the amount format of the project
    int eingabeLaenge;  // 0: never edited
    bool gesperrt;
};

// The row of column `c` (1 .. 20).
const SpaltenInfo& Info(int c);

// The input box's column table: mask code and length per column, the amount
// columns with the project's amount format of the moment (gFmtBetragLeer).
zk::grid::EditColumnTable EingabeTabelle();

// What decides the columns beside the saved layout.
struct Sicht {
    qint16 aktion = 1;              // document kind: 1 quote, 2 invoice, 3 purchase order, 6 order
    qint16 pa = 0;                  // price display: 0 one unit price, 1 split into wage and other costs
    bool internModus = false;       // maker-internal mode: the chain and group columns
    bool internVerwaltung = false;  // the maker-internal administration: the column "Art"
};

// Step 1: 20 columns, 999 rows, the header texts, widths and cell formats.
void Einrichten(zk::grid::GridModel& grid);
// Step 2, after the saved layout was applied: columns hidden and widened by
// kind, the locked columns (painted in the colours of locked cells),
// centring and borders, row 1 column 2 active.
// Returns whether the purchase-price columns are on (neither hidden).
bool NachArtEinstellen(zk::grid::GridModel& grid, const Sicht& sicht);

// The widths of the columns a user checks on every row, up to the amount,
// by column (index 0 unused, 0 for a hidden column).
using Breiten = std::array<double, Betrag + 1>;
Breiten SpaltenBreiten(const zk::grid::GridModel& grid);

// The widths `gewuenscht` brought within `raum` character units: when they
// are wider, the shortage is taken from the description (down to 15), then
// the article number (down to 8), then the quantity, wage and other costs
// (down to 9 each); on a screen narrower still (1024 pixels beside the quick
// menu) from the same columns, the unit, the price, the discount and the
// amount down to what a figure needs, so that price, discount and amount
// stay in view. Always fitted from the wanted widths, so a window that grows
// again gives them back.
Breiten Einpassen(Breiten gewuenscht, double raum);

}  // namespace PositionenSpalten
