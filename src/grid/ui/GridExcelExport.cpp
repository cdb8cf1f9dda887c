/*
 * Turns the grid's cells into a one-sheet workbook, deciding from the titles whether the first row
 * is kept.
 */
#include "grid/ui/GridExcelExport.h"

#include <algorithm>
#include <iterator>

#include "grid/core/GridExport.h"

namespace zk::grid {

workbook::WorkbookResult ExportToExcel(const GridModel& grid, const QString& fileName,
                                       const QString& sheetName, QString* written) {
    GridExport::Tabelle zellen = GridExport::Zellen(grid);
    workbook::Sheet sheet;
    sheet.name = sheetName;
    sheet.columnWidths = GridExport::Spaltenbreiten(grid);
    const std::vector<QVariant>& titel = zellen.front();
    // Titles made only of spaces count as missing; a single real title keeps the whole row.
    const bool ohneTitel = std::all_of(titel.begin(), titel.end(),
                                       [](const QVariant& t) { return t.toString().trimmed().isEmpty(); });
    sheet.boldFirstRow = !ohneTitel;
    // The rows are moved out, so neither zellen nor titel, which refers to its first row, may be
    // read after this.
    sheet.rows.assign(std::make_move_iterator(zellen.begin() + (ohneTitel ? 1 : 0)),
                      std::make_move_iterator(zellen.end()));
    workbook::Workbook book;
    book.sheets.push_back(std::move(sheet));
    return workbook::WriteWorkbook(fileName, book, written);
}

}  // namespace zk::grid
