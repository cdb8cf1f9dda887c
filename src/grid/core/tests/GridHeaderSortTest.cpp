// The sort of a list by clicks on its column captions, and the tips of its cells.
#include <gtest/gtest.h>

#include "grid/core/GridHeaderSort.h"
#include "grid/core/GridModel.h"
#include "testsupport/Fixture.h"

namespace zk::grid {
namespace {

class GridHeaderSortTest : public test::Fixture {
protected:
    // Column 1 the numbers, column 2 an amount (a float column), column 3 a text.
    void fill(const std::vector<std::array<const char*, 3>>& rows) {
        g.setMaxCols(3);
        g.setMaxRows(int(rows.size()));
        ColumnFormat f;
        f.cellType = CellType::Float;
        g.setColFormat(2, f);
        for (int r = 1; r <= int(rows.size()); ++r)
            for (int c = 1; c <= 3; ++c)
                g.setText(c, r, QString::fromUtf8(rows[size_t(r - 1)][size_t(c - 1)]));
    }
    QStringList column(int c) const {
        QStringList out;
        for (int r = 1; r <= g.maxRows(); ++r) out << g.text(c, r);
        return out;
    }
    GridModel g;
    GridHeaderSort sort;
};

// Whatever column is clicked, the first click sorts descending and each
// further click the other way.
TEST_F(GridHeaderSortTest, OrderAlternatesOverClicksOnAnyColumn) {
    fill({{"0002", "5,00", "b"}, {"0001", "30,00", "c"}, {"0003", "100,00", "a"}});
    struct Klick {
        int col;
        int orderBefore;
        QStringList numbers;
    };
    const std::vector<Klick> klicks{
        {1, 2, {"0003", "0002", "0001"}}, {1, 1, {"0001", "0002", "0003"}},
        {2, 2, {"0003", "0001", "0002"}},  // by value: 100 > 30 > 5, not as text
        {3, 1, {"0003", "0002", "0001"}},  // a, b, c ascending
        {3, 2, {"0001", "0002", "0003"}},
    };
    for (const Klick& k : klicks) {
        EXPECT_EQ(sort.order(), k.orderBefore) << "column " << k.col;
        sort.sort(g, k.col);
        EXPECT_EQ(column(1), k.numbers) << "column " << k.col;
    }
    sort.reset();
    EXPECT_EQ(sort.order(), 2);
}

// Each row keeps its cells; empty cells go last in both orders.
TEST_F(GridHeaderSortTest, RowsStayWholeAndEmptiesGoLast) {
    fill({{"0001", "", "x"}, {"0002", "7,00", "y"}, {"0003", "2,00", "z"}});
    sort.sort(g, 2);
    EXPECT_EQ(column(1), (QStringList{"0002", "0003", "0001"}));
    EXPECT_EQ(column(3), (QStringList{"y", "z", "x"}));
    sort.sort(g, 2);
    EXPECT_EQ(column(1), (QStringList{"0003", "0002", "0001"}));
}

// After the sort only the row of the active cell is marked, and redrawing is
// on again as before.
TEST_F(GridHeaderSortTest, OnlyTheActiveRowIsMarkedAfterwards) {
    fill({{"0001", "", ""}, {"0002", "", ""}, {"0003", "", ""}, {"0004", "", ""}});
    g.setMarked(1, true);
    g.setMarked(4, true);
    g.setActiveCell(1, 2);
    sort.sort(g, 1);
    EXPECT_EQ(g.markedRows(), std::vector<int>{2});
    EXPECT_TRUE(g.redraw());
}

// A click outside the columns (the row header) sorts nothing and keeps the order.
TEST_F(GridHeaderSortTest, ColumnOutsideTheGridSortsNothing) {
    fill({{"0002", "", ""}, {"0001", "", ""}});
    for (int col : {0, 4, -1}) {
        sort.sort(g, col);
        EXPECT_EQ(column(1), (QStringList{"0002", "0001"})) << col;
        EXPECT_EQ(sort.order(), 2) << col;
    }
}

// The tip of a cell: its shown text when the grid's tips are on, the tip
// source's text when one is set, nothing for header cells and outside.
TEST_F(GridHeaderSortTest, CellTipRules) {
    fill({{"0001", "1234,5", "  Müller  "}});
    ColumnFormat f;
    f.cellType = CellType::Float;
    f.decimals = 2;
    f.thousands = true;
    g.setColFormat(2, f);
    EXPECT_EQ(g.cellTip(1, 1), QString()) << "off by default";
    g.setCellTips(true);
    struct Fall {
        int col, row;
        QString tip;
    };
    const std::vector<Fall> faelle{
        {1, 1, "0001"}, {2, 1, "1.234,50"}, {3, 1, "Müller"}, {1, 0, ""}, {4, 1, ""}, {1, 2, ""}, {0, 1, ""},
    };
    for (const Fall& f : faelle) EXPECT_EQ(g.cellTip(f.col, f.row), f.tip) << f.col << "/" << f.row;
    g.setCellTipSource([](int col, int row) { return QStringLiteral("%1:%2").arg(col).arg(row); });
    EXPECT_EQ(g.cellTip(3, 1), QStringLiteral("3:1"));
    EXPECT_EQ(g.cellTip(3, 5), QString()) << "outside the grid the source is not asked";
}

}  // namespace
}  // namespace zk::grid
