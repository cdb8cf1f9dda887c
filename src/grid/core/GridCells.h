// The grid cell and column helpers of the grid windows: rows in view,
// column widths from contents or free width, the display value of a number,
// cell types and formats of columns and blocks, and whether the cell cursor
// may stop on a cell. They keep no state of their own.
#pragma once

#include <QString>
#include <QVariant>

#include "grid/core/GridModel.h"

namespace BIBModul01 {

// Rows from the top row on whose cell in `col` is fully in view.
qint16 GetSSVisibleRows(zk::grid::GridModel& grid, int col = 1);
// Every shown column as wide as its longest text (a float column one more).
void SetSSAutoColWidth(zk::grid::GridModel& grid);
// Twips of columns first..last; the grid's width when that is 10 twips or less.
double GetSSColWidthSum(const zk::grid::GridModel& grid, int first, int last);
// Widens or narrows `col` so that the columns fill the client width; never below 3.
void SetSSFillColumn(zk::grid::GridModel& grid, int col);
// The value as shown in a number cell: empty for a text that is no number,
// for amounts below 1E-9 and above 1E20; the value itself otherwise. The
// argument is left as it is.
QVariant GetSSDisplayValue(const QVariant& value);
// One format on the block rows first..last, columns first..last (-1: all).
// Kinds: 1 lock, 2 bold, 3/31 group rule above, 4 rule below, 5 highlight
// colours (or the background `value2`), 6 taller first row, 7 clear,
// 8 the cells' maximum length, 9 alignment, 21 italic, 22 strike-out,
// 23 underline, 24 font size, 51 text colour.
void SetSSBlockType(zk::grid::GridModel& grid, qint16 kind, const QVariant& value, int row1, int row2,
                    int col1, int col2, const QVariant& value2 = {});
// Column cell type: 1 edit (size = maximum length, case), 2 float and 13 number
// (size = decimals, thousands shown), 10 check box (centred).
void SetSSColType(zk::grid::GridModel& grid, qint16 col, qint16 size, int cellType, int charCase);
// Makes (col, row) current; "TypeHAlign" sets that cell's alignment.
void SetSSCellProperty(zk::grid::GridModel& grid, int col, int row, const QString& name,
                       const QVariant& value);
bool GetSSCellLocked(zk::grid::GridModel& grid, int col, int row);
// Whether the cell cursor may stop on the cell (not for hidden rows and
// columns, locked and combo-box cells; always in row and selection modes).
// With `restore` the current cell comes back, and a refused cell also makes
// it the active cell again.
bool IsSSCellEditable(zk::grid::GridModel& grid, int col, int row, bool restore = true);
// IsSSCellEditable, but false on the header row (the mouse button is then
// taken as released); on false col and row become the grid's current cell.
bool CheckSSCellEditable(zk::grid::GridModel& grid, int& col, int& row, bool restore = true);

}  // namespace BIBModul01
