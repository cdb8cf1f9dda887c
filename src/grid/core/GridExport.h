// The cells of a grid as a workbook export writes them: one row of column
// titles (the header rows' texts joined by a blank), then every shown row;
// only shown columns; number cells as numbers, check boxes as 1 or 0, empty
// cells as empty values, all other cells as their texts.
#pragma once

#include <QVariant>
#include <vector>

#include "grid/core/GridModel.h"

namespace zk::grid::GridExport {

using Tabelle = std::vector<std::vector<QVariant>>;

Tabelle Zellen(const GridModel& grid);

// The widths of the columns that Zellen gives, in character units, in the
// same order.
std::vector<double> Spaltenbreiten(const GridModel& grid);

}  // namespace zk::grid::GridExport
