// The cell properties of the rich-text tables that the RTF reader, the
// writer and the text server share: a cell's own width, its frame lines
// (one width per side) and its inner distances, all in twips.
//
// Qt keeps the lines and distances in the cell's QTextTableCellFormat (in
// layout units, 15 twips each) and shows them once the table collapses its
// borders; the width a cell was given is kept as kCellWidth beside the
// column widths of the table, so that a row of other widths survives a round
// trip (kCellWidth, RichTextFormat.h). A table that shows cell lines has
// no grid or spacing of its own.
#pragma once

#include <QTextFormat>
#include <QTextTableCellFormat>

class QTextTable;

namespace zk::rtf {

enum class CellSide { Top, Left, Bottom, Right };

// The width of the frame line on `side` in twips; 0 when there is none.
int CellBorder(const QTextTableCellFormat& f, CellSide side);
// Sets the frame line on `side` (0 removes it).
void SetCellBorder(QTextTableCellFormat& f, CellSide side, int twips);
// True when the format has a line of its own on `side` (also one of 0).
bool HasCellBorder(const QTextTableCellFormat& f, CellSide side);

// Inner distances left and right in twips; -1 while the cell sets none.
int CellPaddingLeft(const QTextTableCellFormat& f);
int CellPaddingRight(const QTextTableCellFormat& f);
void SetCellPaddingLeft(QTextTableCellFormat& f, int twips);
void SetCellPaddingRight(QTextTableCellFormat& f, int twips);

// The table shows the lines of its cells and no grid or spacing of its own.
void ShowCellLines(QTextTable& table);

}  // namespace zk::rtf
