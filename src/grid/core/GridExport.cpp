/*
 * Turns a grid into rows of typed values for an export. Both public functions walk the column list
 * of SichtbareSpalten, so width n belongs to cell n of each row.
 */
#include "grid/core/GridExport.h"

#include "grid/core/GridSort.h"

namespace zk::grid::GridExport {

namespace GridExportDetail {
// Starts at 1, which leaves out column 0, the row header.
std::vector<int> SichtbareSpalten(const GridModel& grid) {
    std::vector<int> spalten;
    for (int c = 1; c <= grid.maxCols(); ++c)
        if (!grid.colHidden(c)) spalten.push_back(c);
    return spalten;
}
}  // namespace GridExportDetail

std::vector<double> Spaltenbreiten(const GridModel& grid) {
    std::vector<double> breiten;
    for (int c : GridExportDetail::SichtbareSpalten(grid)) breiten.push_back(grid.colWidth(c));
    return breiten;
}

Tabelle Zellen(const GridModel& grid) {
    const std::vector<int> spalten = GridExportDetail::SichtbareSpalten(grid);
    Tabelle out;
    std::vector<QVariant> titel;
    for (int c : spalten) {
        QStringList t;
        for (int h = 0; h < grid.colHeaderRows(); ++h) {
            // Blank caption texts are skipped, so caption rows holding "Price", "" and "EUR" give
            // "Price EUR" with a single blank between.
            const QString x = grid.text(c, kHeaderRow + h).trimmed();
            if (!x.isEmpty()) t << x;
        }
        titel.emplace_back(t.join(u' '));
    }
    out.push_back(std::move(titel));
    for (int r = 1; r <= grid.maxRows(); ++r) {
        if (grid.rowHidden(r)) continue;
        std::vector<QVariant> zeile;
        zeile.reserve(spalten.size());
        for (int c : spalten) {
            const QString t = grid.text(c, r);
            const int typ = grid.colFormat(c).cellType;
            double v = 0.0;
            // The order of the tests matters: an empty check box gets past the first one and comes
            // out as 0, while a number cell whose text ReadNumber cannot read falls through to the
            // end and keeps its text.
            if (t.trimmed().isEmpty() && typ != CellType::CheckBox)
                zeile.emplace_back();
            else if (typ == CellType::CheckBox)
                zeile.emplace_back(t.trimmed() == QStringLiteral("1") ? 1 : 0);
            else if ((typ == CellType::Float || typ == CellType::Number) && GridSort::ReadNumber(t, v))
                zeile.emplace_back(v);
            else
                zeile.emplace_back(t);
        }
        out.push_back(std::move(zeile));
    }
    return out;
}

}  // namespace zk::grid::GridExport
