#include "ui/core/Desktop.h"

namespace zk {

QList<Monitor> Desktop::monitors() const {
    const QRect r(QPoint(0, 0), screenPixels());
    return {{r, r}};
}

QSize Desktop::screenPixels() const { return {1024, 768}; }

int Desktop::systemMetric(int index) const {
    switch (index) {
        case 2:
        case 3: return 17;
        case 4: return 23;
        case 15: return 20;
        case 32:
        case 33: return 4;
        default: return 0;
    }
}

}  // namespace zk
