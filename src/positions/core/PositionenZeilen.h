// One grid row of the position editor as a position of the document, and
// back.
//
// Number cells hold the number itself (the grid shows it with the column's
// decimals), so a price split into wage and other costs keeps all its
// decimals through a save. A quantity, price, discount or purchase price of
// (almost) zero shows as an empty cell; the chain and group columns show
// their numbers as stored; texts show without their filling blanks.
#pragma once

#include <cmath>
#include <initializer_list>
#include <limits>

#include "base/records/DocumentRecords.h"
#include "grid/core/GridModel.h"

namespace PositionenZeilen {

// The text a number cell holds for `wert`, in the program's number notation.
QString ZahlText(double wert);
// A quantity, price or discount as the grid shows it: empty when (almost) zero.
QString Angezeigt(double wert);
// The text of a cell cut to a field `breite` characters wide.
QString Feld(const zk::grid::GridModel& grid, int spalte, int zeile, int breite);
// The whole number a cell holds, rounded; 0 for none and for one outside `T`.
template <class T>
T Ganz(const zk::grid::GridModel& grid, int spalte, int zeile) {
    const double v = std::round(grid.value(spalte, zeile));
    if (!std::isfinite(v) || v < double(std::numeric_limits<T>::min()) ||
        v > double(std::numeric_limits<T>::max()))
        return 0;
    return T(v);
}

// Fills grid row `zeile` from `position`, whose texts it takes over (the
// computed columns 11 and 18 are left as they are).
void ZeileFuellen(zk::grid::GridModel& grid, int zeile, GLTyp::PosSatz position);
// The position of grid row `zeile`: texts cut to their fields, a number cell
// that holds no number gives 0, `VerArt` one character of code 0.
GLTyp::PosSatz PositionAusZeile(const zk::grid::GridModel& grid, int zeile);
// The last row from 999 down that holds any value of a position (a row
// without row type and article number is a position too, its amount is
// counted and it is saved); 0 when none.
int LetzteBenutzteZeile(const zk::grid::GridModel& grid);
// The same for a grid of `zeilen` rows whose columns `texte` hold texts and
// `zahlen` numbers: a row is used when one of those texts is not blank or
// one of those numbers is not 0 (the computed columns do not count).
int LetzteBenutzteZeile(const zk::grid::GridModel& grid, int zeilen, std::initializer_list<int> texte,
                        std::initializer_list<int> zahlen);

}  // namespace PositionenZeilen
