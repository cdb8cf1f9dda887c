// Caption rows of the grid: a hidden descriptor row and the captions' tooltips.
#include <gtest/gtest.h>

#include "grid/core/GridModel.h"
#include "testsupport/Fixture.h"

namespace GridHeaderTest {

using zk::grid::GridModel;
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

}  // namespace GridHeaderTest
