// The order in which the grid sorts its rows.
//
// Rows are compared key by key (up to three keys). Within one key:
// - an empty cell (blank text) sorts after every filled cell, in both
//   directions;
// - a cell of a float or number column, and a cell whose text reads as a
//   number by the session's separators ("1.234,50"), compares by its value;
//   a number sorts before a text;
// - texts compare by their Windows-1252 character codes, so letter case and
//   umlauts count: "MUELLER" < "Mueller" < "Müller" < "müller".
// Equal rows keep their order (the sort is stable).
#pragma once

#include <QByteArray>
#include <QString>

namespace zk::grid::GridSort {

struct Key {
    bool empty = true;
    bool isNumber = false;
    double number = 0.0;
    QByteArray codes;  // Windows-1252 codes
};

// The sort key of one cell; `numericColumn` for float and number columns.
Key MakeKey(const QString& text, bool numericColumn);
// <0, 0, >0 for ascending order (empties are handled by the caller's direction rule).
int Compare(const Key& a, const Key& b);
// The number a text reads as by the session's separators; false when none.
bool ReadNumber(const QString& text, double& value);

}  // namespace zk::grid::GridSort
