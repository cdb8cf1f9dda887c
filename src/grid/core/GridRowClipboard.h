// One grid row through the clipboard: its cells as one line of
// tab-separated text, and such a text pasted onto a row (no row inserted).
// A tab or line end inside a cell becomes a blank on the way out; on the way
// in only the first line counts.
#pragma once

#include <QString>
#include <QStringList>

namespace zk::grid {
class GridModel;
}

namespace zk::grid::GridRowClipboard {

// Cells 1..maxCols of `row` as one tab-separated line.
QString RowText(const GridModel& grid, int row);
// The cells of a clipboard text: its first line split at tabs.
QStringList Cells(const QString& text);
// Copies `row` to the clipboard.
void Copy(const GridModel& grid, int row);
// The cells the clipboard holds (empty when it holds no text).
QStringList ClipboardCells();
// Writes `cells` into `row` from column 1 on, at most maxCols of them.
void Paste(GridModel& grid, int row, const QStringList& cells);

}  // namespace zk::grid::GridRowClipboard
