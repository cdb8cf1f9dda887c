// The recording surface behind GetPageDC: a paint device of 254 dots per
// inch and the paper's size, so that a painter on it works in paper
// coordinates (tenths of a millimetre) and its fonts have the same sizes as
// on the pages they are replayed onto.
//
// Its paint engine turns plain text (black, not clipped, moved but neither
// scaled nor rotated) into text runs of the display list, drawn like the
// engine's own texts; every other operation, and text it cannot keep as a
// run, is recorded as painter operations in a picture. The items come out
// in drawing order.
#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPicture>
#include <QSizeF>
#include <memory>
#include <vector>

#include "printengine/core/PrintDocument.h"

namespace zk::print {

// The picture the non-text operations are recorded in: the same metrics as
// the recording device.
class PageRecordingPicture : public QPicture {
public:
    explicit PageRecordingPicture(QSizeF paper) : paper_(paper) {}

protected:
    int metric(PaintDeviceMetric m) const override;

private:
    QSizeF paper_;
};

class PageRecordingEngine : public QPaintEngine {
public:
    explicit PageRecordingEngine(QSizeF paper);
    ~PageRecordingEngine() override;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override;
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }

    void drawRects(const QRectF* rects, int count) override;
    void drawLines(const QLineF* lines, int count) override;
    void drawEllipse(const QRectF& rect) override;
    void drawPath(const QPainterPath& path) override;
    void drawPoints(const QPointF* points, int count) override;
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override;
    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override;
    void drawTiledPixmap(const QRectF& r, const QPixmap& pixmap, const QPointF& s) override;
    void drawImage(const QRectF& r, const QImage& pm, const QRectF& sr,
                   Qt::ImageConversionFlags flags = Qt::AutoColor) override;
    void drawTextItem(const QPointF& p, const QTextItem& textItem) override;

    // The items recorded so far; ends the current picture.
    std::vector<PrintItem> takeItems();

private:
    // The painter of the current picture, begun on first use, with the
    // state of the recording painter.
    QPainter& target();
    void closePicture();

    QSizeF paper_;
    std::unique_ptr<PageRecordingPicture> picture_;
    QPainter picturePainter_;
    std::vector<PrintItem> items_;
};

class PageRecordingDevice : public QPaintDevice {
public:
    explicit PageRecordingDevice(QSizeF paper) : paper_(paper), engine_(paper) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    PageRecordingEngine& engine() { return engine_; }

protected:
    int metric(PaintDeviceMetric m) const override;

private:
    QSizeF paper_;
    mutable PageRecordingEngine engine_;
};

// One recording in progress: the device and the painter on it.
class PageRecording {
public:
    explicit PageRecording(QSizeF paper);
    ~PageRecording();
    PageRecording(const PageRecording&) = delete;
    PageRecording& operator=(const PageRecording&) = delete;

    QPainter* painter() { return &painter_; }
    // Ends the painter and gives the recorded items in drawing order (none
    // when nothing was drawn).
    std::vector<PrintItem> finish();

private:
    PageRecordingDevice device_;
    QPainter painter_;
};

}  // namespace zk::print
