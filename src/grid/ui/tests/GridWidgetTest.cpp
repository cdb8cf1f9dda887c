// The grid widget over its model, and the cell editor laid over it.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QHeaderView>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include "base/core/ProgramIdentity.h"
#include "base/platform/Registry.h"
#include "grid/core/GridEditing.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/ResizeReportingGrid.h"
#include "testsupport/Fixture.h"
#include "ui/widgets/FormLayout.h"

namespace zk::grid {
namespace {

class GridWidgetTest : public test::Fixture {};

// The report comes after the model took the new client size, so a window can
// set its fill column and load the rows now in view.
TEST_F(GridWidgetTest, ResizeReportingGridReportsAfterTheModelTookTheSize) {
    ResizeReportingGrid w;
    std::vector<double> seen;
    w.afterResize = [&] { seen.push_back(w.grid().clientHeightTwips()); };
    w.resize(300, 200);
    w.show();
    w.resize(300, 400);
    QCoreApplication::processEvents();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), w.grid().clientHeightTwips());
    EXPECT_GT(seen.back(), 300 * kTwipsPerPixel);
}

TEST_F(GridWidgetTest, FollowsTheModelsLayout) {
    GridWidget w;
    GridModel& g = w.grid();
    g.setMaxCols(3);
    g.setMaxRows(10000);
    g.setColWidth(2, 20);
    g.setColHidden(3, true);
    g.setRowHidden(5, true);
    g.setText(1, 1, QStringLiteral("a"));
    EXPECT_EQ(w.columnWidth(1), GridWidget::columnPixels(20));
    EXPECT_TRUE(w.isColumnHidden(2));
    EXPECT_TRUE(w.rowShownHidden(5));
    EXPECT_EQ(w.model()->data(w.model()->index(0, 0)).toString(), QStringLiteral("a"));
    w.resize(400, 300);
    w.show();
    g.setActiveCell(2, 5000);
    EXPECT_EQ(w.rowWindow().toGrid(w.currentIndex()), g.index(4999, 1));
    EXPECT_EQ(w.gridRowAt(0), g.topRow());
    EXPECT_TRUE(g.isCellFullyVisible(2, 5000));
}

// Rows into an empty grid reach the view at once (as a new model): the
// columns keep their widths, hidden columns and sort mark, and the rows
// take the cursor, marks and hidden state as rows added to a filled grid do.
TEST_F(GridWidgetTest, RowsIntoAnEmptyGridKeepTheColumnsAndTakeTheCursor) {
    GridWidget w;
    GridModel& g = w.grid();
    g.setMaxCols(3);
    g.setColWidth(2, 20);
    g.setColHidden(3, true);
    g.setSortIndicator(1, 2);
    g.setOperationMode(OperationMode::Extended);
    w.resize(400, 300);
    w.show();
    for (const bool ausDerQuelle : {false, true}) {
        SCOPED_TRACE(ausDerQuelle);
        g.setMaxRows(0);
        if (ausDerQuelle)
            g.setUndecodedRows(5000, [](int entry, QString* cells) { cells[1] = QString::number(entry); });
        else
            g.setMaxRows(5000);
        // The view holds the rows in view; its scroll bar runs over all of them.
        EXPECT_EQ(w.verticalHeader()->count(), w.rowWindow().count());
        EXPECT_LT(w.rowWindow().count(), 100);
        EXPECT_EQ(w.verticalScrollBar()->maximum() + w.verticalScrollBar()->pageStep(), 5000);
        EXPECT_EQ(w.columnWidth(1), GridWidget::columnPixels(20));
        EXPECT_TRUE(w.isColumnHidden(2));
        EXPECT_EQ(w.horizontalHeader()->sortIndicatorSection(), 0);
        g.setActiveCell(2, 4000);
        EXPECT_EQ(w.rowWindow().toGrid(w.currentIndex()), g.index(3999, 1));
        g.setMarked(4000, true);
        EXPECT_TRUE(w.rowShownSelected(4000));
        g.setRowHidden(10, true);
        g.setTopRow(5);
        EXPECT_TRUE(w.rowShownHidden(10));
        g.insertRows(1, 2);  // into the filled grid
        EXPECT_EQ(w.verticalScrollBar()->maximum() + w.verticalScrollBar()->pageStep(), 5001);
        EXPECT_TRUE(w.rowShownHidden(12));
        EXPECT_EQ(g.markedRows(), std::vector<int>{4002});
        if (ausDerQuelle) {
            g.setTopRow(4002);
            EXPECT_EQ(w.model()->data(w.rowWindow().fromGrid(g.index(4001, 0))).toString(),
                      QStringLiteral("3999"));
        }
    }
}

// Every shown row stands at the model's height, also where the grid's font is
// taller than a default row: rows of their own height, a row shown again
// and rows added later. New rows start at the model's default height.
TEST_F(GridWidgetTest, RowHeightsFollowTheModelUnderATallFont) {
    QWidget fenster;
    QFont gross = fenster.font();
    gross.setPointSize(30);
    fenster.setFont(gross);
    GridWidget w(&fenster);
    GridModel& g = w.grid();
    g.setMaxCols(2);
    g.setMaxRows(40);
    g.setRowHeightTwips(3, 600.0);
    g.setRowHeightTwips(4, 90.0);
    g.setRowHidden(7, true);
    g.setMaxRows(80);
    g.setRowHeightTwips(60, 450.0);
    g.setRowHidden(7, false);
    g.setRowHidden(9, true);
    EXPECT_EQ(w.verticalHeader()->defaultSectionSize(), GridWidget::rowPixels(kDefaultRowHeightTwips));
    for (int r = 1; r <= g.maxRows(); ++r) {
        SCOPED_TRACE(r);
        g.setTopRow(r == 9 ? 8 : r);  // the view holds the rows from its top row on
        ASSERT_EQ(w.rowShownHidden(r), r == 9);
        if (r != 9) {
            EXPECT_EQ(w.shownRowHeight(r), GridWidget::rowPixels(g.rowHeightTwips(r)));
        }
    }
    g.setTopRow(3);
    EXPECT_EQ(w.shownRowHeight(3), GridWidget::rowPixels(600.0));
    EXPECT_EQ(w.shownRowHeight(4), GridWidget::rowPixels(90.0));
}

TEST_F(GridWidgetTest, UserMovesReachTheModel) {
    GridWidget w;
    GridModel& g = w.grid();
    g.setMaxCols(3);
    g.setMaxRows(5);
    w.resize(400, 300);
    w.show();
    std::vector<std::array<int, 4>> moves;
    QObject::connect(&w, &GridWidget::leaveCell, [&](int c, int r, int nc, int nr) {
        moves.push_back({c, r, nc, nr});
    });
    w.setFocus();
    w.setCurrentIndex(g.index(0, 0));
    QTest::keyClick(&w, Qt::Key_Down);
    EXPECT_EQ(g.activeRow(), 2);
    EXPECT_EQ(g.row(), 2);
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.back(), (std::array<int, 4>{1, 1, 1, 2}));
}

TEST_F(GridWidgetTest, MarkedRowsFollowTheSelection) {
    GridWidget w;
    GridModel& g = w.grid();
    g.setMaxCols(2);
    g.setMaxRows(5);
    g.setOperationMode(OperationMode::Extended);
    w.resize(400, 300);
    w.show();
    QTest::mouseClick(w.viewport(), Qt::LeftButton, {}, w.visualRect(g.index(1, 0)).center());
    QTest::mouseClick(w.viewport(), Qt::LeftButton, Qt::ControlModifier,
                      w.visualRect(g.index(3, 0)).center());
    EXPECT_TRUE(g.marked(2));
    EXPECT_TRUE(g.marked(4));
    EXPECT_FALSE(g.marked(1));
    EXPECT_EQ(g.markedCount(), 2);
    g.setMarked(1, true);
    EXPECT_TRUE(w.rowShownSelected(1));
    // Sorting moves the marks with their rows, and the selection follows.
    for (int r = 1; r <= 5; ++r) g.setText(1, r, QString::number(6 - r));
    g.sortRows({{1, 1}});
    EXPECT_TRUE(g.marked(5) && g.marked(4) && g.marked(2));
    EXPECT_FALSE(g.marked(1));
    EXPECT_TRUE(w.rowShownSelected(5));
    EXPECT_FALSE(w.rowShownSelected(1));
}

// One selection of many rows, a shift-click or a drag, tells the grid's
// listeners once; so does unmarking them all or keeping one marked.
TEST_F(GridWidgetTest, OneSelectionOfManyRowsIsAnnouncedOnce) {
    GridWidget w;
    GridModel& g = w.grid();
    g.setMaxCols(2);
    g.setMaxRows(3000);
    g.setOperationMode(OperationMode::Extended);
    w.resize(400, 300);
    w.show();
    int meldungen = 0;
    QObject::connect(&g, &GridModel::markedChanged, &w, [&meldungen] { ++meldungen; });
    w.selectionModel()->select(QItemSelection(g.index(0, 0), g.index(1999, 1)),
                               QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(g.markedCount(), 2000);
    EXPECT_EQ(meldungen, 1);
    g.markOnly(1500);
    EXPECT_EQ(g.markedRows(), std::vector<int>{1500});
    EXPECT_FALSE(w.rowShownSelected(1));
    g.setTopRow(1490);
    EXPECT_TRUE(w.rowShownSelected(1500));
    EXPECT_FALSE(w.rowShownSelected(1499));
    EXPECT_EQ(meldungen, 2);
    g.unmarkAll();
    EXPECT_EQ(g.markedCount(), 0);
    EXPECT_EQ(meldungen, 3);
    g.unmarkAll();  // nothing changed: nothing told
    EXPECT_EQ(meldungen, 3);
}

// A grid put into extended selection while it is shown marks with the keys at
// once, from its active cell on.
TEST_F(GridWidgetTest, ShiftAndTheArrowKeysMarkFromTheActiveRowOnceRowsAreSelected) {
    GridWidget w;
    GridModel& g = w.grid();
    g.setMaxCols(2);
    g.setMaxRows(6);
    w.resize(400, 300);
    w.show();
    g.setActiveCell(1, 3);
    g.setOperationMode(OperationMode::Extended);
    w.setFocus();
    QTest::keyClick(&w, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(g.markedCount(), 2);
    EXPECT_TRUE(g.marked(3));
    EXPECT_TRUE(g.marked(4));
    g.setOperationMode(OperationMode::Normal);
    EXPECT_EQ(w.selectionMode(), QAbstractItemView::SingleSelection);
}

TEST_F(GridWidgetTest, CellEditorSitsOverTheActiveCellAndWritesBack) {
    GridWidget w;
    GridModel& g = w.grid();
    g.setMaxCols(2);
    g.setMaxRows(20);
    g.setText(2, 3, QStringLiteral("1.234,50"));
    w.resize(400, 300);
    w.show();
    GridCellEditor editor(w, QStringLiteral("Zk4PreiseListeFrm"));
    EditColumnTable table;
    table.spalten = {{}, {"A", 10, {}}, {"#,##0.00", 12, {}}};
    int c = 2, r = 3;
    BIBModul01::SetSSUnReDo(g, editor, -1, -1, c, r, table);
    EXPECT_EQ(editor.text(), QStringLiteral("1234,50"));
    EXPECT_EQ(editor.geometry().topLeft(), w.cellRect(2, 3).topLeft());
    editor.setText(QStringLiteral("99"));
    c = 2, r = 4;
    BIBModul01::SetSSUnReDo(g, editor, 2, 3, c, r, table);
    EXPECT_EQ(g.text(2, 3), QStringLiteral("99,00"));
    EXPECT_EQ(w.currentIndex().row(), 3);
    EXPECT_EQ(editor.geometry().topLeft(), w.cellRect(2, 4).topLeft());
}

TEST_F(GridWidgetTest, EditControllerMovesTheEditorByKeysAndClicks) {
    GridWidget w;
    GridModel& g = w.grid();
    g.setMaxCols(3);
    g.setMaxRows(10);
    g.setLocked(CellRange{2, -1, 2, -1}, true);
    EditColumnTable table;
    table.spalten = {{}, {"a", 10, {}}, {"a", 10, {}}, {"a", 10, {}}};
    GridEditController ctl(w, QStringLiteral("TBListeFrm"), table);
    w.resize(400, 300);
    w.show();
    g.setActiveCell(1, 1);
    g.setCurrentCell(1, 1);
    ctl.zeigen();
    ASSERT_TRUE(ctl.editor().isVisible());
    QTest::keyClicks(&ctl.editor(), QStringLiteral("abc"));
    QTest::keyClick(&ctl.editor(), Qt::Key_Return);  // right, over the locked column
    EXPECT_EQ(g.text(1, 1), QStringLiteral("abc"));
    EXPECT_EQ(g.activeCol(), 3);
    QTest::keyClick(&ctl.editor(), Qt::Key_Down);
    EXPECT_EQ(g.activeRow(), 2);
    // A click on another cell leaves the editor's cell for it.
    QTest::keyClicks(&ctl.editor(), QStringLiteral("x"));
    QTest::mouseClick(w.viewport(), Qt::LeftButton, {}, w.visualRect(g.index(4, 0)).center());
    EXPECT_EQ(g.text(3, 2), QStringLiteral("x"));
    EXPECT_EQ(g.activeRow(), 5);
    EXPECT_EQ(g.activeCol(), 1);
    EXPECT_EQ(ctl.editor().geometry().topLeft(), w.cellRect(1, 5).topLeft());
}

// A window may send a click elsewhere in the row: the editor goes where it
// says, the cell left takes the typed text, and the redirect is asked only
// for clicks, not for keys.
TEST_F(GridWidgetTest, EditControllerTakesAClickWhereTheWindowSendsIt) {
    GridWidget w;
    GridModel& g = w.grid();
    g.setMaxCols(3);
    g.setMaxRows(5);
    g.setLocked(CellRange{3, -1, 3, -1}, true);
    EditColumnTable table;
    table.spalten = {{}, {"a", 10, {}}, {"a", 10, {}}, {"a", 10, {}}};
    GridEditController ctl(w, QStringLiteral("TBListeFrm"), table);
    int gefragt = 0;
    ctl.klickZiel = [&](int& col, int&) {
        ++gefragt;
        if (col == 3) col = 1;
    };
    w.resize(400, 300);
    w.show();
    g.setActiveCell(2, 1);
    g.setCurrentCell(2, 1);
    ctl.zeigen();
    QTest::keyClicks(&ctl.editor(), QStringLiteral("ab"));
    QTest::keyClick(&ctl.editor(), Qt::Key_Down);
    EXPECT_EQ(gefragt, 0);
    QTest::keyClicks(&ctl.editor(), QStringLiteral("x"));
    QTest::mouseClick(w.viewport(), Qt::LeftButton, {}, w.visualRect(g.index(3, 2)).center());
    EXPECT_EQ(gefragt, 1);
    EXPECT_EQ(g.text(2, 2), QStringLiteral("x"));
    EXPECT_EQ(g.activeCol(), 1);
    EXPECT_EQ(g.activeRow(), 4);
    EXPECT_EQ(ctl.editor().geometry().topLeft(), w.cellRect(1, 4).topLeft());
}

// An editor that scrolling hid comes back over the clicked cell when the
// window asks for it, taking its text into the cell it left; not while the
// grid selects rows.
TEST_F(GridWidgetTest, EditControllerBringsBackAHiddenEditorOnAClickWhenAsked) {
    for (const bool holen : {false, true}) {
        GridWidget w;
        GridModel& g = w.grid();
        g.setMaxCols(2);
        g.setMaxRows(100);
        EditColumnTable table;
        table.spalten = {{}, {"a", 10, {}}, {"a", 10, {}}};
        GridEditController ctl(w, QStringLiteral("TBListeFrm"), table);
        ctl.klickHoltEditor = holen;
        w.resize(400, 300);
        w.show();
        g.setActiveCell(1, 1);
        g.setCurrentCell(1, 1);
        ctl.zeigen();
        QTest::keyClicks(&ctl.editor(), QStringLiteral("ab"));
        w.verticalScrollBar()->setValue(w.verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
        ASSERT_FALSE(ctl.editor().isVisible());
        EXPECT_EQ(g.text(1, 1), QStringLiteral("ab"));
        const int row = g.topRow() + 1;
        QTest::mouseClick(w.viewport(), Qt::LeftButton, {}, w.cellRect(2, row).center());
        QCoreApplication::processEvents();
        EXPECT_EQ(ctl.editor().isVisible(), holen);
        if (!holen) continue;
        EXPECT_EQ(g.activeCol(), 2);
        EXPECT_EQ(g.activeRow(), row);
        EXPECT_EQ(ctl.editor().geometry().topLeft(), w.cellRect(2, row).topLeft());
        // In extended row selection a click only selects.
        g.setOperationMode(OperationMode::Extended);
        ctl.editor().setVisible(false);
        QTest::mouseClick(w.viewport(), Qt::LeftButton, {}, w.cellRect(1, row + 1).center());
        EXPECT_FALSE(ctl.editor().isVisible());
    }
}

// A click on a locked cell sends the cursor and the editor back to the cell
// being edited; the typed text goes into that cell and stays in the editor.
TEST_F(GridWidgetTest, EditControllerStaysOnItsCellWhenALockedCellIsClicked) {
    GridWidget w;
    GridModel& g = w.grid();
    g.setMaxCols(3);
    g.setMaxRows(10);
    g.setLocked(CellRange{2, -1, 2, -1}, true);
    g.setLocked(CellRange{1, 4, 1, 4}, true);
    EditColumnTable table;
    table.spalten = {{}, {"a", 10, {}}, {"a", 10, {}}, {"a", 10, {}}};
    GridEditController ctl(w, QStringLiteral("TBListeFrm"), table);
    std::vector<std::pair<int, int>> betreten;
    QObject::connect(&ctl, &GridEditController::zelleBetreten,
                     [&](int c, int r) { betreten.emplace_back(c, r); });
    w.resize(400, 300);
    w.show();
    g.setActiveCell(1, 2);
    g.setCurrentCell(1, 2);
    ctl.zeigen();
    ASSERT_TRUE(ctl.editor().isVisible());
    QTest::keyClicks(&ctl.editor(), QStringLiteral("abc"));
    const auto klicken = [&](int col, int row) {
        QTest::mouseClick(w.viewport(), Qt::LeftButton, {}, w.visualRect(g.index(row - 1, col - 1)).center());
    };
    const std::pair<int, int> gesperrt[] = {{2, 2}, {2, 5}, {1, 4}};
    for (const auto& [col, row] : gesperrt) {
        betreten.clear();
        klicken(col, row);
        EXPECT_EQ(std::pair(g.activeCol(), g.activeRow()), std::pair(1, 2)) << col << "," << row;
        EXPECT_EQ(std::pair(g.col(), g.row()), std::pair(1, 2));
        EXPECT_EQ(w.rowWindow().toGrid(w.currentIndex()), g.index(1, 0));
        EXPECT_EQ(ctl.editor().geometry().topLeft(), w.cellRect(1, 2).topLeft());
        EXPECT_EQ(ctl.editor().text(), QStringLiteral("abc"));
        EXPECT_EQ(g.text(1, 2), QStringLiteral("abc"));
        EXPECT_EQ(betreten, (std::vector<std::pair<int, int>>{{1, 2}}));
    }
    klicken(3, 5);
    EXPECT_EQ(std::pair(g.activeCol(), g.activeRow()), std::pair(3, 5));
    EXPECT_EQ(ctl.editor().geometry().topLeft(), w.cellRect(3, 5).topLeft());
    EXPECT_EQ(g.text(1, 2), QStringLiteral("abc"));
}

// The window's layout memory keeps the model's widths in character units,
// and a column the user drags wider takes its new width into the model.
TEST_F(GridWidgetTest, ColumnLayoutIsRememberedInTheModelsUnits) {
    const auto fenster = [](QWidget& f, GridWidget*& w) {
        f.setObjectName(QStringLiteral("GitterFrm"));
        w = new GridWidget(&f);
        w->setObjectName(QStringLiteral("SS"));
        w->grid().setMaxCols(3);
        w->grid().setMaxRows(5);
    };
    {
        QWidget f;
        GridWidget* w = nullptr;
        fenster(f, w);
        w->horizontalHeader()->resizeSection(0, GridWidget::columnPixels(12));  // the user drags column 1
        EXPECT_DOUBLE_EQ(w->grid().colWidth(1), 12);
        w->grid().setColHidden(2, true);
        w->grid().setColWidth(3, 30.5);
        BIBModul01::L_FormLayoutSpeichern(f);
    }
    EXPECT_EQ(BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER,
                                       programIdentity().gFormsKey + QStringLiteral("\\GitterFrm"),
                                       QStringLiteral("SS"))
                  .toString(),
              QStringLiteral("4|12|-1|30,5|"));
    QWidget f;
    GridWidget* w = nullptr;
    fenster(f, w);
    BIBModul01::L_FormLayoutLaden(f);
    EXPECT_DOUBLE_EQ(w->grid().colWidth(1), 12);
    EXPECT_TRUE(w->grid().colHidden(2));
    EXPECT_TRUE(w->isColumnHidden(1));
    EXPECT_EQ(w->columnWidth(2), GridWidget::columnPixels(30.5));
}

// A window drops its grid in either order: the model before the view (the
// view lets go of it and never touches it again) or the view, with its edit
// controller and cell editor, before the model (the model keeps no call back
// into the dead view). Every part is destroyed once, and the window lives on:
// the events still due run, and it can be resized and clicked.
TEST_F(GridWidgetTest, AWindowMayDropTheGridWithItsControllerAndModel) {
    for (const bool modelFirst : {true, false}) {
        SCOPED_TRACE(modelFirst ? "the model first" : "the view first");
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* model = new GridModel;
        auto* view = new GridWidget(&window, model);
        layout->addWidget(view);
        EditColumnTable table;
        table.spalten = {{}, {"a", 10, {}}, {"a", 10, {}}};
        auto* controller = new GridEditController(*view, QStringLiteral("TBListeFrm"), table);
        model->setMaxCols(2);
        model->setMaxRows(3);
        window.resize(300, 200);
        window.show();
        model->setActiveCell(1, 1);
        model->setCurrentCell(1, 1);
        controller->zeigen();
        ASSERT_TRUE(controller->editor().isVisible());
        ASSERT_TRUE(model->focusGrid && model->processEvents);

        const QPointer<GridModel> modelAlive(model);
        const QPointer<GridWidget> viewAlive(view);
        const QPointer<GridEditController> controllerAlive(controller);
        const QPointer<GridCellEditor> editorAlive(&controller->editor());
        QStringList gone;
        const auto watch = [&gone](QObject* o, const QString& name) {
            QObject::connect(o, &QObject::destroyed, [&gone, name] { gone << name; });
        };
        watch(model, QStringLiteral("model"));
        watch(view, QStringLiteral("view"));
        watch(controller, QStringLiteral("controller"));
        watch(&controller->editor(), QStringLiteral("editor"));
        // Events due after the drop.
        view->viewport()->update();
        window.resize(320, 220);

        if (modelFirst) {
            delete model;
            EXPECT_TRUE(modelAlive.isNull());
            ASSERT_FALSE(viewAlive.isNull());
            EXPECT_EQ(view->model(), nullptr);  // it let go of the model
            EXPECT_EQ(view->spaltenText(), QString());
            view->spaltenSetzen(QStringLiteral("1;2"));
            QCoreApplication::processEvents();
            delete view;
        } else {
            delete view;
            ASSERT_FALSE(modelAlive.isNull());
            EXPECT_FALSE(model->focusGrid);
            EXPECT_FALSE(model->processEvents);
            model->setMaxRows(5);  // no view to follow it any more
            model->setActiveCell(2, 4);
            model->setCurrentCell(2, 4);
            EXPECT_EQ(model->activeRow(), 4);
            delete model;
        }
        EXPECT_TRUE(modelAlive.isNull());
        EXPECT_TRUE(viewAlive.isNull());
        EXPECT_TRUE(controllerAlive.isNull());
        EXPECT_TRUE(editorAlive.isNull());
        EXPECT_EQ(gone.size(), 4) << gone.join(u',').toStdString();
        EXPECT_EQ(gone.count(QStringLiteral("model")), 1);
        EXPECT_EQ(gone.count(QStringLiteral("view")), 1);
        EXPECT_EQ(gone.count(QStringLiteral("controller")), 1);
        EXPECT_EQ(gone.count(QStringLiteral("editor")), 1);
        EXPECT_EQ(modelFirst ? gone.first() : gone.last(), QStringLiteral("model"));

        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        window.resize(400, 300);
        QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::keyClick(&window, Qt::Key_Down);
        QCoreApplication::processEvents();
        EXPECT_TRUE(window.findChildren<QAbstractItemView*>().isEmpty());
        EXPECT_EQ(gone.size(), 4);
    }
}

TEST_F(GridWidgetTest, ColumnWithARightBorderIsDrawnWithALine) {
    GridWidget w;
    GridModel& g = w.grid();
    g.setMaxCols(3);
    g.setMaxRows(3);
    g.setStyle(&CellStyle::borderRight, {2, -1, 2, -1}, true);
    w.setShowGrid(false);
    w.resize(400, 200);
    w.show();
    const QImage bild = w.viewport()->grab().toImage();
    const QColor linie = w.palette().color(QPalette::WindowText);
    for (int row = 0; row < 3; ++row) {
        const QRect zwei = w.visualRect(g.index(row, 1));
        const QRect eins = w.visualRect(g.index(row, 0));
        EXPECT_EQ(bild.pixelColor(zwei.right(), zwei.center().y()), linie) << row;
        EXPECT_NE(bild.pixelColor(eins.right(), eins.center().y()), linie) << row;
    }
}

// The window's adaptation gives the grid the screen font at the zoom: the
// cells take it, the editor keeps the cell's font, and a date column grows
// to hold a whole date in it.
TEST_F(GridWidgetTest, CellsAndEditorTakeTheGridsFontAndADateFitsItsColumn) {
    GridWidget w;
    GridModel& g = w.grid();
    g.setMaxCols(2);
    g.setMaxRows(5);
    g.setColWidth(1, 7);
    g.setColWidth(2, 10);
    g.setText(1, 1, QStringLiteral("17.12.2026"));
    g.setStyle(&CellStyle::bold, {2, 2, 2, 2}, true);
    EditColumnTable table;
    table.spalten = {{}, {"D", 10, {}}, {"a", 10, {}}};
    GridEditController ctl(w, QStringLiteral("TBListeFrm"), table);
    QFont gross = w.font();
    gross.setPointSizeF(gross.pointSizeF() * 1.5);
    w.setFont(gross);
    w.resize(500, 300);
    w.show();
    const QFont zelle = g.data(g.index(0, 0), Qt::FontRole).value<QFont>();
    EXPECT_EQ(zelle.pointSizeF(), gross.pointSizeF());
    EXPECT_EQ(zelle.family(), gross.family());

    g.setActiveCell(1, 1);
    g.setCurrentCell(1, 1);
    ctl.zeigen();
    ASSERT_TRUE(ctl.editor().isVisible());
    EXPECT_EQ(ctl.editor().font().pointSizeF(), gross.pointSizeF());
    const QFontMetrics fm(ctl.editor().font());
    EXPECT_GE(ctl.editor().width(), fm.horizontalAdvance(QStringLiteral("17.12.2026")) + 4)
        << "the date is cut in its editor";
    EXPECT_GE(w.columnWidth(0), fm.horizontalAdvance(QStringLiteral("17.12.2026")) + 4);

    // A bold cell is edited in its bold font.
    ctl.gehe(2, 2);
    EXPECT_TRUE(ctl.editor().font().bold());
    EXPECT_EQ(ctl.editor().font().pointSizeF(), gross.pointSizeF());
}

// A grid opens at its first column, even when its active cell is in a column
// too wide to show beside the ones before it.
TEST_F(GridWidgetTest, OpensAtTheFirstColumn) {
    GridWidget w;
    GridModel& g = w.grid();
    g.setMaxCols(4);
    g.setMaxRows(5);
    g.setColHidden(0, true);
    g.setColWidth(1, 8);
    g.setColWidth(2, 40);
    g.setColWidth(3, 8);
    g.setColWidth(4, 8);
    g.setActiveCell(2, 1);
    g.setCurrentCell(2, 1);
    w.resize(200, 150);
    w.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.columnAt(0), 0);
    g.setActiveCell(2, 3);
    EXPECT_EQ(w.columnAt(0), 0) << "moving down in the wide column scrolled sideways";
    g.setActiveCell(4, 3);
    EXPECT_GT(w.columnAt(0), 0) << "a column out of view is still scrolled to";
}

// A field shown as stored keeps its trailing blanks in the model, but a
// left-aligned cell draws without them (no ellipsis after a short name in a
// wide field); right-aligned and centred texts keep theirs.
TEST_F(GridWidgetTest, LeftAlignedCellsDrawWithoutTrailingBlanks) {
    const QString padded = QStringLiteral(" Berger Holzbau      ");
    EXPECT_EQ(GridDelegate::ShownText(padded, Qt::AlignLeft | Qt::AlignVCenter),
              QStringLiteral(" Berger Holzbau"));
    EXPECT_EQ(GridDelegate::ShownText(QStringLiteral("   "), Qt::AlignLeft), QString());
    EXPECT_EQ(GridDelegate::ShownText(QStringLiteral("12,50  "), Qt::AlignRight), QStringLiteral("12,50  "));
    EXPECT_EQ(GridDelegate::ShownText(QStringLiteral("mitte  "), Qt::AlignHCenter),
              QStringLiteral("mitte  "));
    GridModel g;
    g.setMaxCols(1);
    g.setMaxRows(1);
    g.setText(1, 1, padded);
    EXPECT_EQ(g.data(g.index(0, 0), Qt::DisplayRole).toString(), padded);
}

}  // namespace
}  // namespace zk::grid
