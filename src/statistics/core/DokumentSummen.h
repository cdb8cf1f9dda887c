// The sums of a document list: of all documents shown and of the marked
// ones, as the table menu's statistics window shows them.
#pragma once

#include <QString>

#include <optional>

namespace zk::grid {
class GridModel;
}

namespace zk::statistics {

// The captions and the amount column of one document kind.
struct SummenArt {
    QString titel, alle, markierte;
    int spalte = 8;
};

// Kind 1 quotes, 2 invoices, 3 purchase orders, 6 orders; none for another.
std::optional<SummenArt> SummenArtVon(int aktion);

struct DokumentSummen {
    double alle = 0;
    double markierte = 0;
};

// Adds the amounts in `spalte` of the rows not hidden (and of those also
// marked); a cell that holds no number counts 0. The grid's current row ends
// on its last row.
DokumentSummen SummenBilden(zk::grid::GridModel& grid, int spalte);

// A sum as shown: thousands separators, two decimals, blank for 0.
QString SummeText(double summe);

}  // namespace zk::statistics
