// Caption rows of the grid: a hidden descriptor row, captions spanning
// columns and caption rows, and the captions' tooltips.
#include <gtest/gtest.h>

#include "grid/core/GridModel.h"
#include "testsupport/Fixture.h"

namespace GridHeaderTest {

using zk::grid::GridModel;
using zk::grid::HeaderSpan;
using zk::grid::kHeaderRow;

TEST(GridHeader, AHiddenCaptionRowKeepsItsTextsButIsNotShown) {
    GridModel g;
    g.setMaxCols(3);
    g.setColHeaderRows(3);
    g.setText(1, kHeaderRow, QStringLiteral("Gruppe"));
    g.setText(1, kHeaderRow + 1, QStringLiteral("Lohn"));
    g.setText(1, kHeaderRow + 2, QStringLiteral("| |a|Lohn"));
    EXPECT_EQ(g.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Gruppe\nLohn\n| |a|Lohn"));
    g.setHeaderRowHidden(2, true);
    EXPECT_TRUE(g.headerRowHidden(2));
    EXPECT_FALSE(g.headerRowHidden(1));
    EXPECT_FALSE(g.headerRowHidden(7));  // a row never set is shown
    EXPECT_EQ(g.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Gruppe\nLohn"));
    EXPECT_EQ(g.text(1, kHeaderRow + 2), QStringLiteral("| |a|Lohn"));  // still readable
    g.setHeaderRowHidden(2, false);
    EXPECT_EQ(g.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Gruppe\nLohn\n| |a|Lohn"));
}

TEST(GridHeader, TooltipsByColumnCaption) {
    GridModel g;
    g.setMaxCols(3);
    g.setHeaderToolTip(2, QStringLiteral("Rabattgruppe"));
    EXPECT_EQ(g.headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString(), QStringLiteral("Rabattgruppe"));
    EXPECT_FALSE(g.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
    EXPECT_FALSE(g.headerData(1, Qt::Vertical, Qt::ToolTipRole).isValid());  // row headers have none
    g.setHeaderToolTip(2, QString());
    EXPECT_FALSE(g.headerData(1, Qt::Horizontal, Qt::ToolTipRole).isValid());
}

// Group captions over three caption rows: one over columns 4 to 6, one
// over both visible rows of column 14; the cells under a span answer with it.
TEST(GridHeader, SpansCoverColumnsAndCaptionRows) {
    GridModel g;
    g.setMaxCols(15);
    g.setColHeaderRows(3);
    g.setHeaderSpan(0, 4, 3);
    g.setHeaderSpan(0, 14, 1, 2);
    const struct {
        int k, col;
        HeaderSpan span;
    } faelle[] = {
        {0, 4, {0, 4, 1, 3}},   {0, 6, {0, 4, 1, 3}},   {0, 7, {0, 7, 1, 1}},   {1, 5, {1, 5, 1, 1}},
        {0, 14, {0, 14, 2, 1}}, {1, 14, {0, 14, 2, 1}}, {2, 14, {2, 14, 1, 1}}, {1, 15, {1, 15, 1, 1}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(g.headerSpan(f.k, f.col), f.span) << "caption row " << f.k << ", column " << f.col;

    g.setHeaderSpan(0, 6, 2);  // overlaps the span of 4 to 6, which goes
    EXPECT_EQ(g.headerSpan(0, 4), (HeaderSpan{0, 4, 1, 1}));
    EXPECT_EQ(g.headerSpan(0, 7), (HeaderSpan{0, 6, 1, 2}));
    g.setHeaderSpan(0, 6, 1);  // 1 x 1 takes a span away
    EXPECT_EQ(g.headerSpan(0, 7), (HeaderSpan{0, 7, 1, 1}));
    g.setHeaderSpan(1, 13, 10, 5);  // cut at the last column and caption row
    EXPECT_EQ(g.headerSpan(2, 15), (HeaderSpan{1, 13, 2, 3}));
    EXPECT_EQ(g.headerSpan(0, 14), (HeaderSpan{0, 14, 1, 1}));  // overlapped, gone
}

// A hidden caption row takes no height: the cells start below the shown ones.
TEST(GridHeader, AHiddenCaptionRowTakesNoHeight) {
    GridModel g;
    g.setMaxCols(2);
    g.setMaxRows(5);
    g.setColHeaderRows(3);
    g.setClientSizeTwips(5000, 5000);
    g.setHeaderRowHidden(2, true);
    EXPECT_EQ(g.shownHeaderRows(), (std::vector<int>{0, 1}));
    EXPECT_EQ(g.headerHeightTwips(), 2 * zk::grid::kDefaultRowHeightTwips);
    EXPECT_EQ(g.cellRectTwips(1, 1)->top(), static_cast<int>(2 * zk::grid::kDefaultRowHeightTwips));
    g.setHeaderRowHidden(0, true);
    g.setHeaderRowHidden(1, true);
    EXPECT_EQ(g.headerHeightTwips(), zk::grid::kDefaultRowHeightTwips);  // never less than one row
}

}  // namespace GridHeaderTest
