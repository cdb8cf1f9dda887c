// The recording surface behind GetPageDC: a picture whose device reports
// 254 dots per inch and the paper's size, so that a painter on it works in
// paper coordinates (tenths of a millimetre) and its fonts have the same
// sizes as on the pages it is replayed onto.
#pragma once

#include <QPainter>
#include <QPicture>
#include <QSizeF>
#include <memory>

namespace zk::print {

class PageRecordingPicture : public QPicture {
public:
    explicit PageRecordingPicture(QSizeF paper) : paper_(paper) {}

protected:
    int metric(PaintDeviceMetric m) const override;

private:
    QSizeF paper_;
};

// One recording in progress: the picture and the painter on it.
class PageRecording {
public:
    explicit PageRecording(QSizeF paper);
    ~PageRecording();
    PageRecording(const PageRecording&) = delete;
    PageRecording& operator=(const PageRecording&) = delete;

    QPainter* painter() { return &painter_; }
    // Ends the painter and gives the recorded operations (empty when
    // nothing was drawn).
    QPicture finish();

private:
    PageRecordingPicture picture_;
    QPainter painter_;
};

}  // namespace zk::print
