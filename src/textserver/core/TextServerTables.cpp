// The table operations of the text server: numbered QTextTables whose cells
// carry their widths, frame lines and inner distances (richtext TableCells.h),
// and the text-format number of a selection.
#include <QTextBlock>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <cmath>

#include "richtext/core/RichTextFormat.h"
#include "richtext/core/TableCells.h"
#include "textserver/core/TextServer.h"

namespace zk::textserver {

namespace TextServerTablesDetail {

// TableInsert refuses larger tables before it touches the document.
constexpr int kMaxRows = 4096;
constexpr int kMaxColumns = 63;  // as many as the RTF reader takes

// The numbers callers pass as `attribute` to both TableCellAttribute methods. For a number not
// listed here the setter returns false and the getter -1.
enum Attribute { kLeftEdge = 0, kWidth = 1, kFrame = 2, kRuleBelow = 8, kPadLeft = 10, kPadRight = 12 };

// Searches depth first, so tables nested in other tables or frames are found too. A table without
// the property reads as number 0, which is why callers must pass a number above 0.
QTextTable* FindTable(const QTextFrame* frame, int number) {
    for (QTextFrame* child : frame->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child))
            if (table->format().intProperty(zk::rtf::kTableNumber) == number) return table;
        if (QTextTable* inner = FindTable(child, number)) return inner;
    }
    return nullptr;
}

// True when `position` lies in a table (from its first cell's start to its
// last cell's end).
bool InTable(const QTextFrame* frame, int position) {
    for (QTextFrame* child : frame->childFrames()) {
        // Both ends count as inside: a cursor at the end of the last cell is still in the table,
        // one position further is not.
        if (qobject_cast<QTextTable*>(child) && position >= child->firstPosition() &&
            position <= child->lastPosition())
            return true;
        if (InTable(child, position)) return true;
    }
    return false;
}

// The cell (row and column from 1), invalid when the table has none there.
QTextTableCell CellOf(const QTextDocument& doc, int number, int row, int column) {
    // Unnumbered tables read as 0, so without this check a request for 0 could hit one of them.
    if (number <= 0) return {};
    const QTextTable* table = FindTable(doc.rootFrame(), number);
    if (!table || row < 1 || column < 1 || row > table->rows() || column > table->columns()) return {};
    // Callers count from 1, Qt from 0. In a merged area cellAt returns the cell that spans the
    // position.
    return table->cellAt(row - 1, column - 1);
}

// The character format of text entered at `f`: without field, object and
// cell properties (a cell's empty line carries the cell's).
QTextCharFormat PlainFormat(QTextCharFormat f) {
    for (const int p :
         {int(zk::rtf::kFieldName), int(zk::rtf::kFieldKey), int(zk::rtf::kFieldNumber),
          int(zk::rtf::kCellWidth), int(QTextFormat::ObjectIndex), int(QTextFormat::ObjectType)})
        f.clearProperty(p);
    // Walks Qt's consecutive property numbers from the row span to the last cell border brush,
    // which takes in the cell's spans, paddings and borders.
    for (int p = QTextFormat::TableCellRowSpan; p <= QTextFormat::TableCellRightBorderBrush; ++p)
        f.clearProperty(p);
    return f;
}

// The width of a column in twips: its cell's own, else the table's.
int ColumnTwips(const QTextTable& table, const QTextTableCell& cell, int column) {
    // `column` counts from 0 here. A column with no fixed width, or one beyond the list of
    // constraints, yields 0.
    const QTextTableCellFormat f = cell.format().toTableCellFormat();
    if (f.hasProperty(zk::rtf::kCellWidth)) return f.intProperty(zk::rtf::kCellWidth);
    const QTextLength l = table.format().columnWidthConstraints().value(column);
    return l.type() == QTextLength::FixedLength ? zk::rtf::UnitsToTwips(l.rawValue()) : 0;
}

// Stores the width twice: in the cell, where ColumnTwips looks first, and in the table's column
// constraint, which serves all rows. Cells of the same column in other rows keep their own stored
// width.
void SetColumnTwips(QTextTable& table, QTextTableCell& cell, int column, int twips) {
    QTextTableCellFormat f = cell.format().toTableCellFormat();
    f.setProperty(zk::rtf::kCellWidth, twips);
    cell.setFormat(f);
    QTextTableFormat tf = table.format();
    // The list may be shorter than the table has columns; it is padded with variable lengths so
    // that the index below exists.
    QList<QTextLength> widths = tf.columnWidthConstraints();
    while (widths.size() < table.columns()) widths.append(QTextLength());
    widths[column] = QTextLength(QTextLength::FixedLength, zk::rtf::TwipsToUnits(twips));
    tf.setColumnWidthConstraints(widths);
    table.setFormat(tf);
}

}  // namespace TextServerTablesDetail

// Merging changes this one property and leaves the rest of the formatting in a mixed selection
// alone. Without a selection it applies to text inserted next at the cursor.
void TextServer::TextFormat(qint32 number) {
    QTextCharFormat f;
    f.setProperty(zk::rtf::kTextFormatNumber, number);
    cursor_.mergeCharFormat(f);
}

// Answers for the single character at the cursor, not for a whole mixed selection; 0 when no
// number was set.
qint32 TextServer::TextFormat() const { return cursor_.charFormat().intProperty(zk::rtf::kTextFormatNumber); }

// A `position` of -1 means the start of the current selection, other values are document positions
// from 0. The checks come before the first change, so a refusal there leaves the document and
// cursor_ as they were.
bool TextServer::TableInsert(int number, int rows, int columns, int position) {
    namespace D = TextServerTablesDetail;
    // Numbers must be unique, because FindTable returns the first match and a second table with
    // the same number could not be reached.
    if (number <= 0 || D::FindTable(doc_.rootFrame(), number)) return false;
    if (rows < 1 || columns < 1 || rows > D::kMaxRows || columns > D::kMaxColumns) return false;
    // characterCount() includes the final paragraph separator, so the last valid cursor position
    // is one less.
    if (position < -1 || position >= doc_.characterCount()) return false;
    QTextCursor at(&doc_);
    at.setPosition(position < 0 ? cursor_.selectionStart() : position);
    if (D::InTable(doc_.rootFrame(), at.position())) return false;
    // A given position at the end of a non-empty paragraph moves to the start of the next one,
    // unless that lies in a table. With "abc" at positions 0 to 2, position 3 becomes 4.
    if (position >= 0 && at.atBlockEnd() && !at.atBlockStart() && at.block().next().isValid()) {
        QTextCursor next(&doc_);
        next.setPosition(at.block().next().position());
        if (!D::InTable(doc_.rootFrame(), next.position())) at = next;
    }
    // Not into a field: in front of it.
    while (at.position() > 0) {
        // At a block start charFormat() describes the character behind the cursor instead of the
        // one in front, so the comparison below would not hold.
        if (at.atBlockStart()) break;
        const QTextCharFormat before = at.charFormat();  // of the character in front of the position
        QTextCursor right(at);
        if (!right.movePosition(QTextCursor::NextCharacter)) break;
        const QTextCharFormat next = right.charFormat();  // of the character at it
        // Steps left only while the characters on both sides belong to the same field. For a field
        // on characters 5 to 7, position 7 goes to 6, then 5, and stops there because character 4
        // is outside it.
        if (!zk::rtf::IsField(before) || !zk::rtf::IsField(next) ||
            before.intProperty(zk::rtf::kFieldKey) != next.intProperty(zk::rtf::kFieldKey))
            break;
        at.movePosition(QTextCursor::PreviousCharacter);
    }

    const zk::rtf::PageSetup page = Page();
    // Each column gets at least 567 twips, even when the margins leave less. Paper of 11906 with
    // margins of 1417 leaves 9072, so three columns get 3024 each; the integer division below
    // drops any remainder.
    const int usable = std::max(page.paperWidth - page.marginLeft - page.marginRight, 567 * columns);
    QTextTableFormat format;
    format.setBorderCollapse(true);
    format.setBorder(0);
    format.setCellSpacing(0);
    format.setCellPadding(0);
    format.setProperty(zk::rtf::kTableNumber, number);
    QList<QTextLength> widths;
    for (int c = 0; c < columns; ++c)
        widths.append(QTextLength(QTextLength::FixedLength, zk::rtf::TwipsToUnits(usable / columns)));
    format.setColumnWidthConstraints(widths);

    QTextTable* table = at.insertTable(rows, columns, format);
    if (!table) return false;
    // A fresh cursor drops the old selection and goes directly behind the table, so that text
    // entered next does not land in a cell.
    cursor_ = QTextCursor(&doc_);
    cursor_.setPosition(std::min(table->lastPosition() + 1, doc_.characterCount() - 1));
    return true;
}

bool TextServer::TableDelete(int number) {
    QTextTable* table = number > 0 ? TextServerTablesDetail::FindTable(doc_.rootFrame(), number) : nullptr;
    if (!table) return false;
    QTextCursor c(&doc_);
    // The selection takes in the table's start and end markers. A selection inside the table would
    // only empty its cells and leave the grid.
    c.setPosition(table->firstPosition() - 1);
    c.setPosition(table->lastPosition() + 1, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    // Also drops any selection, since setPosition moves the anchor along.
    cursor_.setPosition(std::min(cursor_.position(), doc_.characterCount() - 1));
    return true;
}

// Replaces the whole content of the cell. Each line feed in `text` starts a new paragraph, so
// "a\r\nb" gives two.
bool TextServer::TableCellText(int number, int row, int column, const QString& text) {
    const QTextTableCell cell = TextServerTablesDetail::CellOf(doc_, number, row, column);
    if (!cell.isValid()) return false;
    QTextCursor c = cell.firstCursorPosition();
    c.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    c.insertText(plain, TextServerTablesDetail::PlainFormat(c.charFormat()));
    return true;
}

// An empty string stands both for an empty cell and for a missing one. Line breaks within a
// paragraph stay as Unicode line separators, because only paragraph separators are converted.
QString TextServer::TableCellText(int number, int row, int column) const {
    const QTextTableCell cell = TextServerTablesDetail::CellOf(doc_, number, row, column);
    if (!cell.isValid()) return {};
    QTextCursor c = cell.firstCursorPosition();
    c.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    QString text = c.selectedText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

bool TextServer::TableCellAttribute(int number, int row, int column, int attribute, int value) {
    namespace D = TextServerTablesDetail;
    QTextTableCell cell = D::CellOf(doc_, number, row, column);
    if (!cell.isValid() || value < 0) return false;
    // A valid cell implies that the table exists, so the result can be dereferenced.
    QTextTable& table = *D::FindTable(doc_.rootFrame(), number);
    QTextTableCellFormat f = cell.format().toTableCellFormat();
    using zk::rtf::CellSide;
    switch (attribute) {
        case D::kLeftEdge: {
            // The first column's edge is the left margin of the table, so this moves all rows.
            if (column == 1) {
                QTextTableFormat tf = table.format();
                tf.setLeftMargin(zk::rtf::TwipsToUnits(value));
                table.setFormat(tf);
                return true;
            }
            // Any other edge is moved by resizing the column in front, which shifts the columns to
            // the right along with it. If column 2 starts at 3024, moving column 3 to 7000 makes
            // column 2 3976 wide.
            const int before = TableCellAttribute(number, row, column - 1, D::kLeftEdge);
            // An edge left of the previous column's start would need a negative width; an equal
            // one gives width 0.
            if (value < before) return false;
            QTextTableCell previous = table.cellAt(row - 1, column - 2);
            D::SetColumnTwips(table, previous, column - 2, value - before);
            return true;
        }
        // Returns at once because SetColumnTwips has stored the cell's format itself; writing back
        // `f`, read earlier, would restore the old width.
        case D::kWidth: D::SetColumnTwips(table, cell, column - 1, value); return true;
        case D::kFrame:
            for (const CellSide side : {CellSide::Top, CellSide::Left, CellSide::Bottom, CellSide::Right})
                zk::rtf::SetCellBorder(f, side, value);
            break;
        case D::kRuleBelow: zk::rtf::SetCellBorder(f, CellSide::Bottom, value); break;
        case D::kPadLeft: zk::rtf::SetCellPaddingLeft(f, value); break;
        case D::kPadRight: zk::rtf::SetCellPaddingRight(f, value); break;
        default: return false;
    }
    cell.setFormat(f);
    // Comes after setFormat so that the table already holds the changed cell.
    zk::rtf::ShowCellLines(table);
    return true;
}

int TextServer::TableCellAttribute(int number, int row, int column, int attribute) const {
    namespace D = TextServerTablesDetail;
    const QTextTableCell cell = D::CellOf(doc_, number, row, column);
    if (!cell.isValid()) return -1;
    const QTextTable& table = *D::FindTable(doc_.rootFrame(), number);
    const QTextTableCellFormat f = cell.format().toTableCellFormat();
    using zk::rtf::CellSide;
    switch (attribute) {
        case D::kLeftEdge: {
            // Adds the widths in front of the column to the table's margin: margin 100 and widths
            // 3000 and 2000 put column 3 at 5100. Columns without a known width add 0.
            int left = zk::rtf::UnitsToTwips(table.format().leftMargin());
            for (int c = 1; c < column; ++c)
                left += D::ColumnTwips(table, table.cellAt(row - 1, c - 1), c - 1);
            return left;
        }
        case D::kWidth: return D::ColumnTwips(table, cell, column - 1);
        // The top line stands for the whole frame; the bottom one may differ after kRuleBelow was
        // set.
        case D::kFrame: return zk::rtf::CellBorder(f, CellSide::Top);
        case D::kRuleBelow: return zk::rtf::CellBorder(f, CellSide::Bottom);
        // A negative padding is reported as 0, which keeps -1 for a missing cell or unknown
        // attribute.
        case D::kPadLeft: return std::max(zk::rtf::CellPaddingLeft(f), 0);
        case D::kPadRight: return std::max(zk::rtf::CellPaddingRight(f), 0);
        default: return -1;
    }
}

// Counts from 1, which leaves 0 free to mean that there is no such cell.
int TextServer::TableCellStart(int number, int row, int column) const {
    const QTextTableCell cell = TextServerTablesDetail::CellOf(doc_, number, row, column);
    return cell.isValid() ? cell.firstCursorPosition().position() + 1 : 0;
}

// Paragraph breaks inside the cell count as one character each. 0 means empty or missing;
// TableCellStart tells the two apart.
int TextServer::TableCellLength(int number, int row, int column) const {
    const QTextTableCell cell = TextServerTablesDetail::CellOf(doc_, number, row, column);
    return cell.isValid() ? cell.lastCursorPosition().position() - cell.firstCursorPosition().position() : 0;
}

}  // namespace zk::textserver
