// The sums of the position grid: subtotal rows ("SZ"), grand-total rows
// ("SG"), the totals of group headings ("*") and the document total.
//
// The sums are recomputed as a whole from the amounts and margins of the
// article rows (row type empty or "Z", columns 11 and 18). A subtotal covers
// the article rows since the last heading, subtotal or grand total; a grand
// total those since the last grand total, without the rows of alternative
// groups (a heading with "W" in column 4); a heading with a number shows its
// group's total; the document total is the sum of the grand-total rows.
#pragma once

#include <QString>

#include "grid/core/GridModel.h"

namespace zk::positions {

class PositionSummen {
public:
    explicit PositionSummen(grid::GridModel& grid) : grid_(grid) {}

    // While suspended (a command filling many rows), a recomputation does
    // nothing; the command recomputes once at its end.
    bool ausgesetzt() const { return ausgesetzt_; }
    void setAusgesetzt(bool aus) { ausgesetzt_ = aus; }

    // Writes the sums into the grid and keeps the document total.
    void neuRechnen();

    // The document total of the last recomputation, and its text for the
    // total label (thousands separators, two decimals, blank for zero); with
    // amounts and no grand-total row, which the printout refuses, the label
    // says that and how to add the row.
    double dokumentSumme() const { return dokumentSumme_; }
    bool ohneGesamtsumme() const { return ohneGesamtsumme_; }
    QString summenText() const;

private:
    grid::GridModel& grid_;
    bool ausgesetzt_ = false;
    double dokumentSumme_ = 0.0;
    bool ohneGesamtsumme_ = false;
};

}  // namespace zk::positions
