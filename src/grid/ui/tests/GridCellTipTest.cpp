// The tips of a grid's cells: shown once the mouse rests on a cell, gone when
// it moves to another cell or leaves the grid.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "grid/ui/GridWidget.h"
#include "testsupport/Fixture.h"

namespace zk::grid {
namespace {

class GridCellTipTest : public test::Fixture {
protected:
    GridCellTipTest() {
        GridModel& g = w.grid();
        g.setMaxCols(2);
        g.setMaxRows(3);
        for (int r = 1; r <= 3; ++r) {
            g.setText(1, r, QStringLiteral("A%1").arg(r));
            g.setText(2, r, QStringLiteral("B%1").arg(r));
        }
        g.setCellTips(true);
        w.resize(400, 300);
        w.show();
        QCoreApplication::processEvents();
    }
    void moveTo(int col, int row) {
        const QPoint p = w.visualRect(w.grid().index(row - 1, col - 1)).center();
        QMouseEvent e(QEvent::MouseMove, p, w.viewport()->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w.viewport(), &e);
    }
    // The mouse rests on the cell it is on: the timer started for it runs out.
    void rest() {
        ASSERT_TRUE(w.cellTipTimer().isActive()) << "no rest was timed";
        EXPECT_EQ(w.cellTipTimer().interval(), kCellTipDelayMs);
        w.cellTipTimerTick();
    }
    GridWidget w;
};

TEST_F(GridCellTipTest, TipFollowsTheRestingMouse) {
    moveTo(1, 2);
    EXPECT_EQ(w.shownCellTip(), QString()) << "the tip waits for the mouse to rest";
    rest();
    EXPECT_EQ(w.shownCellTip(), QStringLiteral("A2"));
    moveTo(2, 3);
    EXPECT_EQ(w.shownCellTip(), QString()) << "another cell takes the old tip away";
    rest();
    EXPECT_EQ(w.shownCellTip(), QStringLiteral("B3"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w.viewport(), &leave);
    EXPECT_EQ(w.shownCellTip(), QString());
}

// A cell without a tip (an empty one, or all with tips off) shows none.
TEST_F(GridCellTipTest, NoTipWithoutText) {
    w.grid().setText(1, 1, QString());
    moveTo(1, 1);
    moveTo(1, 1);
    rest();
    EXPECT_EQ(w.shownCellTip(), QString());
    w.grid().setCellTips(false);
    moveTo(2, 2);
    rest();
    EXPECT_EQ(w.shownCellTip(), QString());
}

}  // namespace
}  // namespace zk::grid
