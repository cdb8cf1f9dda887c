// The two readers behind ReadWorkbook, one for each kind of workbook, and the
// building of read sheets shared by them.
#pragma once

#include "base/workbook/Workbook.h"

namespace zk::workbook {

// Reads an .xlsx package (own reader over the archive and XML layers).
WorkbookResult ReadXlsx(const QString& path, Workbook& book);
// Reads an .xls compound file (through libfreexl).
WorkbookResult ReadXls(const QString& path, Workbook& book);

// Collects the cells of one sheet as they are read, in any order, keeping the
// count of kept cells under kMaxReadCells.
class SheetBuilder {
public:
    explicit SheetBuilder(Sheet& sheet, qint64& cellsKept) : sheet_(sheet), kept_(cellsKept) {}
    // Puts `value` at (row, col), both from 0; an empty text counts as empty.
    // False when the cell lies beyond the format's limits or too many cells
    // would be kept.
    [[nodiscard]] bool put(int row, int col, const QVariant& value);
    // Drops the empty cells at the end of each row and the empty rows at the end.
    void finish();

private:
    Sheet& sheet_;
    qint64& kept_;
};

WorkbookResult TooManyCells();

}  // namespace zk::workbook
