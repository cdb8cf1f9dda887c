// One row through the clipboard: copied as one tab-separated line and
// pasted onto another row, line ends inside cells as blanks, a longer or
// shorter clipboard text, and text that is not a row.
#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include "grid/core/GridModel.h"
#include "grid/core/GridRowClipboard.h"

namespace GridRowClipboardTestDetail {

namespace C = zk::grid::GridRowClipboard;

TEST(GridRowClipboardTest, ARowCopiedOntoAnother) {
    zk::grid::GridModel g;
    g.setMaxCols(3);
    g.setMaxRows(3);
    g.setText(1, 1, QStringLiteral("A"));
    g.setText(2, 1, QStringLiteral("zwei\tTeile\r\nZeile"));
    g.setText(3, 2, QStringLiteral("bleibt nicht"));
    EXPECT_EQ(C::RowText(g, 1), QStringLiteral("A\tzwei Teile  Zeile\t"));
    C::Copy(g, 1);
    C::Paste(g, 2, C::ClipboardCells());
    EXPECT_EQ(g.text(1, 2), QStringLiteral("A"));
    EXPECT_EQ(g.text(2, 2), QStringLiteral("zwei Teile  Zeile"));
    EXPECT_TRUE(g.text(3, 2).isEmpty());
    EXPECT_EQ(g.maxRows(), 3);  // no row inserted
    // More cells than columns: the rest is dropped; fewer: the others stay.
    C::Paste(g, 3, C::Cells(QStringLiteral("1\t2\t3\t4\r\nzweite Zeile")));
    EXPECT_EQ(g.text(3, 3), QStringLiteral("3"));
    C::Paste(g, 3, C::Cells(QStringLiteral("x")));
    EXPECT_EQ(g.text(1, 3), QStringLiteral("x"));
    EXPECT_EQ(g.text(2, 3), QStringLiteral("2"));
    // Rows outside the grid are left alone; an empty clipboard gives no cells.
    C::Paste(g, 4, {QStringLiteral("y")});
    EXPECT_EQ(g.maxRows(), 3);
    QGuiApplication::clipboard()->clear();
    EXPECT_TRUE(C::ClipboardCells().isEmpty());
}

}  // namespace GridRowClipboardTestDetail
