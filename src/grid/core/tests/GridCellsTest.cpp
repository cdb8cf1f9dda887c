// The grid cell and column helpers.
#include <gtest/gtest.h>

#include "grid/core/GridCells.h"
#include "testsupport/Fixture.h"

namespace zk::grid {
namespace {

class GridCellsTest : public test::Fixture {};

TEST_F(GridCellsTest, DisplayValueOfNumbers) {
    struct Case {
        QVariant in;
        QVariant out;
    };
    // Anything that isn't a displayable number becomes an empty string. The lower limit lies
    // between 1e-10, treated as zero, and 1e-9, which is kept; beyond 1E20 either sign is dropped.
    // Text with a decimal comma counts as a number and comes back as the same text.
    const Case cases[] = {
        {QStringLiteral("abc"), QString()},
        {0, QString()},
        {1e-10, QString()},
        {1e-9, 1e-9},
        {-5, -5},
        {QStringLiteral("12,5"), QStringLiteral("12,5")},
        {2e20, QString()},
        {-2e20, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BIBModul01::GetSSDisplayValue(c.in), c.out) << c.in.toString().toStdString();
    // The caller's value beyond 1E20 is left alone.
    QVariant big = 2e20;
    BIBModul01::GetSSDisplayValue(big);
    EXPECT_DOUBLE_EQ(big.toDouble(), 2e20);
}

TEST_F(GridCellsTest, FillColumnUsesTheFreeWidthButNeverGoesBelowThree) {
    GridModel g;
    g.setMaxCols(3);
    g.setColWidth(0, 4);
    g.setColWidth(1, 10);
    g.setColWidth(2, 10);
    g.setColWidth(3, 10);
    // 34 units = 4080 twips plus 2 pixels of grid lines; 1200 twips free = 10 units.
    g.setClientSizeTwips(4080 + 30 + 1200, 2000);
    BIBModul01::SetSSFillColumn(g, 2);
    EXPECT_NEAR(g.colWidth(2), 20.0, 1e-6);
    // The other columns alone need 24 units, 2880 twips, so nothing is free and the minimum of 3
    // applies.
    g.setClientSizeTwips(1000, 2000);
    BIBModul01::SetSSFillColumn(g, 2);
    EXPECT_DOUBLE_EQ(g.colWidth(2), 3.0);
}

TEST_F(GridCellsTest, ColumnWidthSumAndAutoWidths) {
    GridModel g;
    g.setMaxCols(3);
    g.setMaxRows(2);
    g.setClientSizeTwips(5000, 1000);
    g.setColWidth(1, 0);
    g.setColWidth(2, 0);
    // When the widths add up to 0, as here, or the range is empty, as in 3 to 2 below, the client
    // width is returned instead of 0.
    EXPECT_DOUBLE_EQ(BIBModul01::GetSSColWidthSum(g, 1, 2), 5000);
    EXPECT_DOUBLE_EQ(BIBModul01::GetSSColWidthSum(g, 3, 2), 5000);
    g.setColWidth(3, 2);
    // One column with a width is enough to end that fallback: only the 2 units of column 3 count.
    EXPECT_DOUBLE_EQ(BIBModul01::GetSSColWidthSum(g, 1, 3), 2 * kTwipsPerCharUnit);

    BIBModul01::SetSSColType(g, 2, 2, CellType::Float, 0);
    g.setText(1, 1, QStringLiteral("abcdef"));
    g.setText(2, 2, QStringLiteral("1234,5"));  // shows "1.234,50"
    g.setColHidden(3, true);
    BIBModul01::SetSSAutoColWidth(g);
    // Both texts were entered with six characters, but column 2 comes out wider because it is
    // measured with the separator and decimals its format adds.
    EXPECT_DOUBLE_EQ(g.colWidth(1), 6);
    EXPECT_DOUBLE_EQ(g.colWidth(2), 9);
    EXPECT_DOUBLE_EQ(g.colWidth(3), 2);  // hidden: untouched
}

TEST_F(GridCellsTest, ColumnTypes) {
    GridModel g;
    g.setMaxCols(4);
    g.setMaxRows(1);
    // The third argument depends on the cell type: a maximum length for Edit, the decimals for
    // Number. The last one is the letter case for Edit, while a Number column given 2 there still
    // reports AsTyped.
    BIBModul01::SetSSColType(g, 1, 12, CellType::Edit, CharCase::Upper);
    BIBModul01::SetSSColType(g, 2, 3, CellType::Number, 2);
    BIBModul01::SetSSColType(g, 3, 0, CellType::CheckBox, 2);
    EXPECT_EQ(g.colFormat(1).maxLength, 12);
    EXPECT_EQ(g.colFormat(1).charCase, CharCase::Upper);
    EXPECT_EQ(g.colFormat(2).decimals, 3);
    EXPECT_TRUE(g.colFormat(2).thousands);
    EXPECT_DOUBLE_EQ(g.colFormat(2).maxValue, 999999999999.0);
    EXPECT_EQ(g.colFormat(2).charCase, CharCase::AsTyped);
    EXPECT_EQ(g.effectiveStyle(3, 1).hAlign, HAlign::Centre);
}

TEST_F(GridCellsTest, BlockFormats) {
    GridModel g;
    g.setMaxCols(4);
    g.setMaxRows(4);
    g.setCurrentCell(4, 4);
    // The block is passed as first and last row, then first and last column, whereas the grid's
    // own calls take the column first. This one covers row 2, columns 3 to 4.
    BIBModul01::SetSSBlockType(g, 1, true, 2, 2, 3, 4);  // lock the amounts of row 2
    EXPECT_TRUE(g.locked(3, 2));
    EXPECT_TRUE(g.locked(4, 2));
    EXPECT_FALSE(g.locked(2, 2));
    EXPECT_EQ(g.col(), 4);  // current cell restored
    EXPECT_EQ(g.row(), 4);
    // Bold only changes when the first cell's setting differs.
    g.setStyle(&CellStyle::bold, CellRange{2, 3, 2, 3}, true);
    // The first cell (1, 3) already matches the requested false, so the whole block is skipped and
    // (2, 3) stays bold. The next call asks for true, which differs, and is applied.
    BIBModul01::SetSSBlockType(g, 2, false, 3, 3, 1, 2);  // first cell not bold: nothing changes
    EXPECT_TRUE(g.cellFont(2, 3).bold());
    BIBModul01::SetSSBlockType(g, 2, true, 3, 3, 1, 2);
    EXPECT_TRUE(g.cellFont(1, 3).bold());
    // Group rule: taller first row; clearing empties the cells.
    BIBModul01::SetSSBlockType(g, 3, true, 1, 1, -1, -1);
    EXPECT_DOUBLE_EQ(g.rowHeightTwips(1), 1.5 * g.rowHeightTwips(0));
    EXPECT_TRUE(g.effectiveStyle(2, 1).borderTop.value_or(false));
    g.setText(1, 4, QStringLiteral("x"));
    BIBModul01::SetSSBlockType(g, 7, QVariant(), 4, 4, 1, 4);
    EXPECT_TRUE(g.text(1, 4).isEmpty());
    // The colour number holds red in its lowest byte, so 0x0000FF is pure red and not blue.
    BIBModul01::SetSSBlockType(g, 5, true, 1, 1, 1, 1, 0x0000FF);
    EXPECT_EQ(g.effectiveStyle(1, 1).background, QColor(255, 0, 0));
    // An unknown property name sets no alignment, yet the cell addressed still becomes the current
    // one.
    BIBModul01::SetSSCellProperty(g, 2, 2, QStringLiteral("Andere"), 2);
    EXPECT_EQ(g.col(), 2);
    EXPECT_FALSE(g.effectiveStyle(2, 2).hAlign.has_value());
    BIBModul01::SetSSCellProperty(g, 2, 2, QStringLiteral("TypeHAlign"), 1);
    EXPECT_EQ(g.effectiveStyle(2, 2).hAlign, 1);
}

TEST_F(GridCellsTest, WhereTheCursorMayStop) {
    GridModel g;
    g.setMaxCols(4);
    g.setMaxRows(4);
    // Each cell refused in the loop below meets one of these obstacles: (2, 1) is locked, (3, 1)
    // is in a hidden column, (1, 4) in a hidden row and (4, 1) in a combo column.
    g.setLocked(CellRange{2, 1, 2, 1}, true);
    g.setColHidden(3, true);
    g.setRowHidden(4, true);
    BIBModul01::SetSSColType(g, 4, 0, CellType::Combo, 0);
    // The current cell is where a refused cursor is sent back to, so it is set apart from the
    // cells tested.
    g.setCurrentCell(1, 2);
    g.setActiveCell(1, 2);
    EXPECT_TRUE(BIBModul01::IsSSCellEditable(g, 1, 1));
    for (auto [c, r] : {std::pair{2, 1}, {3, 1}, {1, 4}, {4, 1}}) {
        // The active cell is moved first, as after a real cursor move, so that the way back to (1,
        // 2) can be seen.
        g.setActiveCell(c, r);
        EXPECT_FALSE(BIBModul01::IsSSCellEditable(g, c, r)) << c << "," << r;
        EXPECT_EQ(g.activeCol(), 1);  // the cursor goes back
        EXPECT_EQ(g.activeRow(), 2);
    }
    EXPECT_FALSE(BIBModul01::IsSSCellEditable(g, 2, 1, false));
    EXPECT_EQ(g.col(), 2);  // stays current without restoring
    // In Extended mode even the locked cell passes. The mode is set back afterwards because the
    // checks below rely on (2, 1) being refused.
    g.setOperationMode(OperationMode::Extended);
    EXPECT_TRUE(BIBModul01::IsSSCellEditable(g, 2, 1));
    g.setOperationMode(OperationMode::Normal);

    g.setCurrentCell(1, 3);
    g.setLeftButtonDown(true);
    int c = 1, r = 0;
    // Column and row are passed by reference: a refusal puts the current cell's row into r, so the
    // header row 0 becomes 3. It also clears the pressed mouse button.
    EXPECT_FALSE(BIBModul01::CheckSSCellEditable(g, c, r));
    EXPECT_FALSE(g.leftButtonDown());
    EXPECT_EQ(c, 1);
    EXPECT_EQ(r, 3);
    c = 2, r = 1;
    EXPECT_FALSE(BIBModul01::CheckSSCellEditable(g, c, r));
    EXPECT_EQ(r, 3);
    // An editable target is left as it is, so r stays 2 and isn't replaced by the current row 3.
    c = 1, r = 2;
    EXPECT_TRUE(BIBModul01::CheckSSCellEditable(g, c, r));
    EXPECT_EQ(r, 2);
}

TEST_F(GridCellsTest, VisibleRowsCountFromTheTopRow) {
    GridModel g;
    g.setMaxCols(2);
    g.setMaxRows(10);
    g.setClientSizeTwips(3000, kDefaultRowHeightTwips * 5);  // header and four rows
    EXPECT_EQ(BIBModul01::GetSSVisibleRows(g), 4);
    // From row 8 only rows 8, 9 and 10 are left, so the count is limited by the last row although
    // four would fit.
    g.setTopRow(8);
    EXPECT_EQ(BIBModul01::GetSSVisibleRows(g), 3);
}

}  // namespace
}  // namespace zk::grid
