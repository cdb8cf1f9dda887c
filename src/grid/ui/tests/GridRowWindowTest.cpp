// The grid widget's window of rows: the view holds the rows in view of a long
// grid, and what the user does and sees is mapped to the grid's rows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "grid/ui/GridWidget.h"
#include "testsupport/Fixture.h"

namespace zk::grid {
namespace {

constexpr int kRows = 100000;

class GridRowWindowTest : public test::Fixture {
protected:
    void SetUp() override {
        test::Fixture::SetUp();
        g.setMaxCols(3);
        g.setMaxRows(kRows);
        for (const int r : {1, 2, 10, 11, 20, 4999, 5000, 5004, 5005, 50000, 50001, kRows - 1, kRows})
            g.setText(1, r, QString::number(r));
        w.resize(400, 300);
        w.show();
        w.setFocus();
    }
    // The text the view shows at the middle of grid cell (col, row).
    QString shown(int col, int row) {
        const QModelIndex at = w.indexAt(w.cellRect(col, row).center());
        return w.model()->data(at).toString();
    }
    void click(int row, Qt::KeyboardModifiers mods = {}) {
        QTest::mouseClick(w.viewport(), Qt::LeftButton, mods, w.cellRect(1, row).center());
    }
    QScrollBar& bar() { return *w.verticalScrollBar(); }

    GridWidget w;
    GridModel& g = w.grid();
};

TEST_F(GridRowWindowTest, TheViewHoldsTheRowsInViewAndItsBarRunsOverAll) {
    EXPECT_LT(w.verticalHeader()->count(), 40);
    EXPECT_EQ(w.verticalHeader()->count(), w.rowWindow().count());
    EXPECT_EQ(bar().maximum() + bar().pageStep(), kRows);
    // The bar moved: the rows in view are the grid's rows from its value on.
    bar().setValue(4999);
    EXPECT_EQ(g.topRow(), 5000);
    EXPECT_EQ(w.gridRowAt(0), 5000);
    EXPECT_EQ(shown(1, 5000), QStringLiteral("5000"));
    EXPECT_EQ(shown(1, 5004), QStringLiteral("5004"));
    EXPECT_EQ(w.verticalHeader()->count(), w.rowWindow().count());
    // The row headers are the grid's row numbers.
    EXPECT_EQ(w.model()->headerData(0, Qt::Vertical).toString(), QStringLiteral("5000"));
    // The wheel turns the bar as over any view, and the window follows.
    const QPointF at = w.viewport()->rect().center();
    QWheelEvent down(at, w.viewport()->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(w.viewport(), &down);
    const int step = bar().value() - 4999;
    EXPECT_GT(step, 0);
    EXPECT_EQ(g.topRow(), 5000 + step);
    EXPECT_EQ(w.gridRowAt(0), 5000 + step);
    EXPECT_EQ(w.model()->headerData(0, Qt::Vertical).toString(), QString::number(5000 + step));
}

// A new font of the grid (a window's zoom) reaches its captions and row
// headers, also while the view lays out its bars for the rows it holds.
TEST_F(GridRowWindowTest, TheCaptionsTakeTheGridsFont) {
    QWidget fenster;
    auto* gitter = new GridWidget(&fenster);
    gitter->grid().setMaxCols(2);
    gitter->grid().setMaxRows(100);
    QFont gross = gitter->font();
    gross.setPointSizeF(gross.pointSizeF() * 2);
    gitter->setFont(gross);
    EXPECT_EQ(gitter->horizontalHeader()->font(), gross);
    EXPECT_EQ(gitter->verticalHeader()->font(), gross);
}

TEST_F(GridRowWindowTest, KeysMoveTheCurrentCellOverTheGridsRows) {
    g.setActiveCell(2, 50000);
    EXPECT_EQ(w.rowWindow().toGrid(w.currentIndex()), g.index(49999, 1));
    EXPECT_EQ(shown(1, 50000), QStringLiteral("50000"));
    QTest::keyClick(&w, Qt::Key_Down);
    EXPECT_EQ(g.activeRow(), 50001);
    EXPECT_EQ(w.currentRow(), 50001);
    const int page = bar().pageStep();
    QTest::keyClick(&w, Qt::Key_PageDown);
    EXPECT_GE(g.activeRow(), 50001 + page - 1);
    EXPECT_TRUE(g.isCellFullyVisible(2, g.activeRow()));
    // Scrolled away with the bar, the cursor is found again by the keys.
    const int before = g.activeRow();
    bar().setValue(10);
    QTest::keyClick(&w, Qt::Key_Up);
    EXPECT_EQ(g.activeRow(), before - 1);
    EXPECT_EQ(w.rowWindow().toGrid(w.currentIndex()), g.index(before - 2, 1));
    // To the last row and back to the first.
    QTest::keyClick(&w, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(g.activeRow(), kRows);
    EXPECT_EQ(bar().value(), bar().maximum());
    EXPECT_LE(w.cellRect(1, kRows).bottom(), w.viewport()->height());
    EXPECT_GE(w.cellRect(1, kRows).top(), 0);
    EXPECT_EQ(shown(1, kRows), QString::number(kRows));
    EXPECT_EQ(shown(1, kRows - 1), QString::number(kRows - 1));
    QTest::keyClick(&w, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(g.activeRow(), 1);
    EXPECT_EQ(bar().value(), 0);
    EXPECT_EQ(shown(1, 1), QStringLiteral("1"));
}

TEST_F(GridRowWindowTest, AClickTakesTheGridRowUnderTheMouse) {
    bar().setValue(4999);
    click(5004);
    EXPECT_EQ(g.activeRow(), 5004);
    EXPECT_EQ(w.currentRow(), 5004);
    bar().setValue(bar().maximum());
    click(kRows);
    EXPECT_EQ(g.activeRow(), kRows);
}

TEST_F(GridRowWindowTest, ASelectionReachesOverTheWindowsEdge) {
    g.setOperationMode(OperationMode::Extended);
    click(10);
    EXPECT_EQ(g.markedRows(), std::vector<int>{10});
    // Shift-click far below the window: every row between is marked.
    bar().setValue(4999);
    click(5005, Qt::ShiftModifier);
    EXPECT_EQ(g.markedCount(), 5005 - 10 + 1);
    EXPECT_TRUE(g.marked(10) && g.marked(2000) && g.marked(5005));
    EXPECT_FALSE(g.marked(9) || g.marked(5006));
    EXPECT_TRUE(w.rowShownSelected(5000));
    // Shift-click back above: the extension shrinks to the new end.
    bar().setValue(0);
    click(12, Qt::ShiftModifier);
    EXPECT_EQ(g.markedCount(), 3);
    EXPECT_TRUE(g.marked(10) && g.marked(12));
    EXPECT_FALSE(g.marked(13) || g.marked(5005));
    EXPECT_FALSE(w.rowShownSelected(13));
    // A ctrl-click keeps the rest; shift-keys extend from there past the window.
    bar().setValue(4999);
    click(5000, Qt::ControlModifier);
    EXPECT_EQ(g.markedCount(), 4);
    const int page = bar().pageStep();
    for (int i = 0; i < 3; ++i) QTest::keyClick(&w, Qt::Key_PageDown, Qt::ShiftModifier);
    const int end = g.activeRow();
    EXPECT_GE(end, 5000 + 3 * (page - 1));
    EXPECT_EQ(g.markedCount(), 3 + end - 5000 + 1);
    EXPECT_TRUE(g.marked(5000) && g.marked(end) && g.marked(12));
    EXPECT_FALSE(g.marked(end + 1));
    EXPECT_TRUE(w.rowShownSelected(end));
}

TEST_F(GridRowWindowTest, SelectAllMarksEveryRowOfTheGrid) {
    g.setOperationMode(OperationMode::Extended);
    bar().setValue(4999);
    QTest::keyClick(&w, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(g.markedCount(), kRows);
    // Marks set by the window show as the rows come into view.
    g.unmarkAll();
    g.setMarked(50000, true);
    EXPECT_FALSE(w.rowShownSelected(5000));
    bar().setValue(49990);
    EXPECT_TRUE(w.rowShownSelected(50000));
    EXPECT_FALSE(w.rowShownSelected(50001));
}

TEST_F(GridRowWindowTest, HiddenRowsAreLeftOutOfTheBarAndTheKeys) {
    g.setRedraw(false);
    for (int r = 3; r <= 4998; ++r) g.setRowHidden(r, true);
    g.setRedraw(true);
    EXPECT_EQ(bar().maximum() + bar().pageStep(), kRows - 4996);
    g.setActiveCell(1, 2);
    QTest::keyClick(&w, Qt::Key_Down);
    EXPECT_EQ(g.activeRow(), 4999);
    EXPECT_TRUE(w.rowShownHidden(3));
    EXPECT_EQ(w.gridRowAt(w.cellRect(1, 2).top() + w.shownRowHeight(2)), 4999);
    EXPECT_EQ(shown(1, 4999), QStringLiteral("4999"));
    // The bar counts shown rows: one step down shows row 4999 at the top.
    bar().setValue(2);
    EXPECT_EQ(w.gridRowAt(0), 4999);
    QTest::keyClick(&w, Qt::Key_Up);
    QTest::keyClick(&w, Qt::Key_Up);
    EXPECT_EQ(g.activeRow(), 1);
    EXPECT_EQ(shown(1, 2), QStringLiteral("2"));
    // A row of its own height is drawn at it where it comes into view.
    g.setRowHeightTwips(kRows, 600.0);
    QTest::keyClick(&w, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(g.activeRow(), kRows);
    EXPECT_EQ(w.shownRowHeight(kRows), GridWidget::rowPixels(600.0));
}

TEST_F(GridRowWindowTest, RowsComingAndGoingWhileScrolled) {
    bar().setValue(4999);
    click(5005);
    ASSERT_EQ(g.activeRow(), 5005);
    // Rows above go: the current cell stays on its row, now ten rows higher.
    g.deleteRows(1, 10);
    EXPECT_EQ(w.currentRow(), 4995);
    EXPECT_EQ(w.gridRowAt(0), 5000);  // the view stays on its row number, as the view's own bar does
    g.setTopRow(4990);
    EXPECT_EQ(w.rowWindow().toGrid(w.currentIndex()), g.index(4994, 0));
    EXPECT_EQ(g.text(1, 4995), QStringLiteral("5005"));
    EXPECT_EQ(shown(1, 4995), QStringLiteral("5005"));
    g.insertRows(1, 10);
    EXPECT_EQ(w.currentRow(), 5005);
    EXPECT_EQ(shown(1, 5005), QStringLiteral("5005"));
    // The list shrinks under the window: it holds the rows left.
    g.setMaxRows(30);
    EXPECT_EQ(bar().maximum() + bar().pageStep(), 30);
    EXPECT_LE(w.rowWindow().first() + w.rowWindow().count(), 30);
    EXPECT_EQ(w.gridRowAt(w.cellRect(1, 30).center().y()), 30);
    EXPECT_EQ(shown(1, 20), QStringLiteral("20"));
    // And grows again from the top.
    g.setMaxRows(0);
    g.setMaxRows(kRows);
    EXPECT_EQ(bar().maximum() + bar().pageStep(), kRows);
    EXPECT_EQ(w.currentRow(), 0);
}

}  // namespace
}  // namespace zk::grid
