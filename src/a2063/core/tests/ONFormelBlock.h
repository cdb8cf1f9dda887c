// The tests' value blocks of standard formulas: a 2-byte row count, then
// five doubles a row, as the measurement files keep them.
#pragma once

#include <array>
#include <vector>

#include <QByteArray>
#include <QtEndian>

namespace zk::a2063::test {

inline QByteArray Block(const std::vector<std::array<double, 5>>& zeilen) {
    QByteArray b(2 + 40 * int(zeilen.size()), '\0');
    qToLittleEndian<qint16>(qint16(zeilen.size()), b.data());
    for (size_t r = 0; r < zeilen.size(); ++r)
        for (size_t s = 0; s < 5; ++s) qToLittleEndian<double>(zeilen[r][s], b.data() + 2 + 40 * r + 8 * s);
    return b;
}

}  // namespace zk::a2063::test
