#include "printengine/core/PrintReplay.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextLayout>

#include "printengine/core/PrintFonts.h"

namespace zk::print::PrintReplay {

namespace PrintReplayDetail {

QPageLayout LayoutOf(const PrintPage& page) {
    const QSizeF mm(page.paper.width() / 10.0, page.paper.height() / 10.0);
    const bool landscape = mm.width() > mm.height();
    const QPageSize size(landscape ? mm.transposed() : mm, QPageSize::Millimeter);
    return QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// The painter's units are tenths of a millimetre; the font is sized for the
// device's resolution at kSizeScale times its size under a transform scaled
// down by as much (see PrintFonts.h).
void DrawText(const PrintItem& item, QPainter& painter) {
    const double deviceDpi = painter.device() ? painter.device()->logicalDpiY() : kUnitsPerInchDpi;
    const double unitsPerDevicePixel = kUnitsPerInchDpi / deviceDpi;
    painter.translate(item.box.left(), item.baseline);
    painter.scale(1.0 / PrintFonts::kSizeScale, 1.0 / PrintFonts::kSizeScale);
    painter.setFont(PrintFonts::ToQFont(item.font, PrintFonts::kSizeScale * unitsPerDevicePixel));
    painter.setPen(Qt::black);
    QTextLayout layout(item.text, painter.font(), painter.device());
    layout.setTextOption(PrintFonts::TextOption());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setNumColumns(int(item.text.size()));
    layout.endLayout();
    layout.draw(&painter, QPointF(0, -line.ascent()));
}

}  // namespace PrintReplayDetail

void ReplayPage(const PrintPage& page, QPainter& painter) {
    for (const PrintItem& item : page.items) {
        painter.save();
        switch (item.kind) {
            case ItemKind::Text: PrintReplayDetail::DrawText(item, painter); break;
            case ItemKind::Line:
                painter.setPen(QPen(Qt::black, item.penWidth, Qt::SolidLine, Qt::FlatCap));
                painter.drawLine(item.line);
                break;
            case ItemKind::Rect:
                painter.setPen(item.penWidth > 0 ? QPen(Qt::black, item.penWidth) : QPen(Qt::NoPen));
                painter.setBrush(item.filled ? QBrush(QColor(item.fillGrey, item.fillGrey, item.fillGrey))
                                             : QBrush(Qt::NoBrush));
                painter.drawRect(item.box);
                break;
            case ItemKind::Image: painter.drawImage(item.box, item.image); break;
            case ItemKind::Picture: painter.drawPicture(QPointF(0, 0), item.picture); break;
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
        painter.resetTransform();
        painter.scale(scale, device.logicalDpiY() / double(kUnitsPerInchDpi));
        ReplayPage(page, painter);
    }
    return painter.end();
}

bool WritePdf(const PrintDocument& document, const QString& path) {
    if (document.pages.empty()) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    {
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
