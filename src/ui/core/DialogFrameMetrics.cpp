#include "ui/core/DialogFrameMetrics.h"

#include "ui/core/Zoom.h"

namespace zk {

DialogFrameMetrics DialogFrameMetrics::FromDesktop() {
    return {BIBModul01::GetSystemMetricsTwips(32), BIBModul01::GetSystemMetricsTwips(33),
            BIBModul01::GetSystemMetricsTwips(4)};
}

}  // namespace zk
