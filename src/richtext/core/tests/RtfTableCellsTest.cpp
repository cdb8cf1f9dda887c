// Table cells in RTF: each cell's width (also when rows differ), the row's
// left edge, the frame lines per side and the inner distances, read from a
// word processor's form, written and read back unchanged.
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <gtest/gtest.h>

#include "richtext/core/RichTextFormat.h"
#include "richtext/core/RtfReader.h"
#include "richtext/core/RtfWriter.h"
#include "richtext/core/TableCells.h"

namespace RtfTableCellsTestDetail {

using zk::rtf::CellSide;

// Tables are checked cell by cell, once from a fixed source and once from a document built here,
// written and read back. FirstTable finds the table among the child frames of the root, CellFormat
// and CellText get at a single cell, and LookOf gathers its measures into one Look that compares
// as a whole. FirstTable gives null when there is no table, so the tests assert on it before going
// on.
QTextTable* FirstTable(const QTextDocument& doc) {
    for (QTextFrame* f : doc.rootFrame()->childFrames())
        if (auto* t = qobject_cast<QTextTable*>(f)) return t;
    return nullptr;
}

// The cell's format is returned by value; changing it does not touch the table until it is given
// back with setFormat.
QTextTableCellFormat CellFormat(const QTextTable& t, int row, int column) {
    return t.cellAt(row, column).format().toTableCellFormat();
}

// Selects from the first to the last position within the cell, so the text of neighbouring cells
// stays out.
QString CellText(const QTextTable& t, int row, int column) {
    QTextCursor c = t.cellAt(row, column).firstCursorPosition();
    c.setPosition(t.cellAt(row, column).lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return c.selectedText();
}

// What a cell carries: width, lines top/left/bottom/right, distances.
struct Look {
    // All numbers are in twips. A padding of -1 means that the cell sets none, which is not the
    // same as a padding of 0.
    int width;
    int top, left, bottom, right;
    int padLeft, padRight;
    // EXPECT_EQ needs the comparison; being defaulted, it takes in every member, also ones added
    // later.
    bool operator==(const Look&) const = default;
};

// The values are listed in the order of Look's members, so both have to change together.
Look LookOf(const QTextTable& t, int row, int column) {
    const QTextTableCellFormat f = CellFormat(t, row, column);
    return {f.intProperty(zk::rtf::kCellWidth),
            zk::rtf::CellBorder(f, CellSide::Top),
            zk::rtf::CellBorder(f, CellSide::Left),
            zk::rtf::CellBorder(f, CellSide::Bottom),
            zk::rtf::CellBorder(f, CellSide::Right),
            zk::rtf::CellPaddingLeft(f),
            zk::rtf::CellPaddingRight(f)};
}

// Two rows of other widths, a left edge, lines with and without \brdrw, a
// line switched off, a row line that is not the cell's, inner distances.
const char kWordProcessorTable[] =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}"
    "\\trowd\\trgaph70\\trleft1418\\trbrdrt\\brdrs\\brdrw40"
    "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw30\\clbrdrr\\brdrs"
    "\\clpadl30\\clpadfl3\\clpadr60\\clpadfr3\\cellx3969"
    "\\clbrdrb\\brdrnone\\cellx6520\r\n"
    "\\pard\\intbl NR. 7\\cell\\pard\\intbl\\qr \\b 120,00\\b0\\cell\\row\r\n"
    "\\trowd\\trgaph70\\trleft1418\\cellx2000\\clbrdrb\\brdrs\\brdrw15\\cellx6520\r\n"
    "\\pard\\intbl Gesamt\\cell\\pard\\intbl\\cell\\row\r\n"
    "\\pard Danach\\par}";

TEST(RtfTableCells, ReadFromAWordProcessorsForm) {
    QTextDocument doc;
    ASSERT_TRUE(zk::rtf::Read(kWordProcessorTable, doc).ok);
    const QTextTable* t = FirstTable(doc);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->rows(), 2);
    ASSERT_EQ(t->columns(), 2);
    // \trleft is kept once as the table's left margin and is not part of the first cell's width.
    EXPECT_EQ(zk::rtf::UnitsToTwips(t->format().leftMargin()), 1418);
    EXPECT_TRUE(t->format().borderCollapse());
    EXPECT_EQ(t->format().border(), 0);

    // Widths are differences of right edges, and the first counts from the row's left edge: 3969 -
    // 1418 = 2551. The right line has no \brdrw and gets 10, and the row's own top line of 40 does
    // not reach the cell.
    EXPECT_EQ(LookOf(*t, 0, 0), (Look{2551, 10, 10, 30, 10, 30, 60}));
    // Neither \trgaph70 nor the first cell's distances carry over, so both paddings stay unset.
    EXPECT_EQ(LookOf(*t, 0, 1), (Look{2551, 0, 0, 0, 0, -1, -1}));
    // A line switched off has width 0 like one never mentioned, so the width alone cannot tell
    // them apart; the property has to be present.
    EXPECT_TRUE(zk::rtf::HasCellBorder(CellFormat(*t, 0, 1), CellSide::Bottom));  // \brdrnone
    // The second row has its own edges: 2000 - 1418 = 582, then 6520 - 2000 = 4520. Taking the
    // column widths of the first row would give wrong numbers here.
    EXPECT_EQ(LookOf(*t, 1, 0), (Look{582, 0, 0, 0, 0, -1, -1}));
    EXPECT_EQ(LookOf(*t, 1, 1), (Look{4520, 0, 0, 15, 0, -1, -1}));
    EXPECT_EQ(CellText(*t, 0, 0), QStringLiteral("NR. 7"));
    EXPECT_EQ(CellText(*t, 0, 1), QStringLiteral("120,00"));
    EXPECT_EQ(CellText(*t, 1, 0), QStringLiteral("Gesamt"));
    EXPECT_EQ(t->cellAt(0, 1).firstCursorPosition().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
}

TEST(RtfTableCells, WrittenAndReadBackUnchanged) {
    QTextDocument doc;
    QTextCursor c(&doc);
    c.insertText(QStringLiteral("Vorher"));
    QTextTableFormat tf;
    tf.setLeftMargin(zk::rtf::TwipsToUnits(283));
    // The third column is 1417 wide, while the first row's third cell gets 2000 below, so the
    // cell's own width has to win over the column's.
    tf.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, zk::rtf::TwipsToUnits(2835)),
                                  QTextLength(QTextLength::FixedLength, zk::rtf::TwipsToUnits(1417)),
                                  QTextLength(QTextLength::FixedLength, zk::rtf::TwipsToUnits(1417))});
    QTextTable* t = c.insertTable(2, 3, tf);
    zk::rtf::ShowCellLines(*t);
    const Look looks[2][3] = {
        {{2835, 10, 10, 10, 10, 30, 30}, {1417, 0, 0, 30, 0, -1, -1}, {2000, 0, 0, 0, 0, 0, 85}},
        {{2835, 0, 0, 15, 0, -1, 0}, {1417, 0, 0, 0, 0, -1, -1}, {1417, 0, 0, 0, 0, -1, -1}}};
    for (int r = 0; r < 2; ++r) {
        for (int col = 0; col < 3; ++col) {
            const Look& l = looks[r][col];
            QTextTableCell cell = t->cellAt(r, col);
            QTextTableCellFormat f = cell.format().toTableCellFormat();
            f.setProperty(zk::rtf::kCellWidth, l.width);
            // A width of 0 leaves the line unset, whereas the paddings below are set from 0
            // upwards, because 0 is a real distance and only -1 means none.
            if (l.top) zk::rtf::SetCellBorder(f, CellSide::Top, l.top);
            if (l.left) zk::rtf::SetCellBorder(f, CellSide::Left, l.left);
            if (l.bottom) zk::rtf::SetCellBorder(f, CellSide::Bottom, l.bottom);
            if (l.right) zk::rtf::SetCellBorder(f, CellSide::Right, l.right);
            if (l.padLeft >= 0) zk::rtf::SetCellPaddingLeft(f, l.padLeft);
            if (l.padRight >= 0) zk::rtf::SetCellPaddingRight(f, l.padRight);
            cell.setFormat(f);
            // Braces and a backslash are in the text so that the writer also has to escape them
            // inside cells.
            cell.firstCursorPosition().insertText(QStringLiteral("Z%1S%2 {\\}").arg(r + 1).arg(col + 1));
        }
    }

    const QByteArray rtf = zk::rtf::Write(doc);
    EXPECT_TRUE(rtf.contains("\\trleft283"));
    // The right edge adds up from the left margin: 283 + 2835 + 1417 = 4535. The last cell's own
    // width then gives 4535 + 2000 = 6535.
    EXPECT_TRUE(rtf.contains("\\clbrdrb\\brdrs\\brdrw30\\cellx4535"));
    EXPECT_TRUE(rtf.contains("\\clpadl0\\clpadfl3\\clpadr85\\clpadfr3\\cellx6535"));
    QTextDocument back;
    ASSERT_TRUE(zk::rtf::Read(rtf, back).ok);
    const QTextTable* b = FirstTable(back);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->rows(), 2);
    ASSERT_EQ(b->columns(), 3);
    for (int r = 0; r < 2; ++r) {
        for (int col = 0; col < 3; ++col) {
            EXPECT_EQ(LookOf(*b, r, col), looks[r][col]) << r << " " << col;
            EXPECT_EQ(CellText(*b, r, col), QStringLiteral("Z%1S%2 {\\}").arg(r + 1).arg(col + 1));
        }
    }
    // Writing what was read must give the same bytes, which also catches differences that Look
    // does not hold.
    EXPECT_EQ(zk::rtf::Write(back), rtf);
}

}  // namespace RtfTableCellsTestDetail
