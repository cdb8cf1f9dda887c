#include "printengine/core/PageRecording.h"

#include <QPainterPath>
#include <QTextItem>
#include <utility>

#include "printengine/core/PrintFonts.h"
#include "printengine/core/PrintUnits.h"

namespace zk::print {

namespace PageRecordingDetail {

// The metrics of a 254 dpi device of the paper's size; -1 for the others.
int PaperMetric(QSizeF paper, QPaintDevice::PaintDeviceMetric m) {
    switch (m) {
        case QPaintDevice::PdmWidth: return qRound(paper.width());
        case QPaintDevice::PdmHeight: return qRound(paper.height());
        case QPaintDevice::PdmWidthMM: return qRound(paper.width() / 10.0);
        case QPaintDevice::PdmHeightMM: return qRound(paper.height() / 10.0);
        case QPaintDevice::PdmDpiX:
        case QPaintDevice::PdmDpiY:
        case QPaintDevice::PdmPhysicalDpiX:
        case QPaintDevice::PdmPhysicalDpiY: return kUnitsPerInchDpi;
        case QPaintDevice::PdmNumColors: return 0x7fffffff;
        case QPaintDevice::PdmDepth: return 32;
        case QPaintDevice::PdmDevicePixelRatio: return 1;
        case QPaintDevice::PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return -1;
    }
}

// The print font of a font drawn on the recording device. Its size in
// points; a font sized in pixels has 254 pixels to the inch. The underline
// is not part of it: the painter draws it as an operation of its own.
PrintFontSpec SpecOf(const QFont& font) {
    PrintFontSpec fontSpec;
    fontSpec.requested = font.family();
    fontSpec.family = PrintFonts::ResolveFamily(fontSpec.requested);
    fontSpec.size =
        font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * kPointsPerInch / kUnitsPerInchDpi;
    fontSpec.bold = font.bold();
    fontSpec.italic = font.style() != QFont::StyleNormal;
    fontSpec.underline = false;
    return fontSpec;
}

}  // namespace PageRecordingDetail

int PageRecordingPicture::metric(PaintDeviceMetric m) const {
    const int value = PageRecordingDetail::PaperMetric(paper_, m);
    return value >= 0 ? value : QPicture::metric(m);
}

int PageRecordingDevice::metric(PaintDeviceMetric m) const {
    const int value = PageRecordingDetail::PaperMetric(paper_, m);
    return value >= 0 ? value : QPaintDevice::metric(m);
}

// ---- engine ---------------------------------------------------------------

PageRecordingEngine::PageRecordingEngine(QSizeF paper) : QPaintEngine(AllFeatures), paper_(paper) {}

PageRecordingEngine::~PageRecordingEngine() {
    if (picturePainter_.isActive()) picturePainter_.end();
}

bool PageRecordingEngine::end() {
    closePicture();
    return true;
}

QPainter& PageRecordingEngine::target() {
    if (!picture_) {
        picture_ = std::make_unique<PageRecordingPicture>(paper_);
        picturePainter_.begin(picture_.get());
    }
    QPainter& to = picturePainter_;
    const QPainter* from = painter();
    to.setRenderHints(to.renderHints(), false);
    to.setRenderHints(from->renderHints(), true);
    to.setWorldTransform(from->combinedTransform());
    to.setPen(from->pen());
    to.setBrush(from->brush());
    to.setBrushOrigin(from->brushOrigin());
    to.setBackground(from->background());
    to.setBackgroundMode(from->backgroundMode());
    to.setOpacity(from->opacity());
    to.setCompositionMode(from->compositionMode());
    if (from->hasClipping())
        to.setClipPath(from->clipPath());
    else
        to.setClipping(false);
    return to;
}

void PageRecordingEngine::closePicture() {
    if (!picture_) return;
    picturePainter_.end();
    if (picture_->size() > 0) {
        PrintItem item;
        item.kind = ItemKind::Picture;
        item.box = QRectF(QPointF(0, 0), paper_);
        item.picture = std::make_shared<const QPicture>(*picture_);
        items_.push_back(std::move(item));
    }
    picture_.reset();
}

std::vector<PrintItem> PageRecordingEngine::takeItems() {
    closePicture();
    return std::exchange(items_, {});
}

void PageRecordingEngine::drawRects(const QRectF* rects, int count) { target().drawRects(rects, count); }

void PageRecordingEngine::drawLines(const QLineF* lines, int count) { target().drawLines(lines, count); }

void PageRecordingEngine::drawEllipse(const QRectF& rect) { target().drawEllipse(rect); }

void PageRecordingEngine::drawPath(const QPainterPath& path) { target().drawPath(path); }

void PageRecordingEngine::drawPoints(const QPointF* points, int count) { target().drawPoints(points, count); }

void PageRecordingEngine::drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) {
    QPainter& to = target();
    switch (mode) {
        case PolylineMode: to.drawPolyline(points, count); break;
        case ConvexMode: to.drawConvexPolygon(points, count); break;
        case WindingMode: to.drawPolygon(points, count, Qt::WindingFill); break;
        default: to.drawPolygon(points, count, Qt::OddEvenFill); break;
    }
}

void PageRecordingEngine::drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) {
    target().drawPixmap(r, pm, sr);
}

void PageRecordingEngine::drawTiledPixmap(const QRectF& r, const QPixmap& pixmap, const QPointF& s) {
    target().drawTiledPixmap(r, pixmap, s);
}

void PageRecordingEngine::drawImage(const QRectF& r, const QImage& pm, const QRectF& sr,
                                    Qt::ImageConversionFlags flags) {
    target().drawImage(r, pm, sr, flags);
}

// Text that a display-list run can show as it is (black, opaque, not
// clipped, the painter only moved) becomes a run at the text's baseline;
// any other text is recorded as its outlines.
void PageRecordingEngine::drawTextItem(const QPointF& p, const QTextItem& textItem) {
    const QString text = textItem.text();
    if (text.isEmpty()) return;
    const QPainter* from = painter();
    const QTransform m = from->combinedTransform();
    const QPen pen = from->pen();
    const bool plain = m.type() <= QTransform::TxTranslate && !from->hasClipping() &&
                       from->opacity() >= 1.0 && pen.style() != Qt::NoPen &&
                       pen.brush().style() == Qt::SolidPattern && pen.color().rgba() == qRgb(0, 0, 0);
    if (!plain) {
        QPaintEngine::drawTextItem(p, textItem);
        return;
    }
    closePicture();
    const QPointF at = m.map(p);
    PrintItem item;
    item.kind = ItemKind::Text;
    item.text = text;
    item.font = PageRecordingDetail::SpecOf(textItem.font());
    item.align = TextAlign::Left;
    item.anchorX = at.x();
    item.baseline = at.y();
    item.box = QRectF(at.x(), at.y() - PrintFonts::Ascent(item.font), PrintFonts::TextWidth(item.font, text),
                      PrintFonts::LineHeight(item.font));
    items_.push_back(std::move(item));
}

// ---- recording ------------------------------------------------------------

PageRecording::PageRecording(QSizeF paper) : device_(paper) {
    painter_.begin(&device_);
    painter_.setRenderHint(QPainter::Antialiasing, true);
}

PageRecording::~PageRecording() {
    if (painter_.isActive()) painter_.end();
}

std::vector<PrintItem> PageRecording::finish() {
    if (painter_.isActive()) painter_.end();
    return device_.engine().takeItems();
}

}  // namespace zk::print
