// What the two grid tool windows share: sorting all rows of a grid by up to
// three of its columns, chosen by title from a key list.
//
// SortSSLogik (frmSortSS) and SSToolsLogik (SSToolsFrm) build their key lists
// differently and sort through this.
#pragma once

#include <QString>
#include <QStringList>
#include <map>

#include "grid/core/GridModel.h"

namespace zk::grid::GridSortTools {

// Sorts all rows by the three keys chosen from `schluessel` (entry 0: no key;
// `titel` maps an entry to its column), in the chosen orders (index 0
// ascending, 1 descending), and sets the header sort indicator of the first key.
void Sortieren(GridModel& grid, const std::map<QString, int>& titel, const QStringList& schluessel,
               const int (&schluesselIndex)[3], const int (&reihenfolgeIndex)[3]);

}  // namespace zk::grid::GridSortTools
