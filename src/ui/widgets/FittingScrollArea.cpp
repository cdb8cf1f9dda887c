/*
 * Sizes a scroll area to its content within a limit and works that limit out from the room
 * available. Both fitting routines subtract the content's share from the layout's total hint; what
 * remains belongs to buttons and margins, and the room less that becomes the limit. The layout is
 * invalidated afterwards because it caches size hints.
 */
#include "ui/widgets/FittingScrollArea.h"

#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QScrollBar>

#include "ui/widgets/ScreenRoom.h"

namespace zk {

FittingScrollArea::FittingScrollArea(QWidget* content, QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidget(content);
    // The content lies on the dialog's own background.
    viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
}

void FittingScrollArea::setLimit(const QSize& limit) {
    limit_ = limit;
    updateGeometry();
}

// Width is settled first, since wrapped text gets its height from it. With a limit of 600 x 400
// and a bar of 17, content 800 wide is cut to 583; if it is then 500 high, the height becomes 400
// and the bar's 17 go back on, giving 600.
QSize FittingScrollArea::sizeHint() const {
    const QWidget* content = widget();
    if (!content) return QScrollArea::sizeHint();
    const QSize least = content->minimumSizeHint();
    QSize s = content->sizeHint().expandedTo(least);
    const int vBar = verticalScrollBar()->sizeHint().width();
    const int hBar = horizontalScrollBar()->sizeHint().height();
    bool across = false;  // a word longer than the room: the content scrolls sideways too
    if (limit_.isValid() && s.width() > limit_.width() - vBar) {
        s.setWidth(std::max(1, limit_.width() - vBar));
        across = least.width() > s.width();
    }
    // Content that cannot shrink to the cut width is laid out at its minimum width and scrolled
    // sideways, so its height is measured there.
    const int laidOut = std::max(s.width(), least.width());
    if (content->hasHeightForWidth()) s.setHeight(std::max(least.height(), content->heightForWidth(laidOut)));
    if (across) s.rheight() += hBar;
    if (limit_.isValid() && s.height() > limit_.height()) {
        s.setHeight(limit_.height());
        s.rwidth() += vBar;
    }
    const QMargins m = contentsMargins();
    return s + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void FitIntoScreen(QDialog& dialog, FittingScrollArea& area) {
    area.setLimit(QSize());
    QLayout* layout = dialog.layout();
    if (!layout) return;
    layout->invalidate();
    const QSize room = ScreenRoom();
    const QSize whole = layout->totalSizeHint();
    const QSize own = area.sizeHint();
    // What the rest of the dialog takes stays; the area gives up the excess.
    const QSize rest = whole - own;
    area.setLimit(
        QSize(std::max(1, room.width() - rest.width()), std::max(1, room.height() - rest.height())));
    layout->invalidate();
}

FittingScrollArea* ScrollWhenTooLarge(QWidget& window, QWidget& content) {
    return ScrollWhenTooLarge(window, content, ScreenRoom());
}

FittingScrollArea* ScrollWhenTooLarge(QWidget& window, QWidget& content, const QSize& room) {
    QLayout* layout = window.layout();
    if (!layout) return nullptr;
    layout->activate();
    const QSize whole = layout->totalSizeHint().expandedTo(layout->totalMinimumSize());
    if (whole.width() <= room.width() && whole.height() <= room.height()) return nullptr;
    const QSize own = content.sizeHint().expandedTo(content.minimumSizeHint());
    // A placeholder fills the area at first: giving it the content now would reparent the content
    // and take it out of the layout before replaceWidget can find it. The later setWidget deletes
    // the placeholder.
    auto* area = new FittingScrollArea(new QWidget, &window);
    area->setObjectName(content.objectName() + QStringLiteral("Scroll"));
    // replaceWidget hands back the old layout item, which the caller owns; the content widget
    // itself lives on.
    delete layout->replaceWidget(&content, area);
    area->setWidget(&content);
    content.setAutoFillBackground(false);
    // A child made while its window is shown stays hidden until it is shown.
    if (window.isVisible()) area->show();
    // What the rest of the window takes stays; the area gives up the excess.
    const QSize rest = whole - own;
    area->setLimit(
        QSize(std::max(1, room.width() - rest.width()), std::max(1, room.height() - rest.height())));
    // An explicit minimum overrides minimumSizeHint(), which equals the full hint and would keep
    // the area from shrinking.
    area->setMinimumSize(QSize(std::min(own.width(), 100), std::min(own.height(), 100)));
    layout->invalidate();
    layout->activate();
    window.resize(layout->totalSizeHint().boundedTo(room));
    return area;
}

void WidenToText(QLabel& label, int most) {
    if (most <= 0) most = ScreenRoom().width() / 2;
    const QMargins m = label.contentsMargins();
    const int frame = m.left() + m.right() + 2 * label.margin() + (label.indent() > 0 ? label.indent() : 0);
    const QRect text = label.fontMetrics().boundingRect(QRect(0, 0, std::max(1, most - frame), 1 << 20),
                                                        Qt::TextWordWrap | Qt::TextExpandTabs, label.text());
    // An existing minimum is never lowered. With most at 400 and a frame of 10, a text 250 wide
    // asks for 261.
    label.setMinimumWidth(std::max(label.minimumWidth(), std::min(most, text.width() + 1 + frame)));
}

}  // namespace zk
