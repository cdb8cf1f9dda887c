// The sort and column tool windows on a caller's grid.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "base/core/TextCatalogue.h"
#include "grid/ui/SSToolsFrm.h"
#include "grid/ui/frmSortSS.h"
#include "testsupport/Fixture.h"
#include "ui/widgets/WindowHelp.h"

namespace zk::grid {
namespace {

// Records the help asked for as "window/topic".
struct SortFormsHelp : WindowHelp {
    // Records the request and opens nothing, so a test can compare the F1 calls in the order they
    // came.
    void show(const QString& window, qint32 topic) override {
        asked << window + u'/' + QString::number(topic);
    }
    QStringList asked;
};

// Gives each test a filled grid of three columns and four rows and registers it in SortSSSlot,
// since frmSortSS is built without being handed a grid. SSToolsFrm gets the same grid through
// SSTabelle instead.
class GridSortFormsTest : public test::Fixture {
protected:
    GridSortFormsTest() {
        grid.setMaxCols(3);
        grid.setMaxRows(4);
        grid.setText(1, 0, QStringLiteral("Name"));
        grid.setText(2, 0, QStringLiteral("Betrag"));
        // The leading blank matters: the sort window is expected to offer only Name and Betrag as
        // keys, while the column window still lists three entries.
        grid.setText(3, 0, QStringLiteral(" Satz"));
        const QStringList namen{"müller", "Mueller", "MUELLER", "Müller"};
        // Chosen so that number and text order differ: descending as text would give 9, 100, 10,
        // as numbers 100, 10, 9. The empty amount shows where a row without a value lands.
        const QStringList betraege{"10", "9", "100", ""};
        for (int r = 1; r <= 4; ++r) {
            grid.setText(1, r, namen[r - 1]);
            grid.setText(2, r, betraege[r - 1]);
            // Column 3 holds each row's starting number, so after a sort it reads as the
            // permutation.
            grid.setText(3, r, QString::number(r));
        }
        grid.setCurrentCell(2, 3);
        SortSSSlot::get().gSortSS = &grid;
    }
    // The slot outlives the fixture, so it is cleared before the grid member is destroyed.
    ~GridSortFormsTest() override { SortSSSlot::get().gSortSS = nullptr; }
    QStringList col(int c) {
        QStringList out;
        for (int r = 1; r <= grid.maxRows(); ++r) out << grid.text(c, r);
        return out;
    }
    GridModel grid;
};

TEST_F(GridSortFormsTest, SortWindowSortsAndCloses) {
    frmSortSS frm;
    frm.Aktion(1);
    frm.show();
    ASSERT_EQ(frm.Cmb(0)->count(), 3);  // no key, Name, Betrag
    EXPECT_EQ(frm.Cmb(0)->itemText(0), Txt(12875));
    frm.Cmb(0)->setCurrentIndex(2);  // Betrag
    // Cmb(3) holds the direction for the key in Cmb(0), as Cmb(4) does for Cmb(1).
    frm.Cmb(3)->setCurrentIndex(1);  // descending
    QTest::mouseClick(frm.Cmd(0), Qt::LeftButton);
    EXPECT_FALSE(frm.isVisible());
    EXPECT_EQ(col(2), (QStringList{"100", "10", "9", ""}));
    // Whole rows move with their key: 100 came from row 3, 10 from row 1, 9 from row 2.
    EXPECT_EQ(col(3), (QStringList{"3", "1", "2", "4"}));
    EXPECT_EQ(grid.sortIndicator(2), 2);
    EXPECT_EQ(grid.col(), 2);
    // The current cell keeps its position and does not follow its record: 100 moved from row 3 to
    // row 1, yet the row is still 3.
    EXPECT_EQ(grid.row(), 3);
}

TEST_F(GridSortFormsTest, ColumnWindowHidesUnselectedColumns) {
    frmSortSS frm;
    frm.Aktion(2);
    frm.show();
    ASSERT_EQ(frm.List1()->count(), 3);
    // List items count from 0 and grid columns from 1, so item 1 is column 2.
    frm.List1()->item(1)->setSelected(false);
    QTest::mouseClick(frm.Cmd2(0), Qt::LeftButton);
    EXPECT_TRUE(grid.colHidden(2));
    EXPECT_TRUE(frm.isVisible());
    QTest::mouseClick(frm.Cmd2(1), Qt::LeftButton);
    EXPECT_FALSE(grid.colHidden(2));
    EXPECT_FALSE(grid.colHidden(3));
}

TEST_F(GridSortFormsTest, MarkedRowsWindow) {
    grid.setMarked(2, true);
    frmSortSS frm;
    frm.Aktion(3);
    frm.show();
    EXPECT_TRUE(frm.Opt(0)->isChecked());
    QTest::mouseClick(frm.Cmd3(0), Qt::LeftButton);
    EXPECT_TRUE(grid.rowHidden(1));
    EXPECT_FALSE(grid.rowHidden(2));
    // Changing the option is followed by a second click on Cmd3(0), which brings the unmarked row
    // 1 back.
    frm.Opt(2)->setChecked(true);
    QTest::mouseClick(frm.Cmd3(0), Qt::LeftButton);
    EXPECT_FALSE(grid.rowHidden(1));
}

TEST_F(GridSortFormsTest, PriceListColumnChoice) {
    grid.setText(1, 0, QStringLiteral("|s|a|Name"));
    grid.setText(2, 0, QStringLiteral("|s|a|Betrag"));
    grid.setText(3, 0, QStringLiteral("| | |Satz"));
    SSToolsFrm frm;
    frm.SSTabelle(&grid);
    frm.Aktion(2);
    frm.HeaderRowToScan(0);
    frm.show();
    // Column 3 has blanks where the other two headers carry letters between the bars, and it gets
    // no row here.
    ASSERT_EQ(frm.SS()->rowCount(), 2);
    frm.SS()->item(0, 1)->setCheckState(Qt::Unchecked);
    QTest::mouseClick(frm.Cmd2(0), Qt::LeftButton);
    EXPECT_TRUE(grid.colHidden(1));
    QTest::mouseClick(frm.Cmd2(1), Qt::LeftButton);
    EXPECT_FALSE(grid.colHidden(1));
    // The second button resets the window's own check mark along with the grid, so the two stay in
    // step.
    EXPECT_EQ(frm.SS()->item(0, 1)->checkState(), Qt::Checked);
}

TEST_F(GridSortFormsTest, PriceListSortNeedsAKeyAndStaysOpen) {
    grid.setText(1, 0, QStringLiteral("|s|a|Name"));
    grid.setText(2, 0, QStringLiteral("|s|a|Betrag"));
    SSToolsFrm frm;
    frm.SSTabelle(&grid);
    frm.Aktion(1);
    frm.HeaderRowToScan(0);
    frm.show();
    ASSERT_EQ(frm.Cmb(1)->count(), 3);  // no key, Name, Betrag
    EXPECT_FALSE(frm.Cmd(0)->isEnabled());
    // A second key without a first one is enough to enable the sort button.
    frm.Cmb(1)->setCurrentIndex(2);  // Betrag as the second key
    frm.Cmb(4)->setCurrentIndex(1);  // descending
    EXPECT_TRUE(frm.Cmd(0)->isEnabled());
    QTest::mouseClick(frm.Cmd(0), Qt::LeftButton);
    EXPECT_TRUE(frm.isVisible());
    EXPECT_EQ(col(2), (QStringList{"100", "10", "9", ""}));
    frm.Cmb(1)->setCurrentIndex(0);
    EXPECT_FALSE(frm.Cmd(0)->isEnabled());
}

TEST_F(GridSortFormsTest, KeysOfTheToolWindows) {
    WindowHelpSlot::Scope<SortFormsHelp> help;
    {
        frmSortSS frm;
        frm.Aktion(1);
        frm.show();
        // Focus is only reported for the active window, and the focusWidget check below depends on
        // it.
        QApplication::setActiveWindow(&frm);
        frm.Cmb(0)->setFocus();
        QTest::keyClick(frm.Cmb(0), Qt::Key_F1);
        // Down in a closed key list moves to the next field and keeps the choice.
        QTest::keyClick(frm.Cmb(0), Qt::Key_Down);
        QCoreApplication::processEvents();
        EXPECT_EQ(frm.Cmb(0)->currentIndex(), 0);
        EXPECT_EQ(QApplication::focusWidget(), frm.Cmb(3));
        QTest::keyClick(frm.Cmb(3), Qt::Key_Escape);
        EXPECT_FALSE(frm.isVisible());
    }
    SSToolsFrm tools;
    tools.SSTabelle(&grid);
    tools.Aktion(2);
    tools.show();
    QTest::keyClick(&tools, Qt::Key_F1);
    QTest::keyClick(&tools, Qt::Key_Escape);
    // Escape closes frmSortSS but leaves SSToolsFrm open.
    EXPECT_TRUE(tools.isVisible());
    EXPECT_EQ(help->asked,
              (QStringList{QStringLiteral("frmSortSS/7006000"), QStringLiteral("SSToolsFrm/7003003")}));
}

}  // namespace
}  // namespace zk::grid
