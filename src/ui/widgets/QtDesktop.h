// The desktop of the running program: the screens Qt reports, Qt's style
// metrics and the windowing system's beep. The shell installs it at start
// (zk::DesktopSlot::Borrow).
#pragma once

#include "ui/core/Desktop.h"

namespace zk {

class QtDesktop : public Desktop {
public:
    QList<Monitor> monitors() const override;
    double twipsPerPixelX() const override;
    double twipsPerPixelY() const override;
    QSize screenPixels() const override;
    int systemMetric(int index) const override;
    bool altHeld() const override;
    void beep() override;
};

}  // namespace zk
