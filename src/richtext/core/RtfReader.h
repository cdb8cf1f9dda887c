// The RTF reader: fills a QTextDocument from the RTF of a long text, head
// text, note, text module or letter.
//
// Read: fonts (with their charsets deciding the code page of \'xx), sizes,
// bold, italic, underline (single and double), strike-through, super- and
// subscript, text and highlight colours, \u characters, paragraphs with
// alignment, indents, spacing, tab stops and page breaks, line breaks, tabs
// and tables (cell widths, \trleft, the cells' frame lines \clbrdr* with
// \brdrw, their inner distances \clpadl and \clpadr: TableCells.h); merge
// fields as field runs (the result of any other field is plain text: no
// field is ever run), the paper and its margins, the \info group and the
// user properties (RtfDocumentProps.h); PNG and JPEG pictures (\pict with
// \pngblip or \jpegblip, also inside \shppict) as images of the document at
// their \picwgoal and \pichgoal size and scale. Other pictures, objects, headers,
// footers, style sheets, \* destinations and every other destination are
// stepped over.
//
// A text that does not start with "{\rtf" is plain Windows-1252 text: each
// line (CR LF, LF or CR) becomes a paragraph.
//
// Bad input (unbalanced braces, bad control words, out-of-range numbers,
// nesting deeper than kMaxGroupDepth, more than kMaxInputBytes) leaves what
// was read so far in the document and returns ok false with a reason.
#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>

class QTextDocument;

namespace zk::rtf {

inline constexpr int kMaxGroupDepth = 200;
inline constexpr qsizetype kMaxInputBytes = 32 * 1024 * 1024;

struct RtfReadResult {
    bool ok = true;
    QString error;          // what was wrong, for the trace; empty when ok
    qsizetype offset = -1;  // byte offset of the fault, -1 when ok
};

// Replaces the content of `into` (its default font stays).
RtfReadResult Read(const QByteArray& rtf, QTextDocument& into);

// True when `text` starts with "{\rtf".
bool IsRtf(const QByteArray& text);

// Whether a group opened by the control word `w` is one the reader steps
// over whole (style sheet, headers, footers, objects, ...).
bool IsSkippedDestination(std::string_view w);

}  // namespace zk::rtf
