// The packed value block of an ÖNORM standard formula as the measurement
// files keep it: a 2-byte row count R, then for rows 1 to R the five
// columns as 8-byte doubles (little-endian), 2 + 40 R bytes. The row count
// follows from the formula number: one row and the extra rows the number
// has (fixed, or taken from a cell of row 1).
#pragma once

#include <array>
#include <optional>

#include <QByteArray>

#include "a2063/library/AbfComTypes.h"

namespace zk::a2063 {

inline constexpr int kONFormelZeilen = 201;  // rows of a value table

// Values of rows 0 to 201, columns 1 to 5 (index column - 1).
using ONFormelTabelle = std::array<std::array<double, 5>, kONFormelZeilen + 1>;

// The extra rows of formula number `nummer` with the values `v`; nothing
// when a cell's value does not fit a 16-bit integer.
std::optional<qint32> ONFormelZusatzzeilen(qint32 nummer, const ONFormelTabelle& v);

// The block of `formel`. Nothing (and no block) when a value lies outside
// rows 0 to 201 or columns 1 to 5, or the row count is above 201 or does
// not fit 16 bits; a row count of 0 or below gives the count alone.
std::optional<QByteArray> ONFormelWerteSerialisieren(const AbfComONFormel& formel);

}  // namespace zk::a2063
