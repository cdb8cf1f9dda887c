#include "ui/core/DialogFrameMetrics.h"

#include <algorithm>
#include <cmath>

#include "base/core/InputSettings.h"
#include "ui/core/Zoom.h"

namespace zk {

DialogFrameMetrics DialogFrameMetrics::FromDesktop() {
    return {BIBModul01::GetSystemMetricsTwips(32), BIBModul01::GetSystemMetricsTwips(33),
            BIBModul01::GetSystemMetricsTwips(4)};
}

int DialogTwips::Zoomed(int twips) {
    return int(std::lround(twips * inputSettings().gZoomFaktor / kTwipsPerPixel));
}

QSize DialogTwips::Zoomed(int widthTwips, int heightTwips) {
    return QSize(Zoomed(widthTwips), Zoomed(heightTwips));
}

int DialogTwips::FramePx(int index) { return std::max(2, Px(BIBModul01::GetSystemMetricsTwips(index))); }

}  // namespace zk
