// Packing the value table of an ÖNORM standard formula.
#include "a2063/core/ONFormelWerte.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>

#include "base/diag/Trace.h"
#include "base/records/BillOfQuantitiesRecords.h"

namespace zk::a2063 {

namespace ONFormelWerteDetail {

// Turns the cells of a formula into the packed block that the measurement files hold.
// ONFormelWerteSerialisieren first spreads the cells over a full table of zeros, then lets
// ONFormelZusatzzeilen derive the row count from the formula number, and last writes the count and
// that many rows. The table has to be filled first, because some formulas keep their count in a
// cell of row 1.
const QString kModul = QStringLiteral("ABFComCls");

using Bereiche = std::initializer_list<std::pair<int, int>>;
bool In(qint32 n, Bereiche b) {
    for (const auto& [von, bis] : b)
        if (n >= von && n <= bis) return true;
    return false;
}

// A cell's value as a 16-bit integer, halves to even.
std::optional<qint32> Ganz(double wert) {
    // With the default rounding mode 2.5 gives 2 and 3.5 gives 4. Infinity and NaN give nothing.
    const double r = std::nearbyint(wert);
    if (!std::isfinite(r) || r < std::numeric_limits<qint16>::min() || r > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<qint32>(r);
}

}  // namespace ONFormelWerteDetail

std::optional<qint32> ONFormelZusatzzeilen(qint32 nummer, const ONFormelTabelle& v) {
    namespace D = ONFormelWerteDetail;
    if (D::In(nummer, {{13, 15}, {23, 23}, {27, 27},   {33, 33},   {43, 43},   {46, 46},   {53, 53},
                       {56, 56}, {63, 63}, {66, 66},   {73, 73},   {76, 76},   {83, 83},   {86, 86},
                       {93, 93}, {96, 96}, {103, 103}, {113, 113}, {141, 144}, {602, 603}, {605, 607}}))
        return 1;
    if (D::In(nummer, {{48, 49}, {58, 59}, {68, 69}, {78, 79}, {88, 89}, {98, 99}, {145, 146}})) return 2;
    // The second index is the column less 1, so this is row 1, column 2.
    if (D::In(nummer, {{120, 122}, {128, 129}})) return D::Ganz(v[1][1]);
    // With 4 in column 2 this formula has 5 extra rows, 6 in all.
    if (nummer == 126) {
        const auto e = D::Ganz(v[1][1]);
        return e ? std::optional<qint32>(*e + 1) : std::nullopt;
    }
    if (D::In(nummer, {{150, 151}, {160, 161}, {170, 174}, {180, 181}, {190, 191}, {200, 201}}))
        return D::Ganz(v[1][2]);
    if (nummer == 404 || nummer == 520) return D::Ganz(v[1][0]);
    return 0;
}

std::optional<QByteArray> ONFormelWerteSerialisieren(const AbfComONFormel& formel) {
    namespace D = ONFormelWerteDetail;
    ONFormelTabelle v{};
    for (int i = 0; i < formel.Werte.Count(); ++i) {
        const auto w = formel.Werte.GetItem(i);
        if (!w) continue;
        if (w->Zeile < 0 || w->Zeile > kONFormelZeilen || w->Spalte < 1 || w->Spalte > 5) {
            BIBModul01::Trace2(D::kModul,
                               QStringLiteral("ONFormelWerteSerialisieren: cell ({1}, {2}) outside"),
                               w->Zeile, w->Spalte, 2);
            return std::nullopt;
        }
        // A cell given twice keeps the later value; cells not given stay 0.
        v[static_cast<size_t>(w->Zeile)][static_cast<size_t>(w->Spalte - 1)] = w->Wert;
    }
    const std::optional<qint32> e = ONFormelZusatzzeilen(formel.Nummer, v);
    if (!e || *e + 1 > kONFormelZeilen || *e + 1 < std::numeric_limits<qint16>::min()) {
        BIBModul01::Trace1(D::kModul, QStringLiteral("ONFormelWerteSerialisieren: row count of formula {1}"),
                           formel.Nummer, 2);
        return std::nullopt;
    }
    const qint32 r = *e + 1;
    v[0][0] = r;
    GLTyp::FormelWerteKopf kopf;
    kopf.Zeilen = static_cast<qint16>(r);
    QByteArray block = kopf.toBytes();
    block.reserve(GLTyp::FormelWerteKopf::kSize + GLTyp::FormelWerteZeile::kSize * std::max(r, 0));
    // Cells in rows beyond the count are left out. Two rows give 2 + 2 * 40 = 82 bytes.
    for (qint32 z = 1; z <= r; ++z) block += GLTyp::FormelWerteZeileAus(v[static_cast<size_t>(z)]).toBytes();
    return block;
}

}  // namespace zk::a2063
