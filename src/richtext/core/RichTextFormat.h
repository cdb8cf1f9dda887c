// Format properties of our own in the rich-text documents, and the length
// unit of their block formats.
//
// Qt has no double underline: a double-underlined run carries
// fontUnderline() true (so a plain Qt view shows at least one line) and the
// property kDoubleUnderline; the drawing on pages paints the second line.
// Lengths in block and table formats (indents, tab stops, column widths) are
// in the units of QTextDocument's own layout, 96 per inch: 15 twips each.
#pragma once

#include <QTextCharFormat>
#include <QtGlobal>

namespace zk::rtf {

// bool: the run is underlined twice.
inline constexpr int kDoubleUnderline = QTextFormat::UserProperty + 1;
// int: the \fcharset of the run's font, kept where it is not the default 0
// so that a symbol font's bytes are written back as bytes.
inline constexpr int kFontCharset = QTextFormat::UserProperty + 2;
// QVariantList: the 14 numbered tab stops of a paragraph as the rich-text
// control addresses them, each a QVariantList {position in twips (double),
// tab type}; the paragraph's tabPositions() hold the same stops sorted.
inline constexpr int kTabSlots = QTextFormat::UserProperty + 3;
// bool: the run is markup of the HTML text that the HTML reader does not
// know (the long texts' own tags among them); the HTML writer writes it back
// as it stands, unescaped.
inline constexpr int kRawMarkup = QTextFormat::UserProperty + 4;
// int, on a list format: the number the list starts with (1 when missing).
inline constexpr int kListStart = QTextFormat::UserProperty + 5;
// QString: the run is (part of) a merge field of that name; the run's text
// is what the field shows. The RTF form is
// {\field{\*\fldinst MERGEFIELD name}{\fldrslt text}}.
inline constexpr int kFieldName = QTextFormat::UserProperty + 6;
// int, beside kFieldName: the occurrence of the field in its document, so
// that two fields of one name side by side stay two units.
inline constexpr int kFieldKey = QTextFormat::UserProperty + 7;
// int, beside kFieldName: the field number of the merge-field table that
// the name was resolved to (0: none).
inline constexpr int kFieldNumber = QTextFormat::UserProperty + 8;

// int, on a table cell's format: the width the cell was given, in twips
// (\cellx); the column widths of its table stay as they are (TableCells.h).
inline constexpr int kCellWidth = QTextFormat::UserProperty + 9;
// int, on a table's format: the number the text server gave the table; in
// RTF an ignorable destination {\*\zktablenumber N} in each row's
// definition (kTableNumberWord), which other readers step over.
inline constexpr int kTableNumber = QTextFormat::UserProperty + 10;
inline constexpr const char* kTableNumberWord = "zktablenumber";
// int, on a run: the text-format number the text server's owner handed to
// the selection; kept with the text, written nowhere.
inline constexpr int kTextFormatNumber = QTextFormat::UserProperty + 11;

inline bool IsField(const QTextCharFormat& format) { return format.hasProperty(kFieldName); }

inline constexpr double kTwipsPerUnit = 15.0;

inline double TwipsToUnits(int twips) { return twips / kTwipsPerUnit; }
inline int UnitsToTwips(double units) { return qRound(units * kTwipsPerUnit); }

enum class UnderlineKind { None, Single, Double };

inline UnderlineKind Underline(const QTextCharFormat& format) {
    if (format.boolProperty(kDoubleUnderline)) return UnderlineKind::Double;
    return format.fontUnderline() ? UnderlineKind::Single : UnderlineKind::None;
}

inline void SetUnderline(QTextCharFormat& format, UnderlineKind kind) {
    format.setFontUnderline(kind != UnderlineKind::None);
    if (kind == UnderlineKind::Double)
        format.setProperty(kDoubleUnderline, true);
    else
        format.clearProperty(kDoubleUnderline);
}

}  // namespace zk::rtf
