// The 12 columns of the delivery-note line editor's grid: header texts,
// widths, cell types, the input box's mask codes and lengths, which columns
// are locked and which only the maker-internal mode shows.
//
// Setting the grid up runs in two steps around the window's saved layout:
// the columns as designed first, then the maker-internal mode decides which
// columns show, so a saved layout never brings the hidden ones back.
#pragma once

#include "grid/core/GridEditing.h"
#include "grid/core/GridModel.h"

namespace LiefSpalten {

// The columns by number; each shows one field of the position line.
enum Spalte : int {
    Typ = 1,     // ZTyp: the line type
    ArtNr = 2,   // ArtNr: article or text-module number
    ArtBez = 3,  // ArtBez
    Menge = 4,   // Mg
    EH = 5,      // EH
    VerArt = 6,  // VerArt ("M" or blank, stored as typed)
    Wp = 7,      // Wp ("N", "G" or blank, stored as typed)
    Rab = 8,     // Rab: the line's valuation
    PtrTx = 9,   // chain "t": long text
    PtrMg = 10,  // chain "m": quantity calculation
    WGr = 11,    // goods group
    KoA = 12,    // cost type
};
inline constexpr int kSpalten = 12;
inline constexpr int kZeilen = 999;

// The input box's column table (columns 1 to 8; 9 to 12 are never edited).
zk::grid::EditColumnTable EingabeTabelle();

// Step 1: 12 columns, 999 rows, the header texts, widths and cell types.
void Einrichten(zk::grid::GridModel& grid);
// Step 2, after the saved layout: columns 9 to 12 locked, 6 to 12 shown only
// in the maker-internal mode, the rules right of columns 3, 5 and 8, the
// locked cells in their colours, row 1 column 2 active.
void Einstellen(zk::grid::GridModel& grid, bool internModus);

}  // namespace LiefSpalten
