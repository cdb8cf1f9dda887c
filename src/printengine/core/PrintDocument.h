// The document model of the print engine: a document of pages, each page a
// display list of items in paper coordinates (tenths of a millimetre from
// the paper's top left corner, y downwards). Preview, printer and PDF replay
// the same lists, so all three show the same page breaks.
#pragma once

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPicture>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <memory>
#include <type_traits>
#include <vector>

#include "printengine/core/PrintUnits.h"

class QTextDocument;

namespace zk::print {

// What a text run is drawn with. `family` is the resolved family that is
// drawn and embedded (see PrintFonts.h), `requested` the caller's name.
struct PrintFontSpec {
    QString requested = QStringLiteral("Arial");
    QString family = QStringLiteral("Liberation Sans");
    double size = 10.0;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const PrintFontSpec&) const = default;
};

// Alignment of a text run at its x: the values the callers pass.
enum class TextAlign { Left = 1, Right = 2, Centre = 3 };

enum class ItemKind { Text, Line, Rect, Image, Picture, RichText };

// One drawing on a page. Which fields count depends on the kind:
// Text: box (left, top, width, height of the run), baseline, text, font,
//       align, anchorX (the x the caller gave, paper coordinates), colour
//       and angle (tenths of a degree anticlockwise about the run's left
//       end on the baseline; the box is that of the unturned run);
// Line: line, penWidth, penStyle, colour; Rect: box, penWidth (0: no
//       frame), penStyle, colour (of the frame), filled, fill;
// Image: box, image; Picture: picture (never null: painter operations recorded in paper
//       coordinates through the page DC; text drawn there is a Text item
//       where a run can show it, see PageRecording.h);
// RichText: box (left, top, width and height of the block), richText (the
//       part of the text on this page, laid out at the box's width by the
//       rich-text drawing) and text (its plain text); with `clipped` only
//       what lies inside the box is drawn.
struct PrintItem {
    ItemKind kind = ItemKind::Text;
    QRectF box;
    double baseline = 0.0;
    double anchorX = 0.0;
    QString text;
    PrintFontSpec font;
    TextAlign align = TextAlign::Left;
    QColor colour = Qt::black;
    double angle = 0.0;
    QLineF line;
    double penWidth = 1.0;
    Qt::PenStyle penStyle = Qt::SolidLine;
    bool filled = false;
    QColor fill = Qt::black;
    QImage image;
    // Held apart, so that the many items of other kinds carry no empty picture.
    std::shared_ptr<const QPicture> picture;
    std::shared_ptr<const QTextDocument> richText;
    bool clipped = false;  // RichText: drawn only inside its box
};
// A page's display list moves its items when it grows, never copies them.
static_assert(std::is_nothrow_move_constructible_v<PrintItem>);

struct PrintPage {
    int kind = 0;    // page kind of the page events (0 an ordinary page)
    int number = 1;  // page number as printed
    QSizeF paper{kA4Width, kA4Height};
    std::vector<PrintItem> items;

    // The texts of the page's text runs, top to bottom, runs of one line
    // (same top) left to right and joined with one blank. Rich-text blocks
    // are not part of it.
    QStringList textLines() const;
};

struct PrintDocument {
    QString title;
    std::vector<PrintPage> pages;
};

}  // namespace zk::print
