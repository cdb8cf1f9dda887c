/*
 * Lays out a copy of a rich-text document at a very high resolution and measures or paints it in
 * the painter's own units. Lay does the preparation for both the single-block functions and
 * PagedText: it clones the source, scales its lengths, sets aside the double underlines and fixes
 * the width. Everything inside LaidOut is in layout pixels; dividing by its scale gives painter
 * units. PagedText keeps one such layout, records where each page begins as a height and as a
 * character position, and uses the first to draw pages and the second to cut page documents.
 */
#include "richtext/core/RichTextDrawing.h"

#include <algorithm>

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <memory>
#include <vector>

#include "richtext/core/RichTextFormat.h"

namespace zk::richtext {

namespace RichTextDrawingDetail {

// A run underlined twice, as a range of the laid-out copy.
struct DoubleRun {
    int start = 0;
    int end = 0;
    QTextCharFormat format;
};

// A copy of the document laid out for one width and resolution. The device
// is declared first so that it outlives the copy's layout.
struct LaidOut {
    QImage device;
    double scale = 1.0;  // device pixels per painter unit
    std::unique_ptr<QTextDocument> doc;
    // The positions hold only while the text of `doc` stays unchanged; changes of format do not
    // move them.
    std::vector<DoubleRun> doubleRuns;
};

// One pixel is enough, because the image serves only as a source of resolution and font metrics.
// At 254 dpi it gets 254 * 100 / 0.0254 = 1000000 dots per metre, which is 25400 dpi.
QImage LayoutDevice(qreal dpi) {
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    const int dotsPerMetre = qRound(dpi * kLayoutScale / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
}

// Horizontal block lengths from document units to device pixels. Tab stops
// and the spacing before and after are left alone: the layout scales those
// by the device's resolution itself.
void ScaleBlockLengths(QTextDocument& doc, double pixelsPerUnit) {
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QTextBlockFormat f = b.blockFormat();
        f.setLeftMargin(f.leftMargin() * pixelsPerUnit);
        f.setRightMargin(f.rightMargin() * pixelsPerUnit);
        f.setTextIndent(f.textIndent() * pixelsPerUnit);
        // This replaces the whole block format, so `f` starts as a copy of the old one to keep
        // alignment, tab stops and the rest.
        QTextCursor(b).setBlockFormat(f);
    }
}

// No hinting on every run; double underlines are taken out of the runs
// (both lines are painted by DrawDoubleUnderlines).
std::vector<DoubleRun> PrepareRuns(QTextDocument& doc) {
    // The runs are collected before any format is changed, since merging formats can split or join
    // the fragments being iterated. The saved format also keeps the font and colour for the later
    // painting.
    std::vector<DoubleRun> runs;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (rtf::Underline(fragment.charFormat()) == rtf::UnderlineKind::Double)
                runs.push_back(
                    {fragment.position(), fragment.position() + fragment.length(), fragment.charFormat()});
        }
    QTextCursor all(&doc);
    all.select(QTextCursor::Document);
    QTextCharFormat noHinting;
    noHinting.setFontHintingPreference(QFont::PreferNoHinting);
    all.mergeCharFormat(noHinting);
    for (const DoubleRun& run : runs) {
        QTextCursor c(&doc);
        c.setPosition(run.start);
        c.setPosition(run.end, QTextCursor::KeepAnchor);
        QTextCharFormat plain;
        plain.setFontUnderline(false);
        c.mergeCharFormat(plain);
    }
    return runs;
}

std::unique_ptr<LaidOut> Lay(const QTextDocument& source, qreal width, qreal dpi) {
    auto laid = std::make_unique<LaidOut>();
    laid->device = LayoutDevice(dpi);
    const double deviceDpi = laid->device.logicalDpiY();
    // Read back from the device instead of using kLayoutScale, because the device rounds its
    // resolution to whole numbers. At 254 dpi this is 25400 / 254 = 100.
    laid->scale = deviceDpi / dpi;
    laid->doc.reset(source.clone());
    QTextDocument& doc = *laid->doc;
    QFont font = doc.defaultFont();
    font.setHintingPreference(QFont::PreferNoHinting);
    doc.setDefaultFont(font);
    doc.setUseDesignMetrics(true);
    doc.setDocumentMargin(0);
    // At 25400 dpi the factor is about 264.6, so an indent of 48 units, half an inch, becomes
    // 12700 pixels.
    ScaleBlockLengths(doc, deviceDpi / kDocumentUnitsPerInch);
    laid->doubleRuns = PrepareRuns(doc);
    doc.setPageSize(QSizeF(0, 0));  // no layout before the device and the width are set
    doc.documentLayout()->setPaintDevice(&laid->device);
    doc.setTextWidth(width * laid->scale);
    return laid;
}

qreal Height(const LaidOut& laid) { return laid.doc->documentLayout()->documentSize().height() / laid.scale; }

// Two lines under each double-underlined run, on every line it spans: the
// first where a single underline goes, the second one line width below it.
void DrawDoubleUnderlines(QPainter& painter, const LaidOut& laid) {
    // All coordinates here are layout pixels, so the painter must already carry the scaled-down
    // transform that the text was drawn under.
    const QTextDocument& doc = *laid.doc;
    for (const DoubleRun& run : laid.doubleRuns) {
        const QTextBlock block = doc.findBlock(run.start);
        const QTextLayout* layout = block.layout();
        if (!layout) continue;
        const QFont font = run.format.font().resolve(doc.defaultFont());
        const QFontMetricsF metrics(font, &laid.device);
        // The floor of one pixel keeps the lines visible for fonts that report a thinner line.
        const qreal thickness = qMax(metrics.lineWidth(), 1.0);
        const qreal offset = qMax(metrics.underlinePos(), thickness);
        const QColor colour = run.format.hasProperty(QTextFormat::ForegroundBrush)
                                  ? run.format.foreground().color()
                                  : QColor(Qt::black);
        const int from = run.start - block.position();
        const int to = run.end - block.position();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            // The part of the run on this line, in positions relative to the block. A run at 14 to
            // 20 in a block starting at 10 covers 4 to 10; on a line holding characters 0 to 5
            // that leaves 4 to 6, and the next line takes the rest.
            const int a = qMax(from, line.textStart());
            const int b = qMin(to, line.textStart() + line.textLength());
            if (a >= b) continue;
            const qreal left = layout->position().x() + line.cursorToX(a);
            const qreal right = layout->position().x() + line.cursorToX(b);
            const qreal baseline = layout->position().y() + line.y() + line.ascent();
            const qreal top = baseline + offset - thickness / 2;
            painter.fillRect(QRectF(left, top, right - left, thickness), colour);
            // Two thicknesses down from the first top leaves a gap of one: with a thickness of 10
            // the lines cover 0 to 10 and 20 to 30.
            painter.fillRect(QRectF(left, top + 2 * thickness, right - left, thickness), colour);
        }
    }
}

}  // namespace RichTextDrawingDetail

qreal MeasureHeight(const QTextDocument& doc, qreal width, qreal dpi) {
    if (width <= 0 || dpi <= 0) return 0;
    return RichTextDrawingDetail::Height(*RichTextDrawingDetail::Lay(doc, width, dpi));
}

qreal Draw(QPainter& painter, const QTextDocument& doc, qreal x1, qreal x2, qreal y, qreal dpi) {
    if (x2 - x1 <= 0 || dpi <= 0) return 0;
    const auto laid = RichTextDrawingDetail::Lay(doc, x2 - x1, dpi);
    painter.save();
    painter.translate(x1, y);
    // Translating before scaling keeps x1 and y in painter units; after this line one unit is one
    // layout pixel.
    painter.scale(1.0 / laid->scale, 1.0 / laid->scale);
    QAbstractTextDocumentLayout::PaintContext context;
    // Text without a colour of its own would otherwise take the application palette's text colour,
    // which may be light.
    context.palette.setColor(QPalette::Text, Qt::black);
    laid->doc->documentLayout()->draw(&painter, context);
    RichTextDrawingDetail::DrawDoubleUnderlines(painter, *laid);
    painter.restore();
    return RichTextDrawingDetail::Height(*laid);
}

PagedText::PagedText(const QTextDocument& doc, qreal width, qreal height, qreal dpi)
    : source_(doc.clone()), width_(width), height_(height) {
    // The three vectors grow together, one entry per page. Page 1 is entered before the size
    // check, so the page count is 1 even for an unusable size; `laid_` then stays null and
    // drawPage draws nothing.
    starts_.push_back(0);
    ends_.push_back(0);
    firstChars_.push_back(0);
    if (width <= 0 || height <= 0 || dpi <= 0) return;
    laid_ = RichTextDrawingDetail::Lay(doc, width, dpi);
    const qreal scale = laid_->scale;
    // Every line in the order of the text; a page begins at the top of the
    // first line that would end below the current page's bottom.
    for (QTextBlock b = laid_->doc->begin(); b.isValid(); b = b.next()) {
        const QTextLayout* layout = b.layout();
        if (!layout) continue;
        const QRectF blockRect = laid_->doc->documentLayout()->blockBoundingRect(b);
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const qreal top = (blockRect.top() + line.y()) / scale;
            const qreal bottom = top + line.height() / scale;
            // With a height of 100 and lines of 40, the third line would end at 120, so page 2
            // begins at its top, 80. The second condition stops a line that already heads its page
            // from opening another: a line of 150 at the top stays there, and the line after it
            // starts the next page.
            if (bottom - starts_.back() > height && top > starts_.back()) {
                starts_.push_back(top);
                ends_.push_back(top);
                firstChars_.push_back(b.position() + line.textStart());
            }
            ends_.back() = std::max(ends_.back(), bottom);
        }
    }
}

// Defined here because the unique_ptr to LaidOut needs the complete type, which the header only
// declares.
PagedText::~PagedText() = default;

std::shared_ptr<const QTextDocument> PagedText::pageDocument(int page) const {
    if (page < 1 || page > pageCount()) return {};
    // Cut from the unscaled source, not from the laid-out copy, whose margins and underlines were
    // changed. Character positions agree in both, since Lay changes formats only.
    std::shared_ptr<QTextDocument> part(source_->clone());
    const int from = firstChars_[size_t(page - 1)];
    if (page < pageCount()) {
        // The next page's text goes, with the break that ends this page.
        int to = firstChars_[size_t(page)];
        while (to > from &&
               (part->characterAt(to - 1) == QChar::ParagraphSeparator ||
                part->characterAt(to - 1) == QChar::LineSeparator || part->characterAt(to - 1).isSpace()))
            --to;
        QTextCursor c(part.get());
        // The tail is removed before the head, because removing the head first would shift `to`.
        // With pages starting at 0, 120 and 250, page 2 loses the text from about 250 on, then
        // characters 0 to 120.
        c.setPosition(to);
        c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        c.removeSelectedText();
    }
    if (from > 0) {
        const QTextBlock block = source_->findBlock(from);
        QTextBlockFormat format = block.blockFormat();
        QTextCursor c(part.get());
        c.setPosition(0);
        c.setPosition(from, QTextCursor::KeepAnchor);
        c.removeSelectedText();
        // True when the page begins inside a paragraph, not at its first character.
        if (from > block.position()) {
            format.setTextIndent(0);
            format.setTopMargin(0);
        }
        c.movePosition(QTextCursor::Start);
        // Set explicitly, because removing the text before may have joined this paragraph with an
        // earlier one of another format.
        c.setBlockFormat(format);
    }
    return part;
}

// Outside 1..pageCount this gives 0, which is also the start of page 1.
qreal PagedText::pageStart(int page) const {
    return page >= 1 && page <= pageCount() ? starts_[size_t(page - 1)] : 0;
}

qreal PagedText::pageHeight(int page) const {
    return page >= 1 && page <= pageCount() ? ends_[size_t(page - 1)] - starts_[size_t(page - 1)] : 0;
}

void PagedText::drawPage(QPainter& painter, int page, qreal x, qreal y) const {
    if (!laid_ || page < 1 || page > pageCount()) return;
    const qreal start = starts_[size_t(page - 1)];
    const qreal end = page < pageCount() ? starts_[size_t(page)] : start + height_;
    painter.save();
    // Moves the page's start to y: with a start of 80 and y of 20 the shift is -60, so the line at
    // 80 appears at 20.
    painter.translate(x, y - start);
    // Only the lines of this page: those of the next begin at `end`.
    painter.setClipRect(QRectF(0, start, width_, end - start),
                        painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    painter.scale(1.0 / laid_->scale, 1.0 / laid_->scale);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    // Unlike the painter's clip, which was set before the scaling, this one is in layout pixels;
    // it lets the layout skip blocks outside the page.
    context.clip = QRectF(0, start * laid_->scale, width_ * laid_->scale, (end - start) * laid_->scale);
    laid_->doc->documentLayout()->draw(&painter, context);
    RichTextDrawingDetail::DrawDoubleUnderlines(painter, *laid_);
    painter.restore();
}

}  // namespace zk::richtext
