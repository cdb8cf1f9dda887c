// Terms and units of the grid layer.
//
// Rows and columns count from 1; row 0 is the column header, column 0 the
// row header. A grid may have several column-header rows, addressed as
// kHeaderRow (-1000), kHeaderRow + 1, ... as well; row 0 is the first of them.
// Column widths are in character units, row heights in twips; one constant
// converts each to twips and twips to pixels.
#pragma once

#include <QColor>
#include <QString>
#include <optional>

namespace zk::grid {

// Cell types (the numbers the windows pass). Date cells hold "dd.mm.yyyy",
// time cells "hh:mm" texts; both sort by their day or time (GridSort.h).
namespace CellType {
enum : int { Date = 0, Edit = 1, Float = 2, StaticText = 5, Time = 6, Combo = 8, CheckBox = 10, Number = 13 };
}

// Horizontal alignment (TypeHAlign): 0 left, 1 right, 2 centred.
namespace HAlign {
enum : int { Left = 0, Right = 1, Centre = 2 };
}

// Character case of edit cells: 0 lower case, 1 as typed, 2 upper case.
namespace CharCase {
enum : int { Lower = 0, AsTyped = 1, Upper = 2 };
}

// Operation mode: 0 normal, 1 read-only, 2 row mode, 3 single selection,
// 4 multiple selection, 5 extended selection (rows are marked in 3 to 5).
namespace OperationMode {
enum : int { Normal = 0, ReadOnly = 1, Row = 2, Single = 3, Multi = 4, Extended = 5 };
}

inline constexpr int kHeaderRow = -1000;                 // first column-header row
inline constexpr double kTwipsPerCharUnit = 120.0;       // one column width unit
inline constexpr double kTwipsPerPixel = 15.0;           // the screen's twips per pixel
inline constexpr double kDefaultRowHeightTwips = 255.0;  // data and header rows
inline constexpr double kDefaultColWidth = 9.0;          // character units
inline constexpr double kDefaultRowHeaderWidth = 4.0;    // character units
inline constexpr int kDefaultMaxLength = 60;             // edit cells

// The width in character units of a column that shows a short text field of
// `zeichen` characters whole (a unit, a code): one unit per character, wide
// letters and the cell's margins on top.
constexpr double FeldSpaltenBreite(int zeichen) { return zeichen + 1.5; }
// The width in character units of a column that shows a date ("dd.mm.yyyy") whole.
inline constexpr double kDatumSpaltenBreite = 10.0;

// A colour as the settings store it (OLE colour: 0x00BBGGRR, or 0x800000nn
// for system colour nn, taken from the application's palette).
QColor FromOleColour(quint32 ole);
inline quint32 ToOleColour(const QColor& c) {
    return static_cast<quint32>(c.red() | (c.green() << 8) | (c.blue() << 16));
}

// The format of a column's cells.
struct ColumnFormat {
    int cellType = CellType::Edit;
    int maxLength = kDefaultMaxLength;  // edit cells
    int charCase = CharCase::AsTyped;   // edit cells
    int decimals = 2;                   // float and number cells
    bool thousands = false;             // float and number cells: separators shown
    double maxValue = 0.0;              // number cells: 0 no limit
};

// What one cell, row, column or the whole sheet may set; unset fields fall
// through (cell, then row, then column, then sheet).
struct CellStyle {
    std::optional<bool> locked;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<bool> strikeOut;
    std::optional<double> fontSize;
    std::optional<QString> fontName;
    std::optional<QColor> background;
    std::optional<QColor> foreground;
    std::optional<int> hAlign;
    std::optional<bool> borderTop;
    std::optional<bool> borderBottom;
    std::optional<bool> borderRight;
    std::optional<bool> borderLeft;
    // The right line drawn dotted.
    std::optional<bool> borderRightDotted;
    std::optional<int> maxLength;  // one cell's own limit

    bool empty() const {
        return !locked && !bold && !italic && !underline && !strikeOut && !fontSize && !fontName &&
               !background && !foreground && !hAlign && !borderTop && !borderBottom && !borderRight &&
               !borderLeft && !borderRightDotted && !maxLength;
    }
};

// How long the mouse rests on a cell before its tip shows.
inline constexpr int kCellTipDelayMs = 250;

// One sort key: column and order (1 ascending, 2 descending); column 0 no key.
struct SortKey {
    int col = 0;
    int order = 1;
};

}  // namespace zk::grid
