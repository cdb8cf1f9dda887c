// The formats a row type gives its row: the cells it empties, locks and sets
// in bold, and the colour of its type cell; and the texts a newly set type
// writes into the row ("ZWISCHENSUMME", the page-break line, ...).
//
// Cells are emptied only once the document has been read, so that formatting
// the rows while reading keeps their contents.
#pragma once

#include <QString>

#include "grid/core/GridModel.h"

namespace zk::positions {

// A range of columns of one row.
struct SpaltenBereich {
    int von = 0;
    int bis = 0;
};

// What a row type does to its row.
struct TypFormat {
    std::vector<SpaltenBereich> leeren;
    std::vector<SpaltenBereich> sperren;
    std::vector<SpaltenBereich> fett;
};

// The format of row type `typ` (trimmed); an article row's (nothing) for any
// text that is no row type.
TypFormat FormatVon(const QString& typ);

// Formats row `row` by `typ` (the trimmed text of column 1 when `typ` is
// null): empties the type's cells when `geladen`, then locks them, sets
// bold and colours the type cell.
void ZeileFormatieren(grid::GridModel& grid, int row, bool geladen, const QString& typ = QString());

// Before a new type: unlocks columns 1 to 10 and 17, removes bold from 1 to
// 20. Columns 11 to 16 and 18 stay locked as opened, 19 and 20 as they were.
void ZeilenFormatZuruecksetzen(grid::GridModel& grid, int row);

// After row type `typ` was set in column 1 of row `row`: resets and formats
// the row and writes the type's texts. True when the sums must follow (a
// sum row was set).
bool ZeilenTypSetzen(grid::GridModel& grid, int row, const QString& typ, bool geladen);

// The page-break row's text.
QString UmbruchText();

}  // namespace zk::positions
