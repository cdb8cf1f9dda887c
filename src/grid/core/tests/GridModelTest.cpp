// The grid's rows, styles, geometry, sorting and column layout memory.
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QFontMetrics>

#include "grid/core/GridExport.h"
#include "grid/core/GridModel.h"
#include "grid/core/GridSort.h"
#include "testsupport/Fixture.h"

namespace zk::grid {
namespace {

class GridModelTest : public test::Fixture {
protected:
    void fill(GridModel& g, const QStringList& col1) {
        g.setMaxCols(3);
        g.setMaxRows(static_cast<int>(col1.size()));
        for (int r = 1; r <= g.maxRows(); ++r) {
            g.setText(1, r, col1[r - 1]);
            g.setText(3, r, QString::number(r));  // the record number
        }
    }
    QStringList column(const GridModel& g, int col) {
        QStringList out;
        for (int r = 1; r <= g.maxRows(); ++r) out << g.text(col, r);
        return out;
    }
};

// A cell below the view made active takes the lowest top row that shows its
// row whole, with rows of other heights and hidden rows on the way (the
// top row found step by step, as the view scrolls row by row).
TEST_F(GridModelTest, ActiveCellBelowTheViewTakesTheLowestTopRow) {
    struct Fall {
        int ziel;
        std::vector<int> versteckt;
        std::vector<std::pair<int, double>> hoehen;
    };
    const std::vector<Fall> faelle{
        {40, {}, {}},
        {40, {36, 37, 38}, {}},
        {40, {}, {{39, 600}, {35, 300}}},
        {40, {33}, {{40, 900}}},
        {12, {10, 11}, {{9, 400}}},
        {60, {}, {{60, 5000}}},  // taller than the view
    };
    for (const Fall& f : faelle) {
        GridModel g, schrittweise;
        for (GridModel* m : {&g, &schrittweise}) {
            m->setMaxCols(1);
            m->setMaxRows(60);
            m->setClientSizeTwips(3000, kDefaultRowHeightTwips * 8 + 10);
            for (int r : f.versteckt) m->setRowHidden(r, true);
            for (const auto& [r, h] : f.hoehen) m->setRowHeightTwips(r, h);
        }
        while (schrittweise.topRow() < f.ziel && !schrittweise.rowFullyVisible(f.ziel)) {
            const int vorher = schrittweise.topRow();
            schrittweise.setTopRow(vorher + 1);
            if (schrittweise.topRow() == vorher || schrittweise.fullyVisibleRows() == 0) break;
        }
        g.setActiveCell(1, f.ziel);
        EXPECT_EQ(g.topRow(), schrittweise.topRow()) << "row " << f.ziel;
        if (f.ziel != 60) {
            EXPECT_TRUE(g.rowFullyVisible(f.ziel)) << "row " << f.ziel;
        }
    }
}

TEST_F(GridModelTest, TextsOfCellsHeadersAndOutsideTheGrid) {
    GridModel g;
    g.setMaxCols(2);
    g.setColHeaderRows(2);
    g.setMaxRows(3);
    g.setText(2, 3, QStringLiteral("x"));
    g.setText(1, 0, QStringLiteral("Titel"));
    g.setText(1, kHeaderRow + 1, QStringLiteral("zweite"));
    g.setText(3, 1, QStringLiteral("ignoriert"));
    g.setText(1, 4, QStringLiteral("ignoriert"));
    EXPECT_EQ(g.text(2, 3), QStringLiteral("x"));
    EXPECT_EQ(g.text(1, kHeaderRow), QStringLiteral("Titel"));
    EXPECT_EQ(g.text(1, kHeaderRow + 1), QStringLiteral("zweite"));
    EXPECT_EQ(g.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Titel\nzweite"));
    EXPECT_TRUE(g.text(3, 1).isEmpty());
    EXPECT_TRUE(g.text(1, 4).isEmpty());
    // Growing keeps the texts, shrinking drops the rows beyond.
    g.setMaxCols(4);
    EXPECT_EQ(g.text(2, 3), QStringLiteral("x"));
    g.setMaxRows(2);
    EXPECT_TRUE(g.text(2, 3).isEmpty());
}

TEST_F(GridModelTest, RowsAreInsertedAndDeletedWithTheirAttributes) {
    GridModel g;
    fill(g, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    g.setMarked(3, true);
    g.insertRows(2, 2);
    EXPECT_EQ(g.maxRows(), 5);
    EXPECT_EQ(column(g, 1), (QStringList{"a", "", "", "b", "c"}));
    EXPECT_TRUE(g.marked(5));
    g.deleteRows(1, 3);
    EXPECT_EQ(column(g, 1), (QStringList{"b", "c"}));
    EXPECT_EQ(g.markedCount(), 1);
    g.deleteRows(2, 10);  // only as many as there are
    EXPECT_EQ(g.maxRows(), 1);
}

TEST_F(GridModelTest, NumberCellsShowTheirDecimalsAndSeparators) {
    GridModel g;
    g.setMaxCols(2);
    g.setMaxRows(2);
    ColumnFormat f;
    f.cellType = CellType::Number;
    f.decimals = 2;
    f.thousands = true;
    g.setColFormat(1, f);
    g.setText(1, 1, QStringLiteral("1234,5"));
    g.setText(1, 2, QStringLiteral("abc"));
    EXPECT_EQ(g.displayText(1, 1), QStringLiteral("1.234,50"));
    EXPECT_DOUBLE_EQ(g.value(1, 1), 1234.5);
    EXPECT_EQ(g.displayText(1, 2), QStringLiteral("abc"));
    EXPECT_EQ(g.data(g.index(0, 0), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight,
              Qt::AlignRight);
}

TEST_F(GridModelTest, CheckBoxCellsTakeAClickUnlessLocked) {
    GridModel g;
    g.setMaxCols(2);
    g.setMaxRows(2);
    ColumnFormat f;
    f.cellType = CellType::CheckBox;
    g.setColFormat(1, f);
    g.setLocked(CellRange{1, 2, 1, 2}, true);
    EXPECT_TRUE(g.setData(g.index(0, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(g.text(1, 1), QStringLiteral("1"));
    EXPECT_EQ(g.data(g.index(0, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_TRUE(g.displayText(1, 1).isEmpty());
    EXPECT_FALSE(g.setData(g.index(1, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_FALSE(g.setData(g.index(0, 1), Qt::Checked, Qt::CheckStateRole));  // not a check box
    // True as the data files write it shows ticked too, in a locked cell as well.
    g.setText(1, 2, QStringLiteral("-1"));
    EXPECT_EQ(g.data(g.index(1, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
    g.setText(1, 2, QStringLiteral("0"));
    EXPECT_EQ(g.data(g.index(1, 0), Qt::CheckStateRole).toInt(), Qt::Unchecked);
}

TEST_F(GridModelTest, StylesFallThroughCellRowColumnAndSheet) {
    GridModel g;
    g.setMaxCols(3);
    g.setMaxRows(3);
    g.setLocked(CellRange{2, -1, 2, -1}, true);  // column 2
    g.setLocked(CellRange{1, 3, 3, 3}, true);    // cells of row 3
    g.setLocked(CellRange{2, 2, 2, 2}, false);   // one cell unlocked again
    EXPECT_FALSE(g.locked(1, 1));
    EXPECT_TRUE(g.locked(2, 1));
    EXPECT_FALSE(g.locked(2, 2));
    EXPECT_TRUE(g.locked(3, 3));
    g.setStyle(&CellStyle::bold, CellRange{-1, 1, -1, 1}, true);  // whole row 1
    EXPECT_TRUE(g.cellFont(3, 1).bold());
    EXPECT_FALSE(g.cellFont(3, 2).bold());
    // A whole-column setting replaces the cells' own values in that column.
    g.setLocked(CellRange{2, -1, 2, -1}, true);
    EXPECT_TRUE(g.locked(2, 2));
    // The sheet setting replaces everything.
    g.setLocked(CellRange{}, false);
    EXPECT_FALSE(g.locked(2, 1));
    EXPECT_FALSE(g.locked(3, 3));
}

// A row in the "Wingdings" font (the lists' sort marks) shows the Unicode
// symbols in a font that has them.
TEST_F(GridModelTest, WingdingsCellsShowTheirSymbols) {
    GridModel g;
    g.setMaxCols(2);
    g.setMaxRows(1);
    g.setStyle(&CellStyle::fontName, CellRange{-1, 1, -1, 1}, QStringLiteral("Wingdings"));
    g.setText(2, 1, QStringLiteral("\u00f4"));
    const QModelIndex cell = g.index(0, 1);
    EXPECT_EQ(g.data(cell, Qt::DisplayRole).toString(), QStringLiteral("\u21f3"));
    const QFont font = g.data(cell, Qt::FontRole).value<QFont>();
    EXPECT_EQ(font.family(), QStringLiteral("DejaVu Sans"));
    EXPECT_TRUE(QFontMetrics(font).inFontUcs4(0x21F3));
    EXPECT_TRUE(QFontMetrics(font).inFontUcs4(0x2713));
    EXPECT_EQ(g.text(2, 1), QStringLiteral("\u00f4"));  // the stored text is unchanged
}

TEST_F(GridModelTest, RedrawOffAnnouncesNothingUntilSwitchedOn) {
    GridModel g;
    g.setMaxCols(2);
    g.setMaxRows(2);
    int changed = 0;
    QObject::connect(&g, &QAbstractItemModel::dataChanged, [&] { ++changed; });
    g.setRedraw(false);
    g.setText(1, 1, QStringLiteral("a"));
    g.setText(2, 2, QStringLiteral("b"));
    EXPECT_EQ(changed, 0);
    g.setRedraw(true);
    EXPECT_EQ(changed, 1);
}

TEST_F(GridModelTest, VisibleRowsFollowTheClientHeightAndHiddenRows) {
    GridModel g;
    g.setMaxCols(2);
    g.setMaxRows(20);
    g.setClientSizeTwips(3000, kDefaultRowHeightTwips * 6 + 10);  // header plus 5 rows
    EXPECT_EQ(g.fullyVisibleRows(), 5);
    g.setRowHidden(2, true);
    EXPECT_EQ(g.fullyVisibleRows(), 5);
    EXPECT_TRUE(g.isCellFullyVisible(1, 6));
    EXPECT_FALSE(g.isCellFullyVisible(1, 7));
    // Making a cell below the view active scrolls it into view.
    g.setActiveCell(1, 15);
    EXPECT_TRUE(g.isCellFullyVisible(1, 15));
    EXPECT_EQ(g.topRow(), 11);
    g.setActiveCell(1, 3);
    EXPECT_EQ(g.topRow(), 3);
    EXPECT_FALSE(g.cellRectTwips(1, 1).has_value());
    const auto rect = g.cellRectTwips(2, 4);
    ASSERT_TRUE(rect.has_value());
    EXPECT_EQ(rect->top(), static_cast<int>(2 * kDefaultRowHeightTwips));
    EXPECT_EQ(rect->left(),
              static_cast<int>((kDefaultRowHeaderWidth + kDefaultColWidth) * kTwipsPerCharUnit));
}

TEST_F(GridModelTest, SortOrdersTextsByCharacterCodesAndNumbersByValue) {
    GridModel g;
    fill(g,
         {QStringLiteral("müller"), QStringLiteral("Müller"), QStringLiteral("10"), QStringLiteral("MUELLER"),
          QString(), QStringLiteral("Mueller"), QStringLiteral("9"), QStringLiteral("1.000,5")});
    g.setColHidden(3, true);
    g.sortRows({{1, 1}});
    EXPECT_EQ(column(g, 1), (QStringList{QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("1.000,5"),
                                         QStringLiteral("MUELLER"), QStringLiteral("Mueller"),
                                         QStringLiteral("Müller"), QStringLiteral("müller"), QString()}));
    // The hidden record-number column moved with its rows.
    EXPECT_EQ(column(g, 3), (QStringList{QStringLiteral("7"), QStringLiteral("3"), QStringLiteral("8"),
                                         QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("2"),
                                         QStringLiteral("1"), QStringLiteral("5")}));
    g.sortRows({{1, 2}});
    EXPECT_EQ(column(g, 1).first(), QStringLiteral("müller"));
    EXPECT_EQ(column(g, 1).last(), QString());  // empty cells stay last
}

TEST_F(GridModelTest, SortBySeveralKeysIsStableAndKeepsRowAttributes) {
    GridModel g;
    g.setMaxCols(3);
    g.setMaxRows(4);
    const QStringList a{"B", "A", "B", "A"}, b{"2", "2", "1", "2"};
    for (int r = 1; r <= 4; ++r) {
        g.setText(1, r, a[r - 1]);
        g.setText(2, r, b[r - 1]);
        g.setText(3, r, QString::number(r));
    }
    g.setMarked(3, true);
    g.setStyle(&CellStyle::bold, CellRange{1, 3, 1, 3}, true);
    g.sortRows({{1, 1}, {2, 2}});
    EXPECT_EQ(column(g, 3), (QStringList{"2", "4", "1", "3"}));
    EXPECT_TRUE(g.marked(4));
    EXPECT_TRUE(g.cellFont(1, 4).bold());
    EXPECT_FALSE(g.cellFont(1, 1).bold());
}

// A holder that keeps what its grid shows relies on the content revision:
// every kind of write to the data rows moves it, reading, marking and
// moving the active cell do not.
TEST_F(GridModelTest, TheContentRevisionMovesWithEveryWriteToTheDataRows) {
    const std::vector<std::pair<const char*, std::function<void(GridModel&)>>> schreiben = {
        {"setText", [](GridModel& g) { g.setText(2, 1, QStringLiteral("x")); }},
        {"clearBlock",
         [](GridModel& g) {
             g.clearBlock({1, 2, 1, 2});
         }},
        {"setStyle",
         [](GridModel& g) {
             g.setStyle(&CellStyle::bold, CellRange{1, 1, 1, 1}, true);
         }},
        {"sortRows",
         [](GridModel& g) {
             g.sortRows({{1, 2}});
         }},
        {"sortRows in order",
         [](GridModel& g) {
             g.sortRows({{1, 1}});
         }},
        {"insertRows", [](GridModel& g) { g.insertRows(1); }},
        {"deleteRows", [](GridModel& g) { g.deleteRows(1); }},
        {"setMaxRows", [](GridModel& g) { g.setMaxRows(6); }},
        {"setMaxCols", [](GridModel& g) { g.setMaxCols(4); }},
        {"setColFormat", [](GridModel& g) { g.setColFormat(2, ColumnFormat{}); }},
        {"setUndecodedRows", [](GridModel& g) { g.setUndecodedRows(2, [](int, QString*) {}); }},
        {"setData", [](GridModel& g) { g.setData(g.index(0, 1), Qt::Checked, Qt::CheckStateRole); }},
    };
    for (const auto& [name, schreib] : schreiben) {
        SCOPED_TRACE(name);
        GridModel g;
        fill(g, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        ColumnFormat haken;
        haken.cellType = CellType::CheckBox;
        g.setColFormat(2, haken);  // a cell a click writes
        const quint64 vorher = g.contentRevision();
        (void)g.text(1, 2), (void)g.displayText(1, 2), (void)g.value(3, 2);
        g.setMarked(2, true);
        g.setActiveCell(1, 3);
        EXPECT_EQ(g.contentRevision(), vorher) << "reading and marking";
        schreib(g);
        EXPECT_NE(g.contentRevision(), vorher);
    }
}

TEST_F(GridModelTest, ColumnLayoutTextRoundTrips) {
    GridModel g;
    g.setMaxCols(3);
    g.setColWidth(0, 4);
    g.setColWidth(1, 12);
    g.setColHidden(2, true);
    g.setColWidth(3, 30.5);
    EXPECT_EQ(g.columnLayoutText(), QStringLiteral("4|12|-1|30,5|"));

    GridModel h;
    h.setMaxCols(5);  // two columns more than stored
    h.applyColumnLayoutText(QStringLiteral("4|12|-1|30,5|"));
    EXPECT_DOUBLE_EQ(h.colWidth(1), 12);
    EXPECT_TRUE(h.colHidden(2));
    EXPECT_DOUBLE_EQ(h.colWidth(2), 0);
    EXPECT_DOUBLE_EQ(h.colWidth(3), 30.5);
    EXPECT_DOUBLE_EQ(h.colWidth(5), 30.5);  // the last stored width again
    // A blank text keeps the columns; an entry that is no number takes the last width.
    h.applyColumnLayoutText(QStringLiteral("   "));
    EXPECT_DOUBLE_EQ(h.colWidth(1), 12);
    h.applyColumnLayoutText(QStringLiteral("5|x|-1|"));
    EXPECT_DOUBLE_EQ(h.colWidth(1), 5);
    EXPECT_TRUE(h.colHidden(2));
    EXPECT_TRUE(h.colHidden(4));
    // A stored width gives a column its width but does not show a column the window hid.
    GridModel k;
    k.setMaxCols(2);
    k.setColHidden(2, true);
    k.applyColumnLayoutText(QStringLiteral("4|10|20|"));
    EXPECT_DOUBLE_EQ(k.colWidth(2), 20);
    EXPECT_TRUE(k.colHidden(2));
    EXPECT_FALSE(k.colHidden(1));
}

TEST_F(GridModelTest, ExportCellsAreTheShownCellsWithNumbersAsNumbers) {
    GridModel g;
    g.setMaxCols(4);
    g.setMaxRows(3);
    ColumnFormat zahl;
    zahl.cellType = CellType::Number;
    g.setColFormat(2, zahl);
    ColumnFormat haken;
    haken.cellType = CellType::CheckBox;
    g.setColFormat(4, haken);
    g.setText(1, 0, QStringLiteral("Name"));
    g.setText(2, 0, QStringLiteral("Betrag"));
    g.setColHidden(3, true);
    g.setText(1, 1, QStringLiteral("Müller"));
    g.setText(2, 1, QStringLiteral("1.234,5"));
    g.setText(4, 1, QStringLiteral("1"));
    g.setRowHidden(2, true);
    const GridExport::Tabelle t = GridExport::Zellen(g);
    ASSERT_EQ(t.size(), 3u);
    ASSERT_EQ(t[0].size(), 3u);
    EXPECT_EQ(t[0][1].toString(), QStringLiteral("Betrag"));
    EXPECT_EQ(t[1][0].toString(), QStringLiteral("Müller"));
    EXPECT_EQ(t[1][1].typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(t[1][1].toDouble(), 1234.5);
    EXPECT_EQ(t[1][2].toInt(), 1);
    EXPECT_FALSE(t[2][1].isValid());  // row 3: empty number cell
    EXPECT_EQ(t[2][2].toInt(), 0);
}

TEST_F(GridModelTest, ReadNumberUsesTheSessionSeparators) {
    double v = 0;
    EXPECT_TRUE(GridSort::ReadNumber(QStringLiteral("-1.234,5"), v));
    EXPECT_DOUBLE_EQ(v, -1234.5);
    EXPECT_FALSE(GridSort::ReadNumber(QStringLiteral("1,2,3"), v));
    EXPECT_FALSE(GridSort::ReadNumber(QStringLiteral("12a"), v));
    EXPECT_FALSE(GridSort::ReadNumber(QStringLiteral(""), v));
}

// Short numbers take a path of their own: it must give the very value the
// general conversion gives, for every form a cell may hold.
TEST_F(GridModelTest, ReadNumberGivesTheValueOfTheGeneralConversion) {
    QStringList texts{"0",
                      "-0",
                      "+7",
                      "0,1",
                      "-,5",
                      "5,",
                      "1.234.567,891",
                      "999999999999999",
                      "9999999999999999",
                      "0,000000000000001",
                      "12345678901234567890,5",
                      "00012,50",
                      "- 3",
                      "1 000",
                      "-1.000,0000001",
                      "3,14159265358979"};
    quint32 seed = 12345;
    for (int i = 0; i < 2000; ++i) {  // random digits, point and sign
        seed = seed * 1103515245u + 12345u;
        QString t = (seed >> 30) == 1 ? QStringLiteral("-") : QString();
        const int length = 1 + int((seed >> 8) % 18), point = int((seed >> 4) % 20);
        for (int d = 0; d < length; ++d) {
            seed = seed * 1103515245u + 12345u;
            if (d == point) t += u',';
            t += QChar(u'0' + int((seed >> 16) % 10));
        }
        texts << t;
    }
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        QString c = text;
        c.remove(u' ').remove(u'.').replace(u',', u'.');
        bool ok = false;
        const double expected = c.toDouble(&ok);
        double v = -42.0;
        ASSERT_EQ(GridSort::ReadNumber(text, v), ok);
        if (ok) {
            EXPECT_EQ(std::memcmp(&v, &expected, sizeof v), 0) << v << " vs " << expected;
        }
    }
}

// A long list whose rows are written only in part (the lists fill their rows
// as they come into view): rows never written read empty, and inserting,
// deleting, sorting, clearing and changing the columns keep every text where
// a list with all its cells made would have it.
TEST_F(GridModelTest, RowsNotYetWrittenReadEmptyAndMoveWithTheOthers) {
    GridModel g;
    g.setMaxCols(2);
    g.setMaxRows(1000);
    g.setText(1, 3, QStringLiteral("c"));
    g.setText(2, 1, QStringLiteral("a"));
    EXPECT_EQ(g.text(1, 1000), QString());
    EXPECT_EQ(g.value(1, 999), 0.0);
    g.insertRows(2, 2);  // inside the written rows
    EXPECT_EQ(g.text(1, 5), QStringLiteral("c"));
    g.insertRows(500, 3);  // beyond them
    EXPECT_EQ(g.maxRows(), 1005);
    EXPECT_EQ(g.text(1, 5), QStringLiteral("c"));
    g.setText(1, 1005, QStringLiteral("z"));
    g.deleteRows(4, 1);  // removes a written and shifts a far row
    EXPECT_EQ(g.text(1, 4), QStringLiteral("c"));
    EXPECT_EQ(g.text(1, 1004), QStringLiteral("z"));
    g.deleteRows(900, 50);  // only rows without texts
    EXPECT_EQ(g.maxRows(), 954);
    EXPECT_EQ(g.text(1, 954), QStringLiteral("z"));
    g.setMaxCols(3);
    EXPECT_EQ(g.text(2, 1), QStringLiteral("a"));
    EXPECT_EQ(g.text(1, 954), QStringLiteral("z"));
    g.clearBlock(CellRange{1, 900, 3, 954});
    EXPECT_EQ(g.text(1, 954), QString());
    g.setText(1, 10, QStringLiteral("b"));
    g.sortRows({{1, 1}}, 1, 954);
    EXPECT_EQ(g.text(1, 1), QStringLiteral("b"));
    EXPECT_EQ(g.text(1, 2), QStringLiteral("c"));
    EXPECT_EQ(g.text(2, 3), QStringLiteral("a")) << "a row without a key text sorts below";
    g.setMaxRows(2);
    g.setMaxRows(500);
    EXPECT_EQ(g.text(1, 2), QStringLiteral("c"));
    EXPECT_EQ(g.text(2, 3), QString()) << "a row dropped and made again is empty";
}

// A row written at once holds what setText cell by cell would: texts past
// MaxCols are dropped, a row outside the grid or a column below 1 writes
// nothing, a row kept in the holder's form is decoded first, and the write
// counts as a change.
TEST_F(GridModelTest, RowTextsWriteWhatSetTextWould) {
    struct Fall {
        const char* name;
        int col, row;
        QStringList texte;
        QStringList zeile2;  // columns 1..3 of row 2 afterwards
    };
    const QString a = QStringLiteral("a"), b = QStringLiteral("b"), c = QStringLiteral("c"),
                  d = QStringLiteral("d");
    const QString alt = QStringLiteral("alt"), zwei = QStringLiteral("2");
    const std::vector<Fall> faelle = {
        {"whole row", 1, 2, {a, b, c}, {a, b, c}},
        {"from column 2", 2, 2, {a, b}, {alt, a, b}},
        {"past MaxCols", 2, 2, {a, b, c, d}, {alt, a, b}},
        {"empty texts clear", 1, 2, {QString(), QString()}, {QString(), QString(), zwei}},
        {"column 0", 0, 2, {a, b}, {alt, QString(), zwei}},
        {"row 0", 1, 0, {a, b}, {alt, QString(), zwei}},
        {"row past MaxRows", 1, 4, {a, b}, {alt, QString(), zwei}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        GridModel g;
        fill(g, {QStringLiteral("x"), alt, QStringLiteral("y")});
        const quint64 vorher = g.contentRevision();
        std::vector<QString> texte(f.texte.cbegin(), f.texte.cend());
        g.setRowTexts(f.col, f.row, texte);
        EXPECT_EQ((QStringList{g.text(1, 2), g.text(2, 2), g.text(3, 2)}), f.zeile2);
        EXPECT_EQ(column(g, 1).size(), 3);
        if (f.zeile2 != QStringList{alt, QString(), zwei})
            EXPECT_NE(g.contentRevision(), vorher);
        else
            EXPECT_EQ(g.text(1, 1), QStringLiteral("x"));
    }
    GridModel g;
    g.setMaxCols(3);
    g.setUndecodedRows(2, [](int entry, QString* cells) {
        cells[1] = QStringLiteral("q%1").arg(entry);
        cells[3] = QStringLiteral("r%1").arg(entry);
    });
    std::vector<QString> texte{QStringLiteral("neu")};
    g.setRowTexts(2, 2, texte);
    EXPECT_EQ((QStringList{g.text(1, 2), g.text(2, 2), g.text(3, 2)}),
              (QStringList{QStringLiteral("q1"), QStringLiteral("neu"), QStringLiteral("r1")}))
        << "the row's other cells are decoded first, not lost";
    EXPECT_EQ(g.undecodedEntry(1), 0) << "another row stays as it was";
}

// Rows kept in the holder's form decode once, on their first read or write
// of any cell, and keep their entry while others move, sort or change size.
TEST_F(GridModelTest, UndecodedRowsDecodeOnFirstUseAndMoveWithTheOthers) {
    GridModel g;
    g.setMaxCols(2);
    g.setMaxRows(3);
    g.setText(1, 1, QStringLiteral("alt"));
    const QStringList quelle{QStringLiteral("d"), QStringLiteral("b"), QStringLiteral("c"),
                             QStringLiteral("a")};
    g.setUndecodedRows(4, [&](int entry, QString* cells) {
        cells[1] = quelle[entry];
        cells[2] = QString::number(entry);
    });
    ASSERT_EQ(g.maxRows(), 4);
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(g.undecodedEntry(r), r - 1) << "nothing is decoded before it is used";
    EXPECT_EQ(g.text(2, 1), QStringLiteral("0")) << "the rows there before are gone";
    EXPECT_EQ(g.undecodedEntry(1), -1);
    g.setText(1, 2, QStringLiteral("B"));  // a write decodes the other cells first
    EXPECT_EQ(g.text(2, 2), QStringLiteral("1"));
    g.insertRows(3, 1);  // before entry 2
    EXPECT_EQ(g.undecodedEntry(3), -1);
    EXPECT_EQ(g.undecodedEntry(4), 2);
    g.deleteRows(1, 1);
    EXPECT_EQ(g.undecodedEntry(3), 2);
    EXPECT_EQ(g.undecodedEntry(4), 3);
    EXPECT_TRUE(g.text(0, 4).isEmpty());
    EXPECT_EQ(g.undecodedEntry(4), 3) << "the row header is not the holder's: reading it decodes nothing";
    g.clearBlock(CellRange{2, 3, 2, 3});  // clearing one cell keeps the row's others
    EXPECT_EQ(g.text(1, 3), QStringLiteral("c"));
    EXPECT_EQ(g.text(2, 3), QString());
    EXPECT_EQ(g.undecodedEntry(4), 3);
    g.setMaxCols(3);  // a new width decodes what was left for the old one
    EXPECT_EQ(g.undecodedEntry(4), -1);
    EXPECT_EQ(g.text(1, 4), QStringLiteral("a"));
    EXPECT_EQ(g.text(2, 4), QStringLiteral("3"));
    g.setUndecodedRows(2, [&](int entry, QString* cells) { cells[1] = quelle[entry + 2]; });
    g.sortRows({{1, 1}});  // a sort reads its keys through the decoder
    EXPECT_EQ(column(g, 1), (QStringList{QStringLiteral("a"), QStringLiteral("c")}))
        << "the new source's decoder is the one used";
}

// A long grid makes its rows where they are used (in blocks): rows far
// apart, rows on both sides of a block's edge and rows never used must read,
// move, mark and style as the rows of a short grid do, rows that stand for
// the holder's entries included.
TEST_F(GridModelTest, LongGridsKeepEveryRowAcrossTheirBlocks) {
    GridModel g;
    g.setMaxCols(2);
    g.setUndecodedRows(2000, [](int entry, QString* cells) { cells[1] = QString::number(entry); });
    EXPECT_EQ(g.text(1, 2000), QStringLiteral("1999")) << "the last row decodes as the first would";
    EXPECT_EQ(g.undecodedEntry(1000), 999) << "a row far from the used ones stands for its entry";
    g.setMarked(256, true);
    g.setMarked(257, true);  // on both sides of a block's edge
    g.setMarked(1999, true);
    EXPECT_EQ(g.markedRows(), (std::vector<int>{256, 257, 1999}));
    g.insertRows(100, 3);
    EXPECT_EQ(g.undecodedEntry(103), 99) << "the rows after the new ones keep their entries";
    EXPECT_EQ(g.text(1, 102), QString());
    EXPECT_EQ(g.text(1, 2003), QStringLiteral("1999"));
    EXPECT_EQ(g.markedRows(), (std::vector<int>{259, 260, 2002}));
    g.deleteRows(250, 10);  // takes the first marked row with it
    EXPECT_EQ(g.markedRows(), (std::vector<int>{250, 1992}));
    EXPECT_EQ(g.markedCount(), 2);
    EXPECT_EQ(g.text(1, 250), QStringLiteral("256"));
    g.setStyle(&CellStyle::bold, CellRange{1, 600, 1, 600}, true);
    g.setStyle(&CellStyle::bold, CellRange{1, -1, 1, -1}, false);  // the whole column's style replaces it
    EXPECT_FALSE(g.effectiveStyle(1, 600).bold.value_or(true));
    g.setMaxRows(300);  // ends inside a block that was made
    g.setMaxRows(1500);
    EXPECT_EQ(g.text(1, 300), QStringLiteral("306"));
    EXPECT_EQ(g.text(1, 301), QString()) << "a row dropped and made again is blank";
    EXPECT_EQ(g.undecodedEntry(1200), -1);
    EXPECT_FALSE(g.marked(1492));
    EXPECT_EQ(g.markedRows(), (std::vector<int>{250}));
}

// The marks are counted as they are set, and the grid reads its marked rows
// from the first of them on: every row operation must keep the count and
// that start right, which the rows' own marks are checked against here.
TEST_F(GridModelTest, MarkedRowsStayRightThroughEveryRowOperation) {
    struct Fall {
        const char* was;
        std::function<void(GridModel&)> tun;
        std::vector<int> markiert;
    };
    const std::vector<Fall> faelle{
        {"rows inserted above the marks", [](GridModel& g) { g.insertRows(1, 3); }, {7, 9, 12}},
        {"rows inserted between the marks", [](GridModel& g) { g.insertRows(5, 2); }, {4, 8, 11}},
        {"rows inserted below the marks", [](GridModel& g) { g.insertRows(10, 2); }, {4, 6, 9}},
        {"rows deleted above the marks", [](GridModel& g) { g.deleteRows(1, 2); }, {2, 4, 7}},
        {"the first marked row deleted", [](GridModel& g) { g.deleteRows(2, 3); }, {3, 6}},
        {"every marked row deleted", [](GridModel& g) { g.deleteRows(4, 6); }, {}},
        {"the grid cut below the first mark", [](GridModel& g) { g.setMaxRows(5); }, {4}},
        {"the grid emptied and grown again",
         [](GridModel& g) {
             g.setMaxRows(0);
             g.setMaxRows(12);
         },
         {}},
        {"the first mark taken away", [](GridModel& g) { g.setMarked(4, false); }, {6, 9}},
        {"a mark set above the others", [](GridModel& g) { g.setMarked(1, true); }, {1, 4, 6, 9}},
        // Descending by the numbers 1..12: the last row, marked too, comes first.
        {"the rows sorted backwards",
         [](GridModel& g) {
             g.setMarked(12, true);
             g.sortRows({SortKey{1, 2}});
         },
         {1, 4, 7, 9}},
    };
    for (const Fall& f : faelle) {
        GridModel g;
        g.setMaxCols(1);
        g.setMaxRows(12);
        for (int r = 1; r <= 12; ++r) g.setText(1, r, QString::number(r));
        for (const int r : {4, 6, 9}) g.setMarked(r, true);
        f.tun(g);
        std::vector<int> einzeln;
        for (int r = 1; r <= g.maxRows(); ++r)
            if (g.marked(r)) einzeln.push_back(r);
        EXPECT_EQ(einzeln, f.markiert) << f.was;
        EXPECT_EQ(g.markedRows(), f.markiert) << f.was;
        EXPECT_EQ(g.markedCount(), static_cast<int>(f.markiert.size())) << f.was;
        // Marks set afterwards are found as well.
        g.setMarked(g.maxRows(), true);
        EXPECT_EQ(g.markedRows().back(), g.maxRows()) << f.was;
    }
}

// A whole-column or sheet style replaces the cells' and rows' own values
// however the rows came and went before: styles given to rows of a grid
// emptied since are gone with them, new ones count again.
TEST_F(GridModelTest, WholeColumnStylesReplaceCellStylesAfterTheRowsWereMadeAnew) {
    GridModel g;
    g.setMaxCols(2);
    g.setMaxRows(3);
    g.setLocked(CellRange{2, 2, 2, 2}, true);
    g.setMaxRows(0);
    g.setMaxRows(3);
    EXPECT_FALSE(g.locked(2, 2)) << "the cell style went with its row";
    g.setLocked(CellRange{2, -1, 2, -1}, true);  // column 2
    EXPECT_TRUE(g.locked(2, 3));
    g.setLocked(CellRange{2, 3, 2, 3}, false);  // the cell's own value over it
    EXPECT_FALSE(g.locked(2, 3));
    g.setLocked(CellRange{2, -1, 2, -1}, true);
    EXPECT_TRUE(g.locked(2, 3)) << "the column's value replaces the cell's";
    g.setStyle(&CellStyle::bold, CellRange{-1, 1, -1, 1}, true);  // row 1
    g.setStyle(&CellStyle::bold, CellRange{}, false);             // the sheet
    EXPECT_FALSE(g.cellFont(1, 1).bold()) << "the sheet's value replaces the row's";
}

// Turning the drawing on again announces the row headers only when a row
// header text was written meanwhile: a list's rows show their numbers, and
// announcing them all would have the view walk every row.
TEST_F(GridModelTest, RowHeadersAreAnnouncedOnlyWhenOneWasWrittenWithTheDrawingOff) {
    GridModel g;
    g.setMaxCols(2);
    g.setMaxRows(5);
    std::vector<std::pair<int, int>> zeilenKoepfe;
    QObject::connect(&g, &QAbstractItemModel::headerDataChanged, [&](Qt::Orientation o, int first, int last) {
        if (o == Qt::Vertical) zeilenKoepfe.emplace_back(first, last);
    });
    g.setRedraw(false);
    g.setText(1, 2, QStringLiteral("a"));
    g.setRedraw(true);
    EXPECT_TRUE(zeilenKoepfe.empty());
    g.setRedraw(false);
    g.setText(0, 3, QStringLiteral("K"));
    g.setRedraw(true);
    EXPECT_EQ(zeilenKoepfe, (std::vector<std::pair<int, int>>{{0, 4}}));
    EXPECT_EQ(g.headerData(2, Qt::Vertical, Qt::DisplayRole).toString(), QStringLiteral("K"));
    g.setRedraw(false);
    g.setRedraw(true);
    EXPECT_EQ(zeilenKoepfe.size(), 1u) << "announced once";
}

}  // namespace
}  // namespace zk::grid
