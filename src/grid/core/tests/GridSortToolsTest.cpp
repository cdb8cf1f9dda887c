// The logic of the sort and column tool windows.
#include <gtest/gtest.h>

#include "base/core/TextCatalogue.h"
#include "grid/core/SSToolsLogik.h"
#include "grid/core/SortSSLogik.h"
#include "testsupport/Fixture.h"

namespace zk::grid {
namespace {

// Runs the logic behind two tool windows on a small grid whose titles are edge cases: one empty,
// one with a leading blank and one used twice. Both classes work directly on the grid they are
// given, so the tests read sort order, hidden columns and widths back from it. The second
// constructor argument selects the use: the tests pass 1 for sort keys, 2 for the column list and
// 3 for marked rows.
class GridSortToolsTest : public test::Fixture {
protected:
    GridSortToolsTest() {
        grid.setMaxCols(5);
        grid.setMaxRows(4);
        const QStringList titles{"Nummer", "Name", "", " intern", "Name"};
        for (int c = 1; c <= 5; ++c) grid.setText(c, 0, titles[c - 1]);
        const QStringList names{"Müller", "Mueller", "MUELLER", "müller"};
        for (int r = 1; r <= 4; ++r) {
            grid.setText(1, r, QString::number(5 - r));
            grid.setText(2, r, names[r - 1]);
            grid.setText(3, r, QString::number(r));
        }
        grid.setCurrentCell(3, 2);
    }
    QStringList col(int c) {
        QStringList out;
        for (int r = 1; r <= grid.maxRows(); ++r) out << grid.text(c, r);
        return out;
    }
    GridModel grid;
};

TEST_F(GridSortToolsTest, KeyListsOfferShownTitledColumnsOnce) {
    grid.setColHidden(1, true);
    SortSSLogik logik(grid, 1, 0);
    // Column 1 is hidden, 3 has no title, 4 starts with a blank and 5 repeats "Name", which leaves
    // one title after the fixed first entry.
    EXPECT_EQ(logik.schluessel(), (QStringList{Txt(12875), QStringLiteral("Name")}));
    EXPECT_EQ(logik.spalteVonTitel(QStringLiteral("Name")), 2);
    EXPECT_EQ(logik.spalteVonTitel(QStringLiteral("fehlt")), 0);
}

TEST_F(GridSortToolsTest, SortByTheChosenKeysSetsTheIndicatorAndRestoresTheCurrentCell) {
    {
        SortSSLogik logik(grid, 1, 0);
        logik.sortieren({1, 0, 0}, {1, 0, 0});  // Nummer descending
        EXPECT_EQ(col(1), (QStringList{"4", "3", "2", "1"}));
        logik.sortieren({2, 0, 0}, {0, 0, 0});  // Name ascending
        // Upper and lower case and umlauts are told apart: U comes before u, u before ü, and M
        // before m.
        EXPECT_EQ(col(2), (QStringList{"MUELLER", "Mueller", "Müller", "müller"}));
        EXPECT_EQ(grid.sortIndicator(2), 1);
        EXPECT_EQ(grid.sortIndicator(1), 0);
        // Moves away from cell (3, 2), which was current when logik was built, so that
        // schliessen() has something to restore.
        grid.setCurrentCell(1, 1);
        logik.schliessen();
    }
    EXPECT_EQ(grid.col(), 3);
    EXPECT_EQ(grid.row(), 2);
    // The record numbers moved with their rows.
    EXPECT_EQ(col(3), (QStringList{"3", "2", "1", "4"}));
}

TEST_F(GridSortToolsTest, ColumnListHidesAndShowsColumns) {
    grid.setColHidden(2, true);
    grid.setText(4, 0, QStringLiteral("   "));  // blanks only: left out
    SortSSLogik logik(grid, 2, 0);
    ASSERT_EQ(logik.spaltenListe().size(), 4u);  // Nummer, Name, "", Name
    EXPECT_FALSE(logik.spaltenListe()[1].ausgewaehlt);
    EXPECT_TRUE(logik.spaltenListe()[2].text.isEmpty());
    // The flags go by list position, not by column: the blank title of column 4 is left out, so
    // the fourth flag belongs to column 5.
    logik.auswahlAnzeigen({false, true, true, true});
    EXPECT_TRUE(grid.colHidden(1));
    EXPECT_DOUBLE_EQ(grid.colWidth(1), 0);
    EXPECT_FALSE(grid.colHidden(2));
    EXPECT_DOUBLE_EQ(grid.colWidth(2), 7);  // widest text "Mueller"/"MUELLER"
    logik.alleAnzeigen();
    EXPECT_FALSE(grid.colHidden(1));
    EXPECT_DOUBLE_EQ(grid.colWidth(1), 6);  // "Nummer"
}

TEST_F(GridSortToolsTest, MarkedRowsAreShownOrHidden) {
    SortSSLogik logik(grid, 3, 0);
    // Mode 0 leaves only marked rows visible, mode 1 hides the marked ones.
    logik.markierteZeilen(0);  // no marked row: all hidden
    for (int r = 1; r <= 4; ++r) EXPECT_TRUE(grid.rowHidden(r));
    logik.markierteZeilen(2);
    grid.setMarked(2, true);
    logik.markierteZeilen(1);
    EXPECT_TRUE(grid.rowHidden(2));
    EXPECT_FALSE(grid.rowHidden(1));
}

TEST_F(GridSortToolsTest, PriceListToolsReadTheHeaderMarkers) {
    // The first marker field, s, offers a column as sort key; the second, a, puts it in the column
    // list. Column 4 has an a but no title and is left out of the list.
    grid.setText(1, 0, QStringLiteral("|s|a|Artikel"));
    grid.setText(2, 0, QStringLiteral("| |a|Text"));
    grid.setText(3, 0, QStringLiteral("|s| |Preis"));
    grid.setText(4, 0, QStringLiteral("| |a|"));
    grid.setText(5, 0, QString());
    SSToolsLogik sortLogik(grid, 1, 0);
    EXPECT_EQ(sortLogik.schluessel(), (QStringList{Txt(12875), "Artikel", "Preis"}));
    grid.setColHidden(2, true);
    SSToolsLogik logik(grid, 2, 0);
    ASSERT_EQ(logik.liste().size(), 2u);
    EXPECT_EQ(logik.liste()[1].haken, QStringLiteral("0"));
    // liste() hands out the entries themselves: the tick is changed in place and takes effect with
    // auswahlAnzeigen().
    logik.liste()[0].haken = QStringLiteral("0");
    logik.auswahlAnzeigen();
    EXPECT_TRUE(grid.colHidden(1));
    logik.alleAnzeigen();
    EXPECT_FALSE(grid.colHidden(1));
    EXPECT_FALSE(grid.colHidden(2));
}

}  // namespace
}  // namespace zk::grid
