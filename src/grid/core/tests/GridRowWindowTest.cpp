// The window of a grid's rows a view holds, and the marks a user's selection sets.
#include <gtest/gtest.h>

#include "grid/core/GridMarkSelection.h"
#include "grid/core/GridRowWindow.h"
#include "testsupport/Fixture.h"

namespace zk::grid {
namespace {

// Checks a 1000-row grid seen through two helpers: a row window that presents a slice of the grid
// as an item model, and a selection object that turns selection flags into row marks. Column 1
// holds the row number as text, so a cell read through the window tells which grid row it came
// from. The window follows changes in the grid after place(). The selection object remembers its
// last request, so the order of the select() calls decides the result.
class GridRowWindowCoreTest : public test::Fixture {
protected:
    void SetUp() override {
        test::Fixture::SetUp();
        g.setMaxCols(2);
        g.setMaxRows(1000);
        for (int r = 1; r <= 1000; ++r) g.setText(1, r, QString::number(r));
    }
    GridModel g;
};

TEST_F(GridRowWindowCoreTest, TheWindowShowsTheGridsRowsFromItsFirstOn) {
    GridRowWindow w(g);
    // The first argument counts the grid rows above the window: with 499, view row 0 is grid row
    // 500 and view row 19 is 519.
    w.place(499, 20);
    EXPECT_EQ(w.rowCount(), 20);
    EXPECT_EQ(w.columnCount(), 2);
    EXPECT_EQ(w.data(w.index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("500"));
    EXPECT_EQ(w.headerData(19, Qt::Vertical, Qt::DisplayRole).toString(), QStringLiteral("519"));
    // gridRow() and viewRow() pair a grid row counted from 1 with a view row counted from 0: 499 +
    // 3 + 1 = 503.
    EXPECT_EQ(w.gridRow(3), 503);
    EXPECT_EQ(w.viewRow(503), 3);
    EXPECT_EQ(w.viewRow(499), -1);
    EXPECT_EQ(w.viewRow(520), -1);
    EXPECT_EQ(w.toGrid(w.index(3, 1)), g.index(502, 1));
    EXPECT_EQ(w.fromGrid(g.index(502, 1)), w.index(3, 1));
    EXPECT_FALSE(w.fromGrid(g.index(700, 0)).isValid());
    // Held to the grid's rows.
    w.place(995, 20);
    EXPECT_EQ(w.first(), 995);
    EXPECT_EQ(w.rowCount(), 5);
}

TEST_F(GridRowWindowCoreTest, ChangesReachTheWindowInItsRows) {
    GridRowWindow w(g);
    w.place(99, 10);
    std::vector<QModelIndex> changed;
    QObject::connect(&w, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& a) { changed.push_back(a); });
    g.setText(1, 50, QStringLiteral("x"));  // above the window
    EXPECT_TRUE(changed.empty());
    // Row 105 lies 105 - 99 - 1 = 5 rows into the window, and grid column 2 is model column 1.
    g.setText(2, 105, QStringLiteral("y"));
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0], w.index(5, 1));
    // Rows going under the window cut it to the rows left.
    g.setMaxRows(104);
    EXPECT_EQ(w.first(), 99);
    EXPECT_EQ(w.rowCount(), 5);
    g.setMaxRows(50);
    // With 50 rows left the old start at 99 no longer fits; only the window's end is pinned down
    // here.
    EXPECT_EQ(w.first() + w.rowCount(), 50);
    g.setMaxRows(0);
    EXPECT_EQ(w.rowCount(), 0);
}

struct MarkCase {
    const char* what;
    std::vector<std::pair<std::vector<MarkedSpan>, int>> requests;  // spans, flags
    std::vector<int> marked;
};

TEST_F(GridRowWindowCoreTest, ARequestMarksLikeAnItemViewsSelection) {
    using F = QItemSelectionModel;
    // SelectCurrent replaces the span of the last request and leaves older marks, so in "ctrl
    // keeps" row 5 survives while 8 grows to 8-10.
    const int click = F::ClearAndSelect | F::Rows, shift = F::SelectCurrent | F::Rows;
    const int ctrl = F::Toggle | F::Rows, drag = F::Clear | F::SelectCurrent | F::Rows;
    const MarkCase cases[] = {
        {"click", {{{{5, 5}}, click}}, {5}},
        {"shift grows", {{{{5, 5}}, click}, {{{5, 9}}, shift}}, {5, 6, 7, 8, 9}},
        {"shift shrinks", {{{{5, 5}}, click}, {{{5, 9}}, shift}, {{{3, 5}}, shift}}, {3, 4, 5}},
        {"ctrl keeps", {{{{5, 5}}, click}, {{{8, 8}}, ctrl}, {{{8, 10}}, shift}}, {5, 8, 9, 10}},
        {"ctrl untoggles", {{{{5, 7}}, click}, {{{6, 6}}, ctrl}}, {5, 7}},
        {"shift over a ctrl-mark gives it back",
         {{{{2, 2}}, ctrl}, {{{4, 4}}, ctrl}, {{{4, 6}}, shift}, {{{4, 4}}, shift}},
         {2, 4}},
        {"drag", {{{{5, 5}}, click}, {{{9, 9}}, ctrl}, {{{1, 3}}, drag}, {{{1, 2}}, drag}}, {1, 2}},
        {"deselect", {{{{1, 9}}, click}, {{{3, 4}}, F::Deselect | F::Rows}}, {1, 2, 5, 6, 7, 8, 9}},
        {"clear", {{{{1, 9}}, click}, {{}, F::Clear}}, {}},
        {"out of the grid", {{{{998, 1200}}, click}}, {998, 999, 1000}},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.what);
        g.unmarkAll();
        GridMarkSelection s;
        size_t announced = 0;
        const auto counting = QObject::connect(&g, &GridModel::markedChanged, [&announced] { ++announced; });
        for (const auto& [spans, flags] : c.requests) s.select(g, spans, F::SelectionFlags(flags));
        // The lambda refers to this pass's counter, which is gone when the next pass calls
        // unmarkAll().
        QObject::disconnect(counting);
        EXPECT_EQ(g.markedRows(), c.marked);
        EXPECT_LE(announced, c.requests.size());  // once a request at most
    }
}

// Marks set from elsewhere are taken as they stand: a shift-extension after
// forget() starts anew and does not bring back the marks before.
TEST_F(GridRowWindowCoreTest, AForgottenRequestIsNotUndone) {
    using F = QItemSelectionModel;
    GridMarkSelection s;
    s.select(g, {{5, 9}}, F::ClearAndSelect | F::Rows);
    g.setMarked(20, true);
    s.forget();
    // Without forget() this would shrink 5-9 to 5-6; now 7 to 9 stay marked.
    s.select(g, {{5, 6}}, F::SelectCurrent | F::Rows);
    EXPECT_EQ(g.markedRows(), (std::vector<int>{5, 6, 7, 8, 9, 20}));
}

}  // namespace
}  // namespace zk::grid
