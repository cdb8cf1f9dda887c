// Drawing a rich-text document onto any painter between two x positions,
// and measuring its height first, as the print engine places rich-text
// blocks on its pages.
//
// The painter's units are `dpi` dots per inch (the print engine's 254, so one
// unit is a tenth of a millimetre). The document is laid out at its width
// with design metrics and no hinting on a device of kLayoutScale times that
// resolution and drawn under a transform scaled down by as much, so that
// the font engines' whole-pixel sizes do not shift line breaks: measuring
// and drawing give the same lines on preview, printer and PDF. Block lengths
// (indents, spacing, tab stops) are in the document's 96 units per inch
// (see RichTextFormat.h). Double-underlined runs get their two lines here.
//
// PagedText lays a document out once at the width of a page's text area and
// splits it into pages of the area's height between whole lines, so that
// page p can be drawn onto any painter: the lines that begin on page p,
// none cut and none drawn twice.
#pragma once

#include <QtGlobal>

#include <memory>
#include <vector>

class QPainter;
class QTextDocument;

namespace zk::richtext {

// Layout resolution factor; equal to the print engine's font size scale.
inline constexpr double kLayoutScale = 100.0;
// Units per inch of the lengths in the documents' block formats.
inline constexpr double kDocumentUnitsPerInch = 96.0;

// The height the document takes at `width`, in the painter's units at `dpi`.
// The spacing before the first paragraph and after the last one is not part
// of it (the layout folds it into the edges of the block); spacing between
// paragraphs is.
qreal MeasureHeight(const QTextDocument& doc, qreal width, qreal dpi);

// Draws the document between x1 and x2 from y downwards; returns the height
// used (the same as MeasureHeight at x2 - x1). A width of zero or less or a
// resolution of zero or less draws nothing and returns 0.
qreal Draw(QPainter& painter, const QTextDocument& doc, qreal x1, qreal x2, qreal y, qreal dpi);

namespace RichTextDrawingDetail {
struct LaidOut;
}

// A document in pages of a text area `width` by `height` (painter units at
// `dpi`), as Draw measures and draws it.
class PagedText {
public:
    PagedText(const QTextDocument& doc, qreal width, qreal height, qreal dpi);
    ~PagedText();
    PagedText(const PagedText&) = delete;
    PagedText& operator=(const PagedText&) = delete;

    // At least 1 (an empty document is one empty page); a line higher than
    // the area stands alone on its page.
    int pageCount() const { return int(starts_.size()); }
    // Where page `page` (from 1) begins in the whole document's height.
    qreal pageStart(int page) const;
    // How far the lines of page `page` reach down from its start; more than
    // the area's height only for a line higher than the area; 0 outside
    // 1..pageCount.
    qreal pageHeight(int page) const;
    // Draws page `page` (from 1) with the text area's top left corner at
    // (x, y); a page outside 1..pageCount draws nothing.
    void drawPage(QPainter& painter, int page, qreal x, qreal y) const;
    // The text of page `page` alone, as a document of its own (a paragraph
    // that goes on from the page before has no first-line indent and no
    // spacing before there), for a print engine's rich-text block; empty
    // outside 1..pageCount.
    std::shared_ptr<const QTextDocument> pageDocument(int page) const;

private:
    std::unique_ptr<RichTextDrawingDetail::LaidOut> laid_;
    std::unique_ptr<QTextDocument> source_;
    std::vector<qreal> starts_;
    std::vector<qreal> ends_;  // the lowest line bottom of each page
    std::vector<int> firstChars_;
    qreal width_ = 0, height_ = 0;
};

}  // namespace zk::richtext
