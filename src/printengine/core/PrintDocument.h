// The document model of the print engine: a document of pages, each page a
// display list of items in paper coordinates (tenths of a millimetre from
// the paper's top left corner, y downwards). Preview, printer and PDF replay
// the same lists, so all three show the same page breaks.
#pragma once

#include <QImage>
#include <QLineF>
#include <QPicture>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

#include "printengine/core/PrintUnits.h"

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

enum class ItemKind { Text, Line, Rect, Image, Picture };

// One drawing on a page. Which fields count depends on the kind:
// Text: box (left, top, width, height of the run), baseline, text, font,
//       align and anchorX (the x the caller gave, paper coordinates);
// Line: line, penWidth; Rect: box, penWidth, filled, fillGrey (0 black ..
//       255 white); Image: box, image; Picture: picture (painter operations
//       recorded in paper coordinates through the page DC; text drawn there
//       is a Text item where a run can show it, see PageRecording.h).
struct PrintItem {
    ItemKind kind = ItemKind::Text;
    QRectF box;
    double baseline = 0.0;
    double anchorX = 0.0;
    QString text;
    PrintFontSpec font;
    TextAlign align = TextAlign::Left;
    QLineF line;
    double penWidth = 1.0;
    bool filled = false;
    int fillGrey = 0;
    QImage image;
    QPicture picture;
};

struct PrintPage {
    int kind = 0;    // page kind of the page events (0 an ordinary page)
    int number = 1;  // page number as printed
    QSizeF paper{kA4Width, kA4Height};
    std::vector<PrintItem> items;

    // The texts of the page's text runs, top to bottom, runs of one line
    // (same top) left to right and joined with one blank.
    QStringList textLines() const;
};

struct PrintDocument {
    QString title;
    std::vector<PrintPage> pages;
};

}  // namespace zk::print
