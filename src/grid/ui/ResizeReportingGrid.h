// A grid widget that reports its new size, so that a window's fill column
// and the rows it keeps loaded follow the view (the reading lists of the
// search dialogs).
#pragma once

#include <functional>

#include "grid/ui/GridWidget.h"

namespace zk::grid {

class ResizeReportingGrid : public GridWidget {
public:
    using GridWidget::GridWidget;

    // Called after every resize of the view, once the grid has taken it.
    std::function<void()> afterResize;

protected:
    void resizeEvent(QResizeEvent* e) override {
        GridWidget::resizeEvent(e);
        if (afterResize) afterResize();
    }
};

}  // namespace zk::grid
