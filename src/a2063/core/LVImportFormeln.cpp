// The standard-formula parameters of the LV import.
#include "a2063/core/LVImportFormeln.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "base/records/BillOfQuantitiesRecords.h"

namespace zk::a2063 {

namespace LVImportFormelnDetail {

// Both bounds belong to a range, so a single number is written as a pair of itself, such as {23,
// 23}.
bool In(qint32 n, std::initializer_list<std::pair<int, int>> bereiche) {
    for (const auto& [von, bis] : bereiche)
        if (n >= von && n <= bis) return true;
    return false;
}

// A parameter as a row count, halves to even.
qint32 Ganz(double wert) { return static_cast<qint32>(std::nearbyint(wert)); }

}  // namespace LVImportFormelnDetail

// The tests run from top to bottom and the first range that holds the number decides. Indexes are
// one lower than the column: p[1][1] is P(1, 2).
std::optional<qint32> ImportFormelZusatzzeilen(qint32 n, const ImportFormelMatrix& p) {
    using namespace LVImportFormelnDetail;
    if (In(n, {{1, 6}, {10, 12}, {20, 22}, {30, 32}, {100, 102}, {110, 112}})) return 0;
    if (In(n, {{13, 15}, {23, 23}, {27, 27}, {33, 33}, {103, 103}, {113, 113}, {141, 144}})) return 1;
    // The decades 40 to 90 share one pattern. For 40: 40 to 42 and 47 need no row, 43 and 46 one,
    // 48 and 49 two; 44 and 45 match nothing here or below and end as nullopt.
    for (int zehner = 40; zehner <= 90; zehner += 10) {
        if (In(n, {{zehner, zehner + 2}, {zehner + 7, zehner + 7}})) return 0;
        if (In(n, {{zehner + 3, zehner + 3}, {zehner + 6, zehner + 6}})) return 1;
        if (In(n, {{zehner + 8, zehner + 9}})) return 2;
    }
    if (In(n, {{120, 122}, {128, 129}})) return Ganz(p[1][1]);
    // One row more than the parameter says: P(1, 2) = 3 gives 4.
    if (n == 126) return Ganz(p[1][1]) + 1;
    if (In(n, {{150, 151}, {160, 161}, {170, 172}, {180, 181}, {190, 191}, {200, 201}})) return Ganz(p[1][2]);
    if (In(n, {{210, 213},
               {220, 221},
               {230, 231},
               {240, 241},
               {246, 246},
               {250, 251},
               {260, 261},
               {270, 271},
               {280, 281},
               {290, 291},
               {293, 293},
               {300, 301},
               {310, 311}}))
        return 0;
    if (In(n, {{401, 403}, {405, 405}, {411, 413}, {421, 421}, {431, 432}})) return 0;
    if (n == 404 || n == 520) return Ganz(p[1][0]);
    if (In(n, {{500, 503}, {511, 511}})) return 0;
    if (In(n,
           {{530, 533}, {536, 536}, {550, 551}, {560, 561}, {571, 572}, {580, 581}, {601, 601}, {604, 604}}))
        return 0;
    if (In(n, {{602, 603}, {605, 607}})) return 1;
    return std::nullopt;
}

// `n` + 1 must not pass 100, the last row index of the matrix, as the rows are read without a
// bounds check. With n = 2, three rows follow the count: 2 + 40 * 3 = 122 bytes.
QByteArray ImportFormelBlock(const ImportFormelMatrix& p, qint32 n) {
    const qint32 zeilen = n + 1;
    GLTyp::FormelWerteKopf kopf;
    // The stored count is taken from P(0, 1) while the loop below follows `n`, so the caller has
    // to keep the two in step.
    kopf.Zeilen = static_cast<qint16>(std::nearbyint(p[0][0]));
    QByteArray block = kopf.toBytes();
    block.reserve(GLTyp::FormelWerteKopf::kSize + GLTyp::FormelWerteZeile::kSize * zeilen);
    for (qint32 z = 1; z <= zeilen; ++z) block += GLTyp::FormelWerteZeileAus(p[size_t(z)]).toBytes();
    return block;
}

}  // namespace zk::a2063
