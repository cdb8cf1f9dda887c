// Grid editing through the floating cell editor: moving, writing back,
// loading and the undo registration.
#include <gtest/gtest.h>

#include "base/core/InputSettings.h"
#include "grid/core/AllGemCls.h"
#include "grid/core/GridEditing.h"
#include "testsupport/Fixture.h"

namespace zk::grid {
namespace {

class GridEditingTestEditor : public CellEditorPort {
public:
    QString text() const override { return text_; }
    void setText(const QString& t) override { text_ = t; }
    QString tag() const override { return tag_; }
    void setTag(const QString& t) override { tag_ = t; }
    int maxLength() const override { return maxLength_; }
    void setMaxLength(int l) override { maxLength_ = l; }
    QString inputPattern() const override { return pattern_; }
    void setInputPattern(const QString& p) override { pattern_ = p; }
    void setProzent(bool on) override { prozent = on; }
    bool readOnly() const override { return readOnly_; }
    QString clipText() const override {
        QString t = text_;
        for (QChar c : pattern_)
            if (c != u'%') t.remove(c);
        return t;
    }
    bool insertMode() const override { return insert_; }
    void setInsertMode(bool on) override { insert_ = on; }
    void alignInsertMode() override {}
    void setCursorPosition(int) override {}
    void setColours(const QColor&, const QColor&) override {}
    bool isVisible() const override { return visible_; }
    void setVisible(bool v) override { visible_ = v; }
    void bringToFront() override {}
    void sendToBack() override {}
    void placeOver(const GridModel&, int col, int row, const QRect&) override {
        placedCol = col;
        placedRow = row;
    }
    void setFocus() override { ++focus; }
    QString parentWindowName() const override { return window; }

    QString text_, tag_, pattern_;
    int maxLength_ = 0;
    bool readOnly_ = false, insert_ = true, visible_ = true;
    int placedCol = 0, placedRow = 0, focus = 0;
    bool prozent = false;
    QString window = QStringLiteral("Zk4AnReErfFrm");
};

class GridEditingTest : public test::Fixture {
protected:
    GridEditingTest() {
        grid.setMaxCols(5);
        grid.setMaxRows(6);
        grid.setClientSizeTwips(20000, 20000);
        table.spalten = {{}, {"A", 10, {}}, {"#,##0.00", 12, {}}, {"D", 10, {}}, {"J", 1, {}}, {"A", 5, {}}};
    }
    // Moves from (col, row) to the target and returns the cell entered.
    std::pair<int, int> move(int col, int row, int toCol, int toRow) {
        BIBModul01::SetSSUnReDo(grid, editor, col, row, toCol, toRow, table);
        return {toCol, toRow};
    }
    GridModel grid;
    GridEditingTestEditor editor;
    EditColumnTable table;
};

TEST_F(GridEditingTest, MovesPassOverLockedHiddenNarrowAndComboCells) {
    grid.setLocked(CellRange{2, 1, 2, 1}, true);
    grid.setColHidden(3, true);
    grid.setColWidth(4, 0.4);
    EXPECT_EQ(move(1, 1, 2, 1), std::pair(5, 1));
    // Past the last editable column: the first editable column of the next row.
    EXPECT_EQ(move(5, 1, 6, 1), std::pair(1, 2));
    EXPECT_EQ(move(5, 2, 6, 2), std::pair(1, 3));
    // Leftwards from column 5 past column 1: the column current before the search.
    grid.setCurrentCell(5, 1);
    grid.setLocked(CellRange{1, 1, 1, 1}, true);
    EXPECT_EQ(move(5, 1, 4, 1).first, 5);
}

TEST_F(GridEditingTest, MoveRightFromTheLastColumnStaysWhenTheNextRowIsHidden) {
    grid.setRowHidden(3, true);
    EXPECT_EQ(move(5, 2, 6, 2), std::pair(1, 2));
    // In the last row, too, the search starts again at column 1 of the same row.
    EXPECT_EQ(move(5, 6, 6, 6), std::pair(1, 6));
    // Stepping past the last column from a skipped cell of the last row stays on the cell left.
    grid.setLocked(CellRange{5, 6, 5, 6}, true);
    EXPECT_EQ(move(4, 6, 5, 6), std::pair(4, 6));
}

TEST_F(GridEditingTest, VerticalMovesStopOnTheNearestFreeRow) {
    grid.setLocked(CellRange{1, 3, 1, 4}, true);
    EXPECT_EQ(move(1, 5, 1, 4), std::pair(1, 2));  // up over the locked rows
    EXPECT_EQ(move(1, 2, 1, 3), std::pair(1, 5));  // down over them
    grid.setLocked(CellRange{1, 1, 1, 2}, true);
    EXPECT_EQ(move(1, 5, 1, 4), std::pair(1, 5));  // none above: first free row from row 1
    grid.setLocked(CellRange{1, -1, 1, -1}, true);
    EXPECT_EQ(move(1, 5, 1, 4), std::pair(1, 5));  // none at all: the row left
}

// A click on a cell the cursor may not stop on is refused: the editor stays
// on the current cell with what was typed, and nothing moves. The cell tested
// is the one clicked, not the current one the move leaves.
TEST_F(GridEditingTest, AClickOnALockedCellLeavesTheEditorOnTheCurrentCell) {
    grid.setLocked(CellRange{2, -1, 2, -1}, true);
    grid.setLocked(CellRange{1, 4, 1, 4}, true);
    move(-1, -1, 1, 2);
    editor.setText(QStringLiteral("getippt"));
    grid.setLeftButtonDown(true);
    const std::pair<int, int> geklickt[] = {{2, 2}, {2, 5}, {1, 4}};
    for (const auto& [col, row] : geklickt) {
        // As from the grid widget: the clicked cell is active, the current cell is the one left.
        grid.setActiveCell(col, row);
        const int focusBefore = editor.focus;
        EXPECT_EQ(move(1, 2, col, row), std::pair(1, 2)) << col << "," << row;
        EXPECT_EQ(std::pair(grid.activeCol(), grid.activeRow()), std::pair(1, 2));
        EXPECT_EQ(std::pair(editor.placedCol, editor.placedRow), std::pair(1, 2));
        EXPECT_EQ(editor.text(), QStringLiteral("getippt"));
        EXPECT_GT(editor.focus, focusBefore);
        EXPECT_EQ(inputSettings().gSSBusy, 0);
    }
    EXPECT_TRUE(grid.text(1, 2).isEmpty());  // nothing written back meanwhile
    // A click on a cell that takes the cursor moves there with the typed text.
    EXPECT_EQ(move(1, 2, 5, 5), std::pair(5, 5));
    EXPECT_EQ(grid.text(1, 2), QStringLiteral("getippt"));
    // Writing back only has no clicked cell: the current cell is tested.
    grid.setLocked(CellRange{1, 1, 1, 1}, true);
    editor.setText(QStringLiteral("neu"));
    int c = -1, r = -1;
    BIBModul01::SetSSUnReDo(grid, editor, 5, 5, c, r, table);
    EXPECT_EQ(grid.text(5, 5), QStringLiteral("neu"));
}

TEST_F(GridEditingTest, WriteBackFormatsNumbersAndLoadsWithoutSeparators) {
    move(-1, -1, 2, 1);
    EXPECT_EQ(editor.placedCol, 2);
    EXPECT_EQ(editor.tag(), QStringLiteral("#,##0.00"));
    EXPECT_EQ(editor.maxLength(), 12);
    editor.setText(QStringLiteral(" 1 234,5"));
    move(2, 1, 2, 2);
    EXPECT_EQ(grid.text(2, 1), QStringLiteral("1.234,50"));
    editor.setText(QStringLiteral("abc"));
    move(2, 2, 2, 1);
    EXPECT_TRUE(grid.text(2, 2).isEmpty());
    // Loading the cell again removes the thousands separators.
    EXPECT_EQ(editor.text(), QStringLiteral("1234,50"));
    EXPECT_EQ(inputSettings().gFocusText, QStringLiteral("1234,50"));
    EXPECT_EQ(inputSettings().gSSBusy, 0);
}

TEST_F(GridEditingTest, DateAndYesNoColumns) {
    grid.setText(4, 1, QStringLiteral("0"));
    move(-1, -1, 3, 1);
    EXPECT_EQ(editor.inputPattern(), QStringLiteral("%%.%%.%%%%"));
    EXPECT_FALSE(editor.insertMode());
    editor.setText(QStringLiteral("  .  .    "));
    grid.setText(3, 1, QStringLiteral("01.01.2020"));
    move(3, 1, 4, 1);
    EXPECT_TRUE(grid.text(3, 1).isEmpty());
    EXPECT_TRUE(editor.text().isEmpty());  // "J" column holding "0" loads empty
    // An invalid date is emptied with the message, and the editor keeps the focus.
    move(4, 1, 3, 1);
    editor.setText(QStringLiteral("45.13.2020"));
    ui().expectMessage(QString());
    const int focusBefore = editor.focus;
    move(3, 1, 3, 2);
    EXPECT_TRUE(grid.text(3, 1).isEmpty());
    EXPECT_GT(editor.focus, focusBefore);
}

// A percentage column makes the editor a percentage field there, and only there.
TEST_F(GridEditingTest, APercentageColumnMakesTheEditorAPercentageField) {
    table.spalten[2].prozent = true;
    move(-1, -1, 2, 1);
    EXPECT_TRUE(editor.prozent);
    move(2, 1, 1, 1);
    EXPECT_FALSE(editor.prozent);
}

TEST_F(GridEditingTest, LongValuesLoseTheirLeadingBlanks) {
    grid.setText(5, 1, QStringLiteral("   12345"));
    move(-1, -1, 5, 1);
    EXPECT_EQ(editor.text(), QStringLiteral("12345"));
    grid.setText(1, 1, QStringLiteral("  ab"));
    move(5, 1, 1, 1);
    EXPECT_EQ(editor.text(), QStringLiteral("  ab"));
}

TEST_F(GridEditingTest, WriteBackOnlyLeavesTheEditorWhereItIs) {
    move(-1, -1, 1, 1);
    editor.placedCol = 0;
    editor.setText(QStringLiteral("neu"));
    int c = -1, r = -1;
    BIBModul01::SetSSUnReDo(grid, editor, 1, 1, c, r, table);
    EXPECT_EQ(grid.text(1, 1), QStringLiteral("neu"));
    EXPECT_EQ(editor.placedCol, 0);
    // A read-only editor writes nothing.
    editor.readOnly_ = true;
    editor.setText(QStringLiteral("anders"));
    c = r = -1;
    BIBModul01::SetSSUnReDo(grid, editor, 1, 1, c, r, table);
    EXPECT_EQ(grid.text(1, 1), QStringLiteral("neu"));
}

TEST_F(GridEditingTest, ATextColumnTaggedLKeepsItsText) {
    table.spalten[1] = {"L", 10, {}};
    grid.setText(1, 1, QStringLiteral("12,5"));
    grid.setText(1, 2, QStringLiteral("Text"));
    move(-1, -1, 1, 1);
    move(1, 1, 1, 2);
    move(1, 2, 1, 3);
    EXPECT_EQ(grid.text(1, 1), QStringLiteral("12,5"));
    EXPECT_EQ(grid.text(1, 2), QStringLiteral("Text"));
}

TEST_F(GridEditingTest, ChangesAreRegisteredOnlyForTheTwoEditors) {
    auto stack = std::make_shared<AllGemCls>();
    AllGemSlot::get().gAllGem = stack;
    move(-1, -1, 1, 1);
    editor.setText(QStringLiteral("abc"));
    move(1, 1, 1, 2);
    editor.setText(QStringLiteral("   "));  // only trailing blanks differ: nothing
    move(1, 2, 1, 3);
    editor.window = QStringLiteral("ADRBearbeitenFrm");
    editor.setText(QStringLiteral("xyz"));
    move(1, 3, 1, 4);
    EXPECT_EQ(grid.text(1, 3), QStringLiteral("xyz"));
    QString art;
    qint32 c = 0, r = 0;
    QVariant v;
    ASSERT_TRUE(stack->SSUnDo(art, c, r, v));
    EXPECT_EQ(r, 1);
    EXPECT_TRUE(v.toString().isEmpty());
    EXPECT_FALSE(stack->SSUnDo(art, c, r, v));
    AllGemSlot::get().gAllGem.reset();
}

TEST_F(GridEditingTest, ScrollingHidesTheEditorWhenItsCellLeavesTheView) {
    grid.setMaxRows(100);
    grid.setClientSizeTwips(20000, kDefaultRowHeightTwips * 11);  // ten rows
    move(-1, -1, 1, 2);
    editor.setText(QStringLiteral("getippt"));
    BIBModul01::SetSSScroll(editor, grid, -1, table);
    EXPECT_EQ(grid.topRow(), 4);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(grid.text(1, 2), QStringLiteral("getippt"));
    EXPECT_EQ(grid.operationMode(), OperationMode::ReadOnly);
    BIBModul01::SetSSScroll(editor, grid, 1, table);
    EXPECT_EQ(grid.topRow(), 1);
    // Shown again over its cell, loaded with the cell's text.
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.text(), QStringLiteral("getippt"));
    EXPECT_EQ(grid.operationMode(), OperationMode::Normal);
    grid.setTopRow(97);
    BIBModul01::SetSSScroll(editor, grid, -1, table);
    EXPECT_EQ(grid.topRow(), 98);
    grid.setTopRow(2);
    BIBModul01::SetSSScroll(editor, grid, 1, table);
    EXPECT_EQ(grid.topRow(), 1);
}

TEST_F(GridEditingTest, ScrollingWhileRowsAreMarkedLeavesTheEditorHiddenAndTheMarks) {
    grid.setMaxRows(100);
    grid.setClientSizeTwips(20000, kDefaultRowHeightTwips * 11);  // ten rows
    move(-1, -1, 1, 2);
    editor.setVisible(false);
    grid.setOperationMode(OperationMode::Extended);
    grid.setMarked(2, true);
    for (int richtung : {-1, 1}) {
        BIBModul01::SetSSScroll(editor, grid, qint16(richtung), table);
        EXPECT_FALSE(editor.isVisible()) << richtung;
        EXPECT_EQ(grid.operationMode(), OperationMode::Extended);
        EXPECT_TRUE(grid.marked(2));
    }
}

TEST_F(GridEditingTest, ShowingTheEditorNeverCopiesItsTextIntoAnotherCell) {
    move(-1, -1, 1, 1);
    editor.setText(QStringLiteral("alt"));
    editor.setVisible(false);
    grid.setText(1, 3, QStringLiteral("drei"));
    grid.setCurrentCell(1, 3);
    grid.setActiveCell(1, 3);
    BIBModul01::SetSSEditBox(2, grid, editor, 0, table);
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(grid.text(1, 3), QStringLiteral("drei"));
    EXPECT_EQ(editor.text(), QStringLiteral("drei"));
    EXPECT_EQ(editor.placedRow, 3);
}

TEST_F(GridEditingTest, NothingHappensWhileBusyOrWithoutRows) {
    inputSettings().gSSBusy = -1;
    editor.setVisible(false);
    BIBModul01::SetSSEditBox(2, grid, editor, 0, table);
    EXPECT_FALSE(editor.isVisible());
    inputSettings().gSSBusy = 0;
    grid.setMaxRows(0);
    BIBModul01::SetSSEditBox(2, grid, editor, 0, table);
    EXPECT_FALSE(editor.isVisible());
}

}  // namespace
}  // namespace zk::grid
