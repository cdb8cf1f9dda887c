#include "ui/widgets/ChildWindowPlacement.h"

#include <algorithm>

#include <QBoxLayout>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "ui/widgets/FittingScrollArea.h"

namespace ChildWindowPlacementDetail {

// The widget of `layout` that takes the room left over: the one with the
// largest stretch, else the largest one; null when the layout has none.
QWidget* Dehnbar(QLayout& layout) {
    QWidget* best = nullptr;
    int bestStretch = -1;
    int bestArea = -1;
    auto* box = qobject_cast<QBoxLayout*>(&layout);
    for (int i = 0; i < layout.count(); ++i) {
        QWidget* w = layout.itemAt(i)->widget();
        if (!w || w->isHidden()) continue;
        const int stretch = box ? box->stretch(i) : 0;
        const QSize hint = w->sizeHint().expandedTo(w->minimumSizeHint());
        const int area = hint.width() * hint.height();
        if (stretch > bestStretch || (stretch == bestStretch && area > bestArea)) {
            best = w;
            bestStretch = stretch;
            bestArea = area;
        }
    }
    return best;
}

}  // namespace ChildWindowPlacementDetail

namespace zk {

void KindFensterEinpassen(QMdiSubWindow& frame) {
    QMdiArea* area = frame.mdiArea();
    QWidget* window = frame.widget();
    if (!area || !window || !window->layout()) return;
    frame.ensurePolished();
    const QMargins m = frame.contentsMargins();
    const QSize viewport = area->viewport()->size();
    const QSize room(std::max(1, viewport.width() - m.left() - m.right()),
                     std::max(1, viewport.height() - m.top() - m.bottom()));
    QLayout* layout = window->layout();
    layout->activate();
    const QSize whole = layout->totalSizeHint().expandedTo(layout->totalMinimumSize());
    if (whole.width() > room.width() || whole.height() > room.height())
        if (QWidget* content = ChildWindowPlacementDetail::Dehnbar(*layout))
            (void)ScrollWhenTooLarge(*window, *content, room);
    frame.adjustSize();
    frame.resize(frame.size().boundedTo(viewport));
    // Placed while it was larger, it may start left of or above the area.
    const QPoint at(std::clamp(frame.x(), 0, std::max(0, viewport.width() - frame.width())),
                    std::clamp(frame.y(), 0, std::max(0, viewport.height() - frame.height())));
    if (at != frame.pos()) frame.move(at);
}

QMdiSubWindow* KindFensterEinfuegen(QMdiArea& area, QWidget& window, Qt::WindowFlags flags) {
    QMdiSubWindow* frame = area.addSubWindow(&window, flags);
    KindFensterEinpassen(*frame);
    return frame;
}

}  // namespace zk
