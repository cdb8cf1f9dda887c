// The grid's Excel export: the shown cells of a grid written as a workbook
// of one sheet, the column titles as a bold first row, the grid's column
// widths kept. The lists, the price-list editor, the contact query and the
// statistics call it with a file name, often without an extension, and a
// sheet name.
#pragma once

#include <QString>

#include "base/workbook/Workbook.h"
#include "grid/core/GridModel.h"

namespace zk::grid {

// Writes the cells of `grid` (GridExport::Zellen) into the workbook
// `fileName` with one sheet `sheetName` (an empty name gives "Tabelle1"). A
// name ending in ".xls" is written as ".xlsx"; a name without an extension
// stays without one. When no column has a title the title row is left out.
// `written` (when given) receives the name of the file written. An existing
// file is replaced only when the new one is complete.
workbook::WorkbookResult ExportToExcel(const GridModel& grid, const QString& fileName,
                                       const QString& sheetName, QString* written = nullptr);

}  // namespace zk::grid
