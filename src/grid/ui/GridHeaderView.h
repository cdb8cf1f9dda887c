// The column captions of a grid: one line per shown caption row, a caption
// that spans several columns or caption rows drawn once over all of them.
//
// The captions come from the window's GridModel (its caption rows and
// spans); the header's height is the model's caption height. A span whose
// first columns are scrolled out or hidden is drawn over the columns of it
// still in view.
#pragma once

#include <QHeaderView>
#include <QPointer>

#include "grid/core/GridModel.h"

namespace zk::grid {

class GridHeaderView : public QHeaderView {
    Q_OBJECT
public:
    GridHeaderView(GridModel& grid, QWidget* parent);

    // The rectangle (viewport coordinates) the caption cell over `col` in
    // caption row `k` covers; empty when the row is hidden or the span has no
    // column in view.
    QRect spanRect(int k, int col) const;
    // The caption row (counted from 0) at height `y`; -1 below the captions.
    int headerRowAt(int y) const;
    // The tooltip shown with the mouse at `pos`: the column's caption
    // tooltip, over the model's tooltip row only when it names one.
    QString toolTipAt(const QPoint& pos) const;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    bool viewportEvent(QEvent* e) override;

private:
    QPointer<GridModel> grid_;
};

}  // namespace zk::grid
