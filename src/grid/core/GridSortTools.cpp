/*
 * Turns the choices made in a sort window into three sort keys, sorts the grid's rows by them and
 * moves the header's sort mark to the first key's column.
 */
#include "grid/core/GridSortTools.h"

#include <vector>

namespace zk::grid::GridSortTools {

void Sortieren(GridModel& grid, const std::map<QString, int>& titel, const QStringList& schluessel,
               const int (&schluesselIndex)[3], const int (&reihenfolgeIndex)[3]) {
    std::vector<SortKey> keys;
    for (int n = 0; n < 3; ++n) {
        int col = 0;
        const int i = schluesselIndex[n];
        // Entry 0, an index of -1 and an unknown title all leave column 0.
        if (i > 0 && i < schluessel.size()) {
            const auto it = titel.find(schluessel.at(i));
            if (it != titel.end()) col = it->second;
        }
        keys.push_back(SortKey{col, reihenfolgeIndex[n] + 1});
    }
    grid.sortRows(keys);
    for (int c = 1; c <= grid.maxCols(); ++c) grid.setSortIndicator(c, 0);
    if (keys[0].col > 0) grid.setSortIndicator(keys[0].col, keys[0].order);
}

}  // namespace zk::grid::GridSortTools
