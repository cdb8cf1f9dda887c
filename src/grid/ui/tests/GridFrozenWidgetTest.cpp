// The grid widget with frozen leading columns, captions spanning columns,
// a column resized by the user and an extended row selection.
#include <gtest/gtest.h>

#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/GridHeaderView.h"
#include "grid/ui/GridWidget.h"
#include "testsupport/Fixture.h"

namespace zk::grid {
namespace {

class GridFrozenWidgetTest : public test::Fixture {
protected:
    // 24 columns of 8 characters, 3 frozen, 3 caption rows (the last hidden),
    // "Listenpreis" over columns 4 to 6 and "EK" over both rows of 14.
    void SetUp() override {
        test::Fixture::SetUp();
        GridModel& g = w.grid();
        g.setMaxCols(24);
        g.setMaxRows(200);
        g.setColWidth(-1, 8);
        g.setColHeaderRows(3);
        g.setHeaderRowHidden(2, true);
        g.setText(4, kHeaderRow, QStringLiteral("Listenpreis"));
        g.setHeaderSpan(0, 4, 3);
        g.setText(14, kHeaderRow, QStringLiteral("EK"));
        g.setHeaderSpan(0, 14, 1, 2);
        for (int c = 1; c <= 24; ++c) g.setText(c, kHeaderRow + 1, QStringLiteral("S%1").arg(c));
        g.setFrozenCols(3);
        w.resize(600, 300);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    }
    GridHeaderView& kopf() { return static_cast<GridHeaderView&>(*w.horizontalHeader()); }

    GridWidget w;
};

TEST_F(GridFrozenWidgetTest, FrozenColumnsStayWhileTheGridScrollsSideways) {
    GridModel& g = w.grid();
    const QRect vorher = w.cellRect(2, 1);
    QScrollBar* bar = w.horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum());
    EXPECT_EQ(w.cellRect(1, 1).left(), 0);
    EXPECT_EQ(w.cellRect(2, 1), vorher);
    EXPECT_GT(g.leftCol(), 4);
    EXPECT_TRUE(w.scrolledAway(4) && w.isColumnHidden(3));
    EXPECT_FALSE(w.isColumnHidden(23));  // the last column came into view
    EXPECT_LE(w.columnViewportPosition(23) + w.columnWidth(23), w.viewport()->width());
    EXPECT_EQ(w.columnViewportPosition(g.leftCol() - 1), w.columnViewportPosition(2) + w.columnWidth(2));
    // Back by the model's left column, and by the key Left from the left column.
    g.setLeftCol(6);
    EXPECT_EQ(bar->value(), 2);
    EXPECT_FALSE(w.isColumnHidden(5));
    w.setFocus();
    w.setCurrentIndex(g.index(0, 5));
    QTest::keyClick(&w, Qt::Key_Left);
    EXPECT_EQ(g.activeCol(), 5);
    EXPECT_EQ(g.leftCol(), 5);
    EXPECT_FALSE(w.isColumnHidden(4));
    bar->setValue(0);
    EXPECT_EQ(g.leftCol(), 4);
    EXPECT_FALSE(w.scrolledAway(4));
}

TEST_F(GridFrozenWidgetTest, TheCellEditorFollowsItsFrozenCellWhenTheGridScrolls) {
    EditColumnTable t;
    t.spalten.resize(25);
    GridEditController edit(w, QStringLiteral("Test"), t);
    edit.zeigen();
    edit.gehe(2, 3);
    ASSERT_TRUE(edit.editor().isVisible());
    const QRect ueber = edit.editor().geometry();
    w.horizontalScrollBar()->setValue(w.horizontalScrollBar()->maximum());
    EXPECT_EQ(edit.editor().geometry(), ueber);
    EXPECT_TRUE(edit.editor().isVisible());
    // A move to a column right of the view scrolls it in beside the frozen
    // columns, and the editor lies over it.
    edit.gehe(20, 3);
    EXPECT_GT(w.grid().leftCol(), 4);
    EXPECT_EQ(edit.editor().geometry(), w.cellRect(20, 3).adjusted(0, 0, 1, 1));
    EXPECT_LE(edit.editor().geometry().right(), w.viewport()->width());
    EXPECT_EQ(w.cellRect(2, 3).left(), ueber.left());
    // Its column scrolled out of view takes the editor away, and showing it
    // again scrolls the column back in.
    w.horizontalScrollBar()->setValue(0);
    EXPECT_FALSE(edit.editor().isVisible());
    edit.zeigen();
    EXPECT_TRUE(edit.editor().isVisible());
    EXPECT_EQ(edit.editor().geometry(), w.cellRect(20, 3).adjusted(0, 0, 1, 1));
}

TEST_F(GridFrozenWidgetTest, ACaptionSpanIsDrawnOverItsColumnsInView) {
    const int zeile = kopf().height() / 2;  // two caption rows shown
    const QRect gruppe = kopf().spanRect(0, 5);
    const auto rechts = [&](int col) {
        return w.columnViewportPosition(col - 1) + w.columnWidth(col - 1) - 1;
    };
    EXPECT_EQ(gruppe.left(), w.cellRect(4, 1).left());
    EXPECT_EQ(gruppe.right(), rechts(6));
    EXPECT_EQ(gruppe.height(), zeile);
    EXPECT_EQ(kopf().spanRect(1, 5).width(), w.columnWidth(4));
    EXPECT_EQ(kopf().spanRect(1, 5).top(), zeile);
    EXPECT_TRUE(kopf().spanRect(2, 5).isEmpty());  // the hidden row
    EXPECT_EQ(kopf().headerRowAt(zeile + 1), 1);
    // Column 4 scrolled out: the span covers 5 and 6.
    w.grid().setLeftCol(5);
    EXPECT_EQ(kopf().spanRect(0, 6).left(), w.cellRect(5, 1).left());
    EXPECT_EQ(kopf().spanRect(0, 6).right(), rechts(6));
    w.grid().setLeftCol(10);
    EXPECT_EQ(kopf().spanRect(1, 14), kopf().spanRect(0, 14));
    EXPECT_EQ(kopf().spanRect(0, 14).height(), kopf().height());
    EXPECT_TRUE(kopf().spanRect(0, 5).isEmpty());
    w.grab();  // drawing the spans does not fail
}

// A caption tooltip belongs to the column captions' row: over the group
// caption above it, and below the captions, the mouse shows none.
TEST_F(GridFrozenWidgetTest, ACaptionTooltipShowsOverItsCaptionRowOnly) {
    GridModel& g = w.grid();
    g.setHeaderToolTip(5, QStringLiteral("Sonstiges"));
    g.setHeaderToolTip(14, QStringLiteral("Einkauf"));
    const int zeile = kopf().height() / 2;
    const auto ueber = [&](int col, int y) {
        return kopf().toolTipAt(QPoint(kopf().sectionViewportPosition(col - 1) + 2, y));
    };
    EXPECT_EQ(ueber(5, 2), QStringLiteral("Sonstiges"));  // every caption row by default
    g.setHeaderToolTipRow(1);
    EXPECT_EQ(ueber(5, zeile + 2), QStringLiteral("Sonstiges"));
    EXPECT_TRUE(ueber(5, 2).isEmpty());          // over "Listenpreis"
    EXPECT_TRUE(ueber(4, zeile + 2).isEmpty());  // a column without one
    g.setLeftCol(10);
    EXPECT_EQ(ueber(14, 2), QStringLiteral("Einkauf"));  // its caption spans both rows
    EXPECT_EQ(ueber(14, zeile + 2), QStringLiteral("Einkauf"));
}

TEST_F(GridFrozenWidgetTest, AColumnResizedByTheUserIsReported) {
    std::vector<std::pair<int, double>> gemeldet;
    QObject::connect(&w.grid(), &GridModel::colWidthChanged,
                     [&](int col, double width) { gemeldet.emplace_back(col, width); });
    w.horizontalHeader()->resizeSection(4, GridWidget::columnPixels(12));
    ASSERT_EQ(gemeldet.size(), 1u);
    EXPECT_EQ(gemeldet[0].first, 5);
    EXPECT_NEAR(gemeldet[0].second, 12, 0.1);
    // Columns the view hides while scrolled out are no width change.
    w.horizontalScrollBar()->setValue(4);
    w.horizontalScrollBar()->setValue(0);
    EXPECT_EQ(gemeldet.size(), 1u);
    EXPECT_NEAR(w.grid().colWidth(4), 8, 0.01);
}

// Shift extends the selection over rows the grid has not filled yet; every
// one of them is read from its source before the marked rows are handed on.
TEST_F(GridFrozenWidgetTest, AnExtendedSelectionHandsOnEveryRowFilled) {
    GridModel& g = w.grid();
    std::vector<int> gefuellt;
    g.setRowFiller([&](int row) {
        if (!g.text(1, row).isEmpty()) return;
        gefuellt.push_back(row);
        g.setText(1, row, QString::number(row));
    });
    g.setOperationMode(OperationMode::Extended);
    const auto klick = [&](int row, Qt::KeyboardModifiers m) {
        g.showRowInMiddle(row);
        QTest::mouseClick(w.viewport(), Qt::LeftButton, m, w.visualRect(g.index(row - 1, 1)).center());
    };
    klick(2, {});
    klick(5, Qt::ShiftModifier);
    klick(150, Qt::ControlModifier);
    klick(180, Qt::ShiftModifier | Qt::ControlModifier);
    std::vector<int> erwartet{2, 3, 4, 5};
    for (int r = 150; r <= 180; ++r) erwartet.push_back(r);
    EXPECT_EQ(g.markedRowsFilled(), erwartet);
    EXPECT_EQ(gefuellt, erwartet);
    for (const int r : erwartet) EXPECT_EQ(g.text(1, r), QString::number(r));
}

// Scrolled sideways, the header on screen shows each caption once, as a
// fresh paint of it does (no piece of a caption left from before the scroll),
// with and without frozen columns.
TEST(GridHeaderRepaint, AfterScrollingSidewaysTheCaptionsAreDrawnOnce) {
    for (int frozen : {0, 1}) {
        SCOPED_TRACE(frozen);
        GridWidget w;
        GridModel& g = w.grid();
        g.setMaxCols(12);
        g.setMaxRows(50);
        for (int c = 1; c <= 12; ++c) {
            g.setColWidth(c, 6 + c % 5);
            g.setText(c, kHeaderRow, c % 2 ? QStringLiteral("Betrag") : QStringLiteral("Datum"));
        }
        g.setFrozenCols(frozen);
        w.resize(420, 200);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        QScrollBar* bar = w.horizontalScrollBar();
        for (int v = 1; v <= bar->maximum(); ++v) {
            bar->setValue(v);
            QCoreApplication::processEvents();
            QHeaderView* kopf = w.horizontalHeader();
            const QPoint oben = kopf->viewport()->mapTo(&w, QPoint(0, 0));
            const QImage gezeigt = w.windowHandle()
                                       ->screen()
                                       ->grabWindow(w.winId(), oben.x(), oben.y(), kopf->viewport()->width(),
                                                    kopf->viewport()->height())
                                       .toImage();
            const QImage frisch = kopf->viewport()->grab().toImage().convertToFormat(gezeigt.format());
            ASSERT_EQ(gezeigt.size(), frisch.size());
            EXPECT_TRUE(gezeigt == frisch) << "scroll step " << v;
        }
    }
}

}  // namespace
}  // namespace zk::grid
