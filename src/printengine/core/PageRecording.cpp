#include "printengine/core/PageRecording.h"

#include "printengine/core/PrintUnits.h"

namespace zk::print {

int PageRecordingPicture::metric(PaintDeviceMetric m) const {
    switch (m) {
        case PdmWidth: return qRound(paper_.width());
        case PdmHeight: return qRound(paper_.height());
        case PdmWidthMM: return qRound(paper_.width() / 10.0);
        case PdmHeightMM: return qRound(paper_.height() / 10.0);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return kUnitsPerInchDpi;
        default: return QPicture::metric(m);
    }
}

PageRecording::PageRecording(QSizeF paper) : picture_(paper) {
    painter_.begin(&picture_);
    painter_.setRenderHint(QPainter::Antialiasing, true);
}

PageRecording::~PageRecording() {
    if (painter_.isActive()) painter_.end();
}

QPicture PageRecording::finish() {
    if (painter_.isActive()) painter_.end();
    return picture_;
}

}  // namespace zk::print
