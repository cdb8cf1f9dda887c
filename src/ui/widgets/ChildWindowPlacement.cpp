#include "ui/widgets/ChildWindowPlacement.h"

#include <algorithm>

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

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

// Whether what `layout` holds besides `content` fits `room` with `content`
// shrunk to a scrolling strip: then only `content` needs to scroll.
bool RestPasst(QLayout& layout, const QWidget& content, const QSize& room) {
    auto* box = qobject_cast<QBoxLayout*>(&layout);
    if (!box || (box->direction() != QBoxLayout::TopToBottom && box->direction() != QBoxLayout::BottomToTop))
        return false;
    const QMargins m = layout.contentsMargins();
    int breite = 0;
    int hoehe = m.top() + m.bottom() + 100;
    if (QWidget* menu = layout.menuBar()) hoehe += menu->sizeHint().height();
    for (int i = 0; i < layout.count(); ++i) {
        QLayoutItem* item = layout.itemAt(i);
        if (item->widget() == &content || item->isEmpty()) continue;
        breite = std::max(breite, item->minimumSize().width());
        hoehe += item->minimumSize().height() + std::max(0, box->spacing());
    }
    return breite + m.left() + m.right() <= room.width() && hoehe <= room.height();
}

// Moves everything `layout` places (its menu bar aside) onto one new panel
// in a layout of the same kind, which then is the layout's only widget.
QWidget* AllesAufEinFeld(QWidget& window, QBoxLayout& layout) {
    auto* feld = new QWidget(&window);
    feld->setObjectName(window.objectName() + QStringLiteral("Inhalt"));
    auto* innen = new QBoxLayout(layout.direction(), feld);
    innen->setContentsMargins(layout.contentsMargins());
    innen->setSpacing(layout.spacing());
    while (layout.count() > 0) {
        const int stretch = layout.stretch(0);
        QLayoutItem* item = layout.takeAt(0);
        if (QWidget* w = item->widget()) {
            delete item;
            // A new parent hides a widget: one not hidden by the window stays so.
            const bool verborgen = w->isHidden();
            w->setParent(feld);
            innen->addWidget(w, stretch);
            if (!verborgen) w->show();
        } else if (QLayout* l = item->layout()) {
            l->setParent(nullptr);
            innen->addLayout(l, stretch);
        } else {
            innen->addItem(item);
        }
    }
    layout.setContentsMargins(0, 0, 0, 0);
    layout.addWidget(feld, 1);
    feld->show();
    return feld;
}

// Fits the frame again once it has been shown and its panels have taken
// their fonts and texts: only then are their least sizes final.
class ErstesZeigen : public QObject {
public:
    explicit ErstesZeigen(QMdiSubWindow& frame) : QObject(&frame), frame_(frame) {}

    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == &frame_ && e->type() == QEvent::Show) {
            frame_.removeEventFilter(this);
            QMdiSubWindow* frame = &frame_;
            QTimer::singleShot(0, frame, [frame] { zk::KindFensterEinpassen(*frame); });
            deleteLater();
        }
        return false;
    }

private:
    QMdiSubWindow& frame_;
};

}  // namespace ChildWindowPlacementDetail

namespace zk {

void KindFensterEinpassen(QMdiSubWindow& frame) {
    QMdiArea* area = frame.mdiArea();
    QWidget* window = frame.widget();
    if (!area || !window || !window->layout()) return;
    frame.ensurePolished();
    // The layouts of the window's panels settle first: their least sizes count.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QMargins m = frame.contentsMargins();
    const QSize viewport = area->viewport()->size();
    const QSize room(std::max(1, viewport.width() - m.left() - m.right()),
                     std::max(1, viewport.height() - m.top() - m.bottom()));
    QLayout* layout = window->layout();
    layout->activate();
    // Only a window that cannot shrink to the area scrolls; one that can
    // (its grids and lists scroll themselves) just takes the area's size.
    const QSize least =
        layout->totalMinimumSize()
            .expandedTo(window->minimumSizeHint())
            .expandedTo(frame.minimumSizeHint() - QSize(m.left() + m.right(), m.top() + m.bottom()))
            .expandedTo(window->minimumSize());
    const char* const rollt = "zkKindFensterRollt";
    if ((least.width() > room.width() || least.height() > room.height()) &&
        !window->property(rollt).toBool()) {
        namespace D = ChildWindowPlacementDetail;
        window->setProperty(rollt, true);
        QWidget* content = D::Dehnbar(*layout);
        if (content && !D::RestPasst(*layout, *content, room))
            if (auto* box = qobject_cast<QBoxLayout*>(layout)) content = D::AllesAufEinFeld(*window, *box);
        if (content) (void)ScrollWhenTooLarge(*window, *content, room);
    }
    // The size its layout asks for, never below what it needs (a child
    // window's layout does not hold it there), at most the area.
    layout->invalidate();
    layout->activate();
    const QSize rand(m.left() + m.right(), m.top() + m.bottom());
    const QSize wenigstens = layout->totalMinimumSize().expandedTo(window->minimumSize());
    const QSize wish = layout->totalSizeHint().expandedTo(window->size()).expandedTo(wenigstens);
    frame.resize((wish + rand).boundedTo(viewport));
    // Placed while it was larger, it may start left of or above the area.
    const QPoint at(std::clamp(frame.x(), 0, std::max(0, viewport.width() - frame.width())),
                    std::clamp(frame.y(), 0, std::max(0, viewport.height() - frame.height())));
    if (at != frame.pos()) frame.move(at);
    // A frame already shown lays its window out at once.
    if (frame.isVisible()) {
        if (QLayout* rahmen = frame.layout()) rahmen->activate();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
}

QMdiSubWindow* KindFensterEinfuegen(QMdiArea& area, QWidget& window, Qt::WindowFlags flags) {
    QMdiSubWindow* frame = area.addSubWindow(&window, flags);
    KindFensterEinpassen(*frame);
    frame->installEventFilter(new ChildWindowPlacementDetail::ErstesZeigen(*frame));
    return frame;
}

}  // namespace zk
