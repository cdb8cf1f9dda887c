/*
 * Translates between twips and the border and padding properties of a Qt table cell format. Each
 * side's width, style and brush property ids come from one table, so reading and writing a line
 * use the same three. The setters change only the format passed in; the caller has to put it back
 * on the cell.
 */
#include "richtext/core/TableCells.h"

#include <QBrush>
#include <QTextTable>

#include <algorithm>

#include "richtext/core/RichTextFormat.h"

namespace zk::rtf {

namespace TableCellsDetail {

struct SideProps {
    int width;
    int style;
    int brush;
};

constexpr SideProps Props(CellSide side) {
    using F = QTextFormat;
    switch (side) {
        case CellSide::Top:
            return {F::TableCellTopBorder, F::TableCellTopBorderStyle, F::TableCellTopBorderBrush};
        case CellSide::Left:
            return {F::TableCellLeftBorder, F::TableCellLeftBorderStyle, F::TableCellLeftBorderBrush};
        case CellSide::Bottom:
            return {F::TableCellBottomBorder, F::TableCellBottomBorderStyle, F::TableCellBottomBorderBrush};
        case CellSide::Right:
            return {F::TableCellRightBorder, F::TableCellRightBorderStyle, F::TableCellRightBorderBrush};
    }
    // Reached only by a value outside the enum, which then counts as the top side.
    return {F::TableCellTopBorder, F::TableCellTopBorderStyle, F::TableCellTopBorderBrush};
}

}  // namespace TableCellsDetail

int CellBorder(const QTextTableCellFormat& f, CellSide side) {
    const auto p = TableCellsDetail::Props(side);
    if (!f.hasProperty(p.width)) return 0;
    // A missing style reads as 0, which is BorderStyle_None, so a width alone makes no line.
    if (f.intProperty(p.style) == QTextFrameFormat::BorderStyle_None) return 0;
    return UnitsToTwips(f.doubleProperty(p.width));
}

bool HasCellBorder(const QTextTableCellFormat& f, CellSide side) {
    return f.hasProperty(TableCellsDetail::Props(side).width);
}

// With 0 the width property is still stored: CellBorder then gives 0 while HasCellBorder stays
// true, which tells a removed line from one never set. Negative widths count as 0.
void SetCellBorder(QTextTableCellFormat& f, CellSide side, int twips) {
    const auto p = TableCellsDetail::Props(side);
    f.setProperty(p.width, TwipsToUnits(std::max(twips, 0)));
    f.setProperty(p.style,
                  twips > 0 ? QTextFrameFormat::BorderStyle_Solid : QTextFrameFormat::BorderStyle_None);
    f.setProperty(p.brush, QBrush(Qt::black));
}

int CellPaddingLeft(const QTextTableCellFormat& f) {
    return f.hasProperty(QTextFormat::TableCellLeftPadding) ? UnitsToTwips(f.leftPadding()) : -1;
}

int CellPaddingRight(const QTextTableCellFormat& f) {
    return f.hasProperty(QTextFormat::TableCellRightPadding) ? UnitsToTwips(f.rightPadding()) : -1;
}

void SetCellPaddingLeft(QTextTableCellFormat& f, int twips) {
    // Passing the getter's -1 back in does not unset the distance but stores 0.
    f.setLeftPadding(TwipsToUnits(std::max(twips, 0)));
}

void SetCellPaddingRight(QTextTableCellFormat& f, int twips) {
    f.setRightPadding(TwipsToUnits(std::max(twips, 0)));
}

void ShowCellLines(QTextTable& table) {
    QTextTableFormat f = table.format();
    // A table already in this state is left alone, so the document sees no format change.
    if (f.borderCollapse() && f.border() == 0 && f.cellSpacing() == 0) return;
    f.setBorderCollapse(true);
    f.setBorder(0);
    f.setCellSpacing(0);
    table.setFormat(f);
}

}  // namespace zk::rtf
