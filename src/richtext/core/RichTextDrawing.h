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
#pragma once

#include <QtGlobal>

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

}  // namespace zk::richtext
