// The text server's tables: insertion at a position, at the selection and in
// front of a field, the cells' texts, positions and attributes, the refused
// calls, removal, and a table written as RTF and read back.
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <gtest/gtest.h>

#include "richtext/core/RichTextFormat.h"
#include "richtext/core/RtfReader.h"
#include "richtext/core/TableCells.h"
#include "testsupport/Fixture.h"
#include "textserver/core/TextServer.h"

namespace TextServerTablesTestDetail {

using zk::textserver::FeldV3;
using zk::textserver::TextServer;

// Looks at the direct children of the root frame, so a table nested in a cell would not be found.
// A null result is what shows that a table was removed.
const QTextTable* FirstTable(const QTextDocument& doc) {
    for (QTextFrame* f : doc.rootFrame()->childFrames())
        if (auto* t = qobject_cast<QTextTable*>(f)) return t;
    return nullptr;
}

// Qt gives paragraph breaks in selectedText() as U+2029 and not as a line feed, so the comparison
// suits texts of a single paragraph.
QString Selected(TextServer& s) { return s.Cursor().selectedText(); }

class TextServerTablesTest : public zk::test::Fixture {
protected:
    TextServerTablesTest() { s_.ClearDocument(); }
    TextServer s_;
};

// Takes one table of two rows and three columns from insertion to removal. The server counts
// tables, rows and columns from 1 and Qt counts cells from 0, so the server's cell 1,1 is
// cellAt(0, 0).
TEST_F(TextServerTablesTest, CellsTextsPositionsAndAttributes) {
    // "Vorher" has six characters, so position 6 in the call below is the end of the first
    // paragraph.
    s_.InsertText(QStringLiteral("Vorher\nNachher"));
    // At the end of a paragraph: in front of the next one.
    ASSERT_TRUE(s_.TableInsert(1, 2, 3, 6));
    const QTextTable* t = FirstTable(s_.Document());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->rows(), 2);
    EXPECT_EQ(t->columns(), 3);
    EXPECT_EQ(s_.Document().begin().text(), QStringLiteral("Vorher"));
    EXPECT_EQ(s_.Cursor().block().text(), QStringLiteral("Nachher"));
    // The caret ends up behind the table, on the first character of "Nachher", so text inserted
    // next does not land in a cell.
    EXPECT_EQ(s_.SelStart(), t->lastPosition() + 1);

    const QString euro = QStringLiteral("über € 120,00 {\\}");
    EXPECT_TRUE(s_.TableCellText(1, 1, 1, QStringLiteral("NR. 7")));
    EXPECT_TRUE(s_.TableCellText(1, 2, 3, euro));
    EXPECT_EQ(s_.TableCellText(1, 1, 1), QStringLiteral("NR. 7"));
    EXPECT_EQ(s_.TableCellText(1, 2, 3), euro);
    EXPECT_TRUE(s_.TableCellText(1, 1, 2).isEmpty());
    for (const auto& [row, column, text] :
         {std::tuple{1, 1, QStringLiteral("NR. 7")}, std::tuple{2, 3, euro}}) {
        // TableCellStart counts from 1 and SelStart from 0, hence the minus one. The start is set
        // first because the length is measured from it.
        s_.SelStart(s_.TableCellStart(1, row, column) - 1);
        s_.SelLength(s_.TableCellLength(1, row, column));
        EXPECT_EQ(Selected(s_), text);
    }
    // The table has two rows and there is no table 2, so both calls fail. For reads, a start of 0
    // marks a missing cell, as valid starts begin at 1.
    EXPECT_FALSE(s_.TableCellText(1, 3, 1, QStringLiteral("x")));
    EXPECT_FALSE(s_.TableCellText(2, 1, 1, QStringLiteral("x")));
    EXPECT_EQ(s_.TableCellStart(1, 1, 4), 0);
    EXPECT_EQ(s_.TableCellLength(1, 0, 1), 0);

    // attribute, value: set in this order on cell 1,1, read back.
    const std::pair<int, int> attributes[] = {{1, 2000}, {2, 10}, {8, 30}, {10, 30}, {12, 60}, {0, 1418}};
    // Attribute 2 sets the border on several sides at once and 8 the bottom one alone, so 8 has to
    // follow 2 for the bottom to end at 30 while the left side stays at 10. Attribute 1 is the
    // width and 0 the left edge.
    for (const auto& [a, v] : attributes) EXPECT_TRUE(s_.TableCellAttribute(1, 1, 1, a, v)) << a;
    for (const auto& [a, v] : attributes) EXPECT_EQ(s_.TableCellAttribute(1, 1, 1, a), v) << a;
    const QTextTableCellFormat f = t->cellAt(0, 0).format().toTableCellFormat();
    EXPECT_EQ(zk::rtf::CellBorder(f, zk::rtf::CellSide::Left), 10);
    EXPECT_EQ(zk::rtf::CellBorder(f, zk::rtf::CellSide::Bottom), 30);
    // A later column's left edge sets the width of the one before it.
    EXPECT_EQ(s_.TableCellAttribute(1, 1, 2, 0), 1418 + 2000);
    // Column 2 starts at 1418 + 2000 = 3418. Moving the left edge of column 3 to 6000 therefore
    // makes column 2 exactly 2582 wide.
    EXPECT_TRUE(s_.TableCellAttribute(1, 1, 3, 0, 6000));
    EXPECT_EQ(s_.TableCellAttribute(1, 1, 2, 1), 6000 - 3418);
    EXPECT_FALSE(s_.TableCellAttribute(1, 1, 3, 0, 1000));  // left of the cell before
    // Attribute 3 is not supported: setting it fails and reading it gives -1. A negative width and
    // a row that does not exist are refused as well.
    EXPECT_FALSE(s_.TableCellAttribute(1, 1, 1, 3, 10));
    EXPECT_FALSE(s_.TableCellAttribute(1, 1, 1, 1, -1));
    EXPECT_FALSE(s_.TableCellAttribute(1, 3, 1, 1, 10));
    EXPECT_EQ(s_.TableCellAttribute(1, 1, 1, 3), -1);

    // The text of a cell is text: no cell or object properties on its characters.
    QTextCursor probe = t->cellAt(0, 0).firstCursorPosition();
    // A cursor's charFormat() describes the character in front of it, so the probe has to step
    // over the first character to see the format of the cell's text.
    probe.movePosition(QTextCursor::NextCharacter);
    EXPECT_FALSE(probe.charFormat().hasProperty(QTextFormat::ObjectType));
    EXPECT_FALSE(probe.charFormat().hasProperty(zk::rtf::kCellWidth));
    EXPECT_FALSE(s_.TableSwitch());
    s_.TableSwitch(true);
    EXPECT_TRUE(s_.TableSwitch());

    // Both are positions counted from 0: the start of the first cell, and the place right behind
    // the text of the last cell, which still belongs to that cell.
    const int inTable = s_.TableCellStart(1, 1, 1) - 1;
    const int inLastCell = s_.TableCellStart(1, 2, 3) - 1 + s_.TableCellLength(1, 2, 3);
    struct Refused {
        int number, rows, columns, position;
    };
    // The cases are a number in use, numbers below 1, no rows, no columns, 64 columns, a position
    // past the end, a negative position other than -1, and two positions inside the table.
    for (const Refused& r :
         {Refused{1, 1, 1, -1}, Refused{0, 1, 1, -1}, Refused{-3, 1, 1, -1}, Refused{2, 0, 1, -1},
          Refused{2, 1, 0, -1}, Refused{2, 1, 64, -1}, Refused{2, 1, 1, 99999}, Refused{2, 1, 1, -2},
          Refused{2, 1, 1, inTable}, Refused{2, 1, 1, inLastCell}})
        EXPECT_FALSE(s_.TableInsert(r.number, r.rows, r.columns, r.position))
            << r.number << " " << r.rows << " " << r.columns << " " << r.position;

    // Removal leaves the text exactly as it was before the insertion, with no extra paragraph. The
    // number is then unknown, so deleting it again fails.
    EXPECT_TRUE(s_.TableDelete(1));
    EXPECT_EQ(FirstTable(s_.Document()), nullptr);
    EXPECT_EQ(s_.Text(), QStringLiteral("Vorher\nNachher"));
    EXPECT_FALSE(s_.TableDelete(1));
}

TEST_F(TextServerTablesTest, AtTheSelectionAndInFrontOfAField) {
    s_.InsertText(QStringLiteral("AbcDef"));
    // The caret stands between "Abc" and "Def". Position -1 means the current selection, so the
    // paragraph is split there and the table goes between its halves.
    s_.SelStart(3);
    ASSERT_TRUE(s_.TableInsert(7, 1, 2, -1));
    s_.InsertText(QStringLiteral("X"));  // behind the table
    EXPECT_EQ(s_.Document().begin().text(), QStringLiteral("Abc"));
    EXPECT_EQ(s_.Cursor().block().text(), QStringLiteral("XDef"));
    EXPECT_TRUE(s_.TableDelete(7));

    FeldV3 summe;
    summe.Id = 524;
    summe.Name = QStringLiteral("Summen");
    summe.Platzhalter = QStringLiteral("{Summen}");
    s_.AddField(summe);
    s_.CommitFields();
    // characterCount() includes the final paragraph separator, so one less is the last position a
    // caret can take.
    s_.SelStart(s_.Document().characterCount() - 1);
    s_.InsertText(QStringLiteral("\nSumme: "));
    ASSERT_TRUE(s_.InsertField(524));
    // InsertField reports just success, so the key that FieldStart and FieldEnd need is read from
    // the format of the field's characters.
    int key = 0;
    for (auto it = s_.Document().lastBlock().begin(); !it.atEnd(); ++it)
        if (zk::rtf::IsField(it.fragment().charFormat()))
            key = it.fragment().charFormat().intProperty(zk::rtf::kFieldKey);
    // Three characters into "{Summen}". The next check makes sure that this position really lies
    // within the field.
    const int inside = s_.FieldStart(key) + 3;
    ASSERT_GT(s_.FieldEnd(key), inside);
    ASSERT_TRUE(s_.TableInsert(8, 1, 1, inside));
    const QTextTable* t = FirstTable(s_.Document());
    ASSERT_NE(t, nullptr);
    // The field is not split: the table goes in front of it and the field keeps all eight
    // characters of its placeholder.
    EXPECT_GT(s_.FieldStart(key), t->lastPosition());
    EXPECT_EQ(s_.FieldEnd(key) - s_.FieldStart(key), QStringLiteral("{Summen}").size());
}

TEST_F(TextServerTablesTest, WrittenAsRtfAndReadBack) {
    s_.InsertText(QStringLiteral("Rechnung"));
    ASSERT_TRUE(s_.TableInsert(1, 2, 2, -1));
    const int kWidths[] = {2551, 4536};
    for (int r = 1; r <= 2; ++r) {
        for (int c = 1; c <= 2; ++c) {
            s_.TableCellText(1, r, c, QStringLiteral("Zelle %1/%2").arg(r).arg(c));
            // The border for the whole cell comes first. The thicker bottom edge of cell 1,2 is
            // set after the loops, otherwise this call would overwrite it.
            s_.TableCellAttribute(1, r, c, 2, 10);
            s_.TableCellAttribute(1, r, c, 10, 30);
            s_.TableCellAttribute(1, r, c, 12, 30);
            s_.TableCellAttribute(1, r, c, 1, kWidths[c - 1]);
        }
    }
    // The left edge of the first cell becomes the left margin of the whole table. It moves the
    // table and leaves the column widths as they are.
    s_.TableCellAttribute(1, 1, 1, 0, 1418);
    s_.TableCellAttribute(1, 1, 2, 8, 30);

    QTextDocument back;
    ASSERT_TRUE(zk::rtf::Read(s_.GetRTF(), back).ok);
    const QTextTable* t = FirstTable(back);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->rows(), 2);
    ASSERT_EQ(t->columns(), 2);
    EXPECT_EQ(zk::rtf::UnitsToTwips(t->format().leftMargin()), 1418);
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 2; ++c) {
            const QTextTableCell cell = t->cellAt(r, c);
            const QTextTableCellFormat f = cell.format().toTableCellFormat();
            EXPECT_EQ(f.intProperty(zk::rtf::kCellWidth), kWidths[c]);
            EXPECT_EQ(zk::rtf::CellBorder(f, zk::rtf::CellSide::Top), 10);
            // Row 0, column 1 in Qt's counting is the server's cell 1,2, the one whose bottom edge
            // was set to 30.
            EXPECT_EQ(zk::rtf::CellBorder(f, zk::rtf::CellSide::Bottom), r == 0 && c == 1 ? 30 : 10);
            EXPECT_EQ(zk::rtf::CellPaddingLeft(f), 30);
            EXPECT_EQ(zk::rtf::CellPaddingRight(f), 30);
            QTextCursor text = cell.firstCursorPosition();
            text.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            EXPECT_EQ(text.selectedText(), QStringLiteral("Zelle %1/%2").arg(r + 1).arg(c + 1));
        }
    }
    EXPECT_EQ(back.toPlainText(), s_.Text());

    // The table keeps its number: a server that loads the text finds it.
    EXPECT_TRUE(s_.GetRTF().contains("{\\*\\zktablenumber1}"));
    const QString file = path(QStringLiteral("Tabelle.rtf"));
    ASSERT_TRUE(s_.SaveAs(file, 3));
    // This server knows nothing of the first one, so table number 1 can only come from the file.
    // Inserting another table 1 fails for that reason until the loaded one is deleted.
    TextServer geladen;
    ASSERT_TRUE(geladen.LoadDocument(file, 3));
    EXPECT_EQ(geladen.TableCellText(1, 2, 2), QStringLiteral("Zelle 2/2"));
    EXPECT_EQ(geladen.TableCellAttribute(1, 1, 2, 8), 30);
    EXPECT_FALSE(geladen.TableInsert(1, 1, 1, -1));
    EXPECT_TRUE(geladen.TableDelete(1));
}

}  // namespace TextServerTablesTestDetail
