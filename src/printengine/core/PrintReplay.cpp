/*
 * Draws the stored items of print pages with a QPainter and writes whole documents to a paged
 * device or a PDF file. WritePdf opens the file, sets up a QPdfWriter and hands it to
 * ReplayDocument, which sets layout and scale page by page and leaves the drawing to ReplayPage.
 * Item coordinates are tenths of a millimetre, so the painter must already be scaled to them when
 * ReplayPage runs.
 */
#include "printengine/core/PrintReplay.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include "base/core/WholeFileDevice.h"
#include "printengine/core/PrintFonts.h"
#include "richtext/core/RichTextDrawing.h"

namespace zk::print::PrintReplay {

namespace PrintReplayDetail {

// QPageLayout turns the size itself, so a page wider than high is given as its portrait size plus
// the orientation: paper 2970 by 2100 becomes 210 by 297 mm, Landscape. A square page counts as
// portrait.
QPageLayout LayoutOf(const PrintPage& page) {
    const QSizeF mm(page.paper.width() / 10.0, page.paper.height() / 10.0);
    const bool landscape = mm.width() > mm.height();
    const QPageSize size(landscape ? mm.transposed() : mm, QPageSize::Millimeter);
    return QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// The painter's units are tenths of a millimetre: the run's glyphs at their
// measured places, the underline as a rule of the font's thickness.
void DrawText(const PrintItem& item, QPainter& painter) {
    painter.translate(item.box.left(), item.baseline);
    // The angle is in tenths of a degree counter-clockwise, while QPainter turns clockwise: 900
    // becomes rotate(-90). The origin already lies at the start of the baseline, so text and
    // underline turn together about that point.
    if (item.angle != 0) painter.rotate(-item.angle / 10.0);
    const QGlyphRun run = PrintFonts::GlyphRun(item.font, item.text);
    painter.setPen(item.colour);
    painter.drawGlyphRun(QPointF(0, 0), run);
    if (item.font.underline) {
        const QRawFont raw = run.rawFont();
        // At least one unit, so that the rule of a thin font stays 0.1 mm thick.
        const double thickness = std::max(raw.lineThickness(), 1.0);
        painter.fillRect(QRectF(0, raw.underlinePosition() - thickness / 2, item.box.width(), thickness),
                         item.colour);
    }
}

}  // namespace PrintReplayDetail

void ReplayPage(const PrintPage& page, QPainter& painter) {
    for (const PrintItem& item : page.items) {
        painter.save();
        switch (item.kind) {
            case ItemKind::Text: PrintReplayDetail::DrawText(item, painter); break;
            case ItemKind::Line:
                painter.setPen(QPen(item.colour, item.penWidth, item.penStyle, Qt::FlatCap));
                painter.drawLine(item.line);
                break;
            case ItemKind::Rect:
                // Width 0 means no outline here; a QPen of width 0 would still draw a hairline.
                painter.setPen(item.penWidth > 0 ? QPen(item.colour, item.penWidth, item.penStyle)
                                                 : QPen(Qt::NoPen));
                painter.setBrush(item.filled ? QBrush(item.fill) : QBrush(Qt::NoBrush));
                painter.drawRect(item.box);
                break;
            case ItemKind::Image: painter.drawImage(item.box, item.image); break;
            case ItemKind::Picture:
                if (item.picture) painter.drawPicture(QPointF(0, 0), *item.picture);
                break;
            case ItemKind::RichText:
                // Intersecting keeps a clip the caller has set on the painter; the restore below
                // ends this one.
                if (item.clipped) painter.setClipRect(item.box, Qt::IntersectClip);
                if (item.richText)
                    richtext::Draw(painter, *item.richText, item.box.left(), item.box.right(), item.box.top(),
                                   kUnitsPerInchDpi);
                break;
        }
        painter.restore();
    }
}

bool ReplayDocument(const PrintDocument& document, QPagedPaintDevice& device) {
    if (document.pages.empty()) return false;
    device.setPageLayout(PrintReplayDetail::LayoutOf(document.pages.front()));
    QPainter painter;
    if (!painter.begin(&device)) return false;
    for (std::size_t i = 0; i < document.pages.size(); ++i) {
        const PrintPage& page = document.pages[i];
        if (i > 0) {
            device.setPageLayout(PrintReplayDetail::LayoutOf(page));
            if (!device.newPage()) {
                painter.end();
                return false;
            }
        }
        // One unit a tenth of a millimetre, whatever the device's resolution.
        const double scale = device.logicalDpiX() / double(kUnitsPerInchDpi);
        // The transform starts afresh on each page, otherwise the scales would multiply. At 600
        // dpi the factor is 600 / 254, about 2.36, so 100 units (10 mm) become about 236 dots; the
        // 254 dpi of WritePdf give 1.
        painter.resetTransform();
        painter.scale(scale, device.logicalDpiY() / double(kUnitsPerInchDpi));
        ReplayPage(page, painter);
    }
    return painter.end();
}

bool WritePdf(const PrintDocument& document, const QString& path) {
    if (document.pages.empty()) return false;
    zk::WholeFileDevice file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    {
        // The inner block ends the writer, which holds a pointer to the file, before the file is
        // committed.
        QPdfWriter writer(&file);
        writer.setResolution(kUnitsPerInchDpi);
        writer.setTitle(document.title);
        if (!ReplayDocument(document, writer)) {
            file.cancelWriting();
            return false;
        }
    }
    return file.commit();
}

}  // namespace zk::print::PrintReplay
