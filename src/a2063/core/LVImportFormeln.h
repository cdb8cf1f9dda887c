// The parameters of an ÖNORM standard formula as the LV import stores them:
// the matrix of rows 0 to 100 and columns 1 to 5, the number of additional
// rows each formula number uses, and the packed block of the measurement
// line's chain "Ö" (a 2-byte row count n + 1, then rows 1 to n + 1 of five
// little-endian doubles each, 2 + 40 (n + 1) bytes).
#pragma once

#include <array>
#include <optional>

#include <QByteArray>

namespace zk::a2063 {

inline constexpr int kImportFormelZeilen = 100;

// P(row, column): index [row][column - 1]; P(0, 1) holds the rows used.
using ImportFormelMatrix = std::array<std::array<double, 5>, kImportFormelZeilen + 1>;

// The additional parameter rows of formula `nummer` with the parameters
// `p`; Nothing for a number the table does not name (the caller keeps the
// count of the formula before).
std::optional<qint32> ImportFormelZusatzzeilen(qint32 nummer, const ImportFormelMatrix& p);

// The packed block of rows 1 to `n` + 1 of `p`.
QByteArray ImportFormelBlock(const ImportFormelMatrix& p, qint32 n);

}  // namespace zk::a2063
