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

// A date column sorts by day and a time column by time, not by the digits
// of their texts; empty cells stay below, and a text that is no date sorts
// as a text (after the dates ascending, before them descending).
TEST_F(GridHeaderSortTest, DateAndTimeColumnsSortByDayAndTime) {
    g.setMaxCols(2);
    g.setMaxRows(5);
    ColumnFormat datum;
    datum.cellType = CellType::Date;
    g.setColFormat(1, datum);
    ColumnFormat zeit;
    zeit.cellType = CellType::Time;
    g.setColFormat(2, zeit);
    const char* tage[] = {"02.03.2021", "", "15.01.2020", "01.12.2020", "kein"};
    const char* zeiten[] = {"9:30", "", "10:05", "08:00", "x"};
    for (int r = 1; r <= 5; ++r) {
        g.setText(1, r, QString::fromLatin1(tage[r - 1]));
        g.setText(2, r, QString::fromLatin1(zeiten[r - 1]));
    }
    g.sortRows({SortKey{1, 1}});
    EXPECT_EQ(column(1), (QStringList{"15.01.2020", "01.12.2020", "02.03.2021", "kein", ""}));
    g.sortRows({SortKey{1, 2}});
    EXPECT_EQ(column(1), (QStringList{"kein", "02.03.2021", "01.12.2020", "15.01.2020", ""}));
    g.sortRows({SortKey{2, 1}});
    EXPECT_EQ(column(2), (QStringList{"08:00", "9:30", "10:05", "x", ""}));
}

// After a sort by a caption click the grid raises its row event with the
// active row; a sort over the first rows leaves the rows below in place.
TEST_F(GridHeaderSortTest, RaisesTheRowEventAfterTheSortAndSortsOnlyTheRowsAsked) {
    fill({{"0002", "5,00", "b"}, {"0003", "30,00", "c"}, {"0001", "100,00", "a"}, {"0000", "1,00", "z"}});
    g.setActiveCell(1, 2);
    std::vector<std::pair<int, int>> ereignisse;
    QObject::connect(&g, &GridModel::headerSorted,
                     [&](int col, int row) { ereignisse.emplace_back(col, row); });
    sort.sort(g, 3, 3);
    EXPECT_EQ(column(3), (QStringList{"c", "b", "a", "z"}));
    ASSERT_EQ(ereignisse.size(), 1u);
    EXPECT_EQ(ereignisse[0], std::make_pair(3, 2));
    // A column outside the grid sorts nothing and raises nothing.
    sort.sort(g, 9);
    EXPECT_EQ(ereignisse.size(), 1u);
}

}  // namespace
}  // namespace zk::grid
