// Reading a workbook: the kind by content, then the reader of that kind.
#include <QDate>
#include <QFileInfo>
#include <QVariant>

#include "base/workbook/WorkbookReaders.h"

namespace zk::workbook {

// Grows the sheet just far enough to hold the cell. On an empty sheet, put(2, 3, value) adds 3 to
// the count for the rows and 4 for the cells of row 2, so 7 in all.
bool SheetBuilder::put(int row, int col, const QVariant& value) {
    if (row < 0 || col < 0 || row >= kMaxRows || col >= kMaxCols) return false;
    const bool empty = !value.isValid() || value.isNull() ||
                       (value.typeId() == QMetaType::QString && value.toString().isEmpty());
    // Skipped before any growth, so an empty value costs nothing; it also leaves a value put there
    // earlier in place.
    if (empty) return true;
    if (row >= static_cast<int>(sheet_.rows.size())) {
        kept_ += row + 1 - static_cast<qint64>(sheet_.rows.size());  // an empty row counts as one cell
        // Checked before the resize, so one cell at a far position is refused before memory is
        // taken for the gap.
        if (kept_ > kMaxReadCells) return false;
        sheet_.rows.resize(static_cast<size_t>(row) + 1);
    }
    Row& r = sheet_.rows[static_cast<size_t>(row)];
    if (col >= static_cast<int>(r.size())) {
        kept_ += col + 1 - static_cast<qint64>(r.size());
        if (kept_ > kMaxReadCells) return false;
        r.resize(static_cast<size_t>(col) + 1);
    }
    r[static_cast<size_t>(col)] = value;
    return true;
}

// Gaps filled by resize are invalid QVariants, which is what marks a cell as empty here. Cells go
// first, since a row counts as empty only once its cells are gone; gaps before a filled cell stay,
// as they hold the positions.
void SheetBuilder::finish() {
    for (Row& r : sheet_.rows)
        while (!r.empty() && !r.back().isValid()) r.pop_back();
    while (!sheet_.rows.empty() && sheet_.rows.back().empty()) sheet_.rows.pop_back();
}

WorkbookResult TooManyCells() {
    return {WorkbookError::TooLarge, QStringLiteral("Die Arbeitsmappe hat zu viele Zellen.")};
}

namespace WorkbookReadDetail {

// The readers give a cell shown as a date as its QDate; as day numbers, it
// reads as it did before dates were told apart.
void DatesToDayNumbers(Workbook& book) {
    for (Sheet& sheet : book.sheets)
        for (Row& row : sheet.rows)
            for (QVariant& cell : row)
                if (cell.typeId() == QMetaType::QDate) cell = SerialFromDate(cell.toDate());
}

}  // namespace WorkbookReadDetail

WorkbookResult ReadWorkbook(const QString& path, Workbook& book, DateCells dates) {
    book = {};
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable())
        return {WorkbookError::Open,
                QStringLiteral("Die Datei \"%1\" kann nicht geöffnet werden.").arg(path)};
    // Read into a local workbook, so that on failure the caller's stays empty instead of holding
    // the sheets read up to then.
    Workbook read;
    WorkbookResult result;
    switch (KindOfFile(path)) {
        case WorkbookKind::Xlsx: result = ReadXlsx(path, read); break;
        case WorkbookKind::Xls: result = ReadXls(path, read); break;
        case WorkbookKind::Unknown:
            return {WorkbookError::Kind,
                    QStringLiteral("Die Datei \"%1\" ist keine Excel-Arbeitsmappe.").arg(path)};
    }
    if (!result) return result;
    // Both readers may deliver QDate cells, so the choice between dates and day numbers is made
    // once, here.
    if (dates == DateCells::AsDayNumbers) WorkbookReadDetail::DatesToDayNumbers(read);
    book = std::move(read);
    return result;
}

}  // namespace zk::workbook
