// Printing a grid after the common print dialog: the title and subtitle in
// the page header with the page number, the project and today's date in the
// footer, the columns as shown (or each as wide as its longest text), turned
// to landscape and scaled down when they are wider than the paper.
//
// The option text is read bit by bit (zk::GetBit): 1 column headers, 2
// colour, 3 grid lines, 4 row headers, 5 shadows, 6 only the used data
// area, 7 a further print switch of the grid, 8 keep the column widths
// (clear: every shown column as wide as its longest text). Colour, shadows
// and bit 7 change nothing on this program's pages.
#pragma once

#include <QString>
#include <QStringList>

#include "grid/core/GridModel.h"
#include "printengine/core/PrintDocument.h"

namespace zk::grid::SpreadDruck {

struct Auftrag {
    QString titel;
    QString untertitel;
    QString projekt;
    QString optionen;           // two characters of option bits
    bool nurMarkierte = false;  // the print range is the selection: only the marked rows
};

// The pages; `querformat` receives whether they were turned to landscape.
zk::print::PrintDocument Seiten(GridModel& grid, const Auftrag& auftrag, bool* querformat = nullptr);

// The abort text shown while printing.
QString AbbruchText();

}  // namespace zk::grid::SpreadDruck

namespace BIBModul01 {

// Prints `grid` after the print dialog (run through the window runner; a
// cancelled dialog prints nothing). `parameter` holds at 1 the title, 2 the
// subtitle, 3 the project and 4 the option text (index 0 unused).
void SpreadDrucken(zk::grid::GridModel& grid, const QStringList& parameter);

}  // namespace BIBModul01
