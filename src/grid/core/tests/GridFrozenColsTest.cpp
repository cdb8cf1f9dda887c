// Frozen leading columns, the column-width event and the marked rows of a
// grid filled lazily.
#include <gtest/gtest.h>

#include "grid/core/GridModel.h"
#include "testsupport/Fixture.h"

namespace GridFrozenColsTest {

using zk::grid::GridModel;
using zk::grid::kTwipsPerCharUnit;

// 24 columns of 10 characters, a row header of 4, a client area that holds
// the row header and 8 columns.
struct Gitter {
    GridModel g;
    Gitter() {
        g.setMaxCols(24);
        g.setMaxRows(20);
        g.setColWidth(0, 4);
        g.setColWidth(-1, 10);
        g.setClientSizeTwips((4 + 80) * kTwipsPerCharUnit, 4000);
        g.setFrozenCols(3);
    }
    static double Links(int einheiten) { return einheiten * kTwipsPerCharUnit; }
};

TEST(GridFrozenCols, FrozenColumnsStayInViewAndTheRestScrollsBehindThem) {
    Gitter t;
    GridModel& g = t.g;
    EXPECT_EQ(g.leftCol(), 4);  // never left of the frozen columns
    g.setLeftCol(1);
    EXPECT_EQ(g.leftCol(), 4);
    g.setLeftCol(10);
    // Column: left edge in view (none when scrolled out), fully in view.
    const struct {
        int col;
        std::optional<double> links;
        bool ganz;
    } faelle[] = {
        {1, Gitter::Links(4), true},    {3, Gitter::Links(24), true},    {4, std::nullopt, false},
        {9, std::nullopt, false},       {10, Gitter::Links(34), true},   {14, Gitter::Links(74), true},
        {15, Gitter::Links(84), false}, {24, Gitter::Links(174), false},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(g.colLeftTwips(f.col), f.links) << "column " << f.col;
        EXPECT_EQ(g.colFullyVisible(f.col), f.ganz) << "column " << f.col;
        EXPECT_EQ(g.cellRectTwips(f.col, 1).has_value(), f.links && *f.links < g.clientWidthTwips())
            << "column " << f.col;
    }
    EXPECT_EQ(g.cellRectTwips(10, 1)->left(), static_cast<int>(Gitter::Links(34)));
    // A hidden frozen column gives its room to the others.
    g.setColHidden(2, true);
    EXPECT_EQ(g.colLeftTwips(3), Gitter::Links(14));
    EXPECT_EQ(g.colLeftTwips(10), Gitter::Links(24));
    EXPECT_FALSE(g.colLeftTwips(2));
}

TEST(GridFrozenCols, TheActiveCellScrollsIntoViewBesideTheFrozenColumns) {
    Gitter t;
    GridModel& g = t.g;
    g.setActiveCell(2, 1);  // a frozen column never scrolls
    EXPECT_EQ(g.leftCol(), 4);
    g.setActiveCell(12, 1);  // 3 frozen + 5 scrolled columns fill the view
    EXPECT_EQ(g.leftCol(), 8);
    EXPECT_TRUE(g.colFullyVisible(12));
    g.setActiveCell(3, 1);
    EXPECT_EQ(g.leftCol(), 8);
    g.setActiveCell(5, 1);
    EXPECT_EQ(g.leftCol(), 5);
    g.setActiveCell(24, 1);
    EXPECT_EQ(g.leftCol(), 20);
    EXPECT_TRUE(g.colFullyVisible(24));
    // As many frozen columns as there are columns: one stays to scroll.
    g.setFrozenCols(30);
    EXPECT_EQ(g.frozenCols(), 23);
    EXPECT_EQ(g.leftCol(), 24);
    g.setFrozenCols(0);
    g.setLeftCol(1);
    EXPECT_EQ(g.leftCol(), 1);
}

TEST(GridFrozenCols, AChangedWidthIsReportedOncePerColumn) {
    GridModel g;
    g.setMaxCols(4);
    g.setColWidth(-1, 8);
    std::vector<std::pair<int, double>> gemeldet;
    QObject::connect(&g, &GridModel::colWidthChanged,
                     [&](int col, double width) { gemeldet.emplace_back(col, width); });
    g.setColWidth(2, 12.5);
    g.setColWidth(2, 12.5);  // unchanged: no report
    g.setColWidth(-1, 8);    // all but column 2 have 8 already
    g.setColWidth(9, 3);     // outside the grid
    EXPECT_EQ(gemeldet, (std::vector<std::pair<int, double>>{{2, 12.5}, {2, 8}}));
    g.setRedraw(false);  // the report is no drawing: it comes all the same
    g.setColWidth(4, 0);
    EXPECT_EQ(gemeldet.back(), (std::pair<int, double>{4, 0}));
}

// Rows 2 to 5 and 901 of 1,000 marked, only the first page filled: every
// marked row is filled before it is handed back, each once, in order.
TEST(GridFrozenCols, EveryMarkedRowIsFilledBeforeItIsRead) {
    GridModel g;
    g.setMaxCols(2);
    g.setMaxRows(1000);
    std::vector<int> gefuellt;
    g.setRowFiller([&](int row) {
        if (!g.text(1, row).isEmpty()) return;
        gefuellt.push_back(row);
        g.setText(1, row, QStringLiteral("A%1").arg(row));
    });
    for (int r = 1; r <= 50; ++r) g.fillRow(r);
    gefuellt.clear();
    for (int r : {2, 3, 4, 5, 901}) g.setMarked(r, true);
    EXPECT_EQ(g.markedRows(), (std::vector<int>{2, 3, 4, 5, 901}));
    EXPECT_TRUE(g.text(1, 901).isEmpty());
    EXPECT_EQ(g.markedRowsFilled(), (std::vector<int>{2, 3, 4, 5, 901}));
    EXPECT_EQ(gefuellt, (std::vector<int>{901}));
    EXPECT_EQ(g.text(1, 901), QStringLiteral("A901"));
    g.fillRow(0);
    g.fillRow(1001);  // outside the grid: the filler is not asked
    EXPECT_EQ(gefuellt.size(), 1u);
    GridModel ohne;  // a grid without a filler hands the marked rows back as they are
    ohne.setMaxRows(3);
    ohne.setMarked(3, true);
    EXPECT_EQ(ohne.markedRowsFilled(), (std::vector<int>{3}));
}

}  // namespace GridFrozenColsTest
