// One grid row of the delivery-note line editor as a position line of the
// note's chain "L", and back.
//
// A delivery-note line carries no prices: of the position line it uses the
// line type, article number and text, quantity, unit, the letters "V" and
// "Z" (stored as typed), the valuation, the two chain starts, goods group
// and cost type. Every other field is written as 0, `Art` as one zero byte.
// A quantity or valuation of (almost) zero shows as an empty cell.
#pragma once

#include "base/records/DocumentRecords.h"
#include "grid/core/GridModel.h"

namespace LiefZeilen {

// Fills grid row `zeile` from `position` (the texts without their filling
// blanks). A line handed over with std::move gives its texts to the grid.
void ZeileFuellen(zk::grid::GridModel& grid, int zeile, GLTyp::PosSatz position);
// The position line of grid row `zeile`: texts cut to their fields, a
// number cell that holds no number gives 0, the unused fields 0.
GLTyp::PosSatz PositionAusZeile(const zk::grid::GridModel& grid, int zeile);
// The last row, from 999 down, that holds any value of a line (a text or a
// number other than 0: PositionenZeilen::LetzteBenutzteZeile); 0 when none.
int LetzteZeile(const zk::grid::GridModel& grid);
// The number a cell holds (blanks removed), 0 for a text that is no number.
double Zahl(const zk::grid::GridModel& grid, int spalte, int zeile);
// The chain start a cell holds: its whole number, 0 for none.
qint32 Kette(const zk::grid::GridModel& grid, int spalte, int zeile);
// The text a number cell shows for `wert`: empty for (almost) zero.
QString Angezeigt(double wert);

}  // namespace LiefZeilen
