// The RTF writer: the RTF of a QTextDocument, as the record files and
// chains keep it (Windows-1252 bytes, \ansicpg1252).
//
// Written: the font table (with each run's charset), the colour table, per
// run font, size, bold, italic, underline (single and double),
// strike-through, super- and subscript, text and highlight colour; per
// paragraph alignment, indents, spacing, tab stops and page break before;
// line breaks, tabs and tables (\trleft, each cell's own width, frame lines
// and inner distances where it has them: TableCells.h). Characters 0x80-0xFF of Windows-1252 are
// written as \'xx, all others as \uN with "?" for readers without Unicode;
// a symbol font's private-use characters U+F0xx go back to their bytes.
// Merge fields (kFieldName runs) as MERGEFIELD fields; the paper, \info and
// user properties of RtfDocumentProps.h where the document has them.
// What the reader reads from this output is the same document.
#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace zk::rtf {

QByteArray Write(const QTextDocument& doc);

// The writer's pieces, for walks that write the same RTF without a
// document: a run's text in a font of character set `charset` (2: a symbol
// font), and a control word with its number.
void AppendRtfText(QByteArray& out, const QString& text, int charset);
void AppendRtfWord(QByteArray& out, const char* word, int value);

}  // namespace zk::rtf
