/*
 * Paints a label's text cut in the middle to the room inside its frame and margins, and answers
 * tooltip requests itself. The cut is worked out afresh on each call, so a resize or a new font
 * needs no update step.
 */
#include "ui/widgets/ElidingLabel.h"

#include <algorithm>

#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace ElidingLabelDetail {

// The characters the size hints ask room for.
constexpr int kHintCharacters = 12;

}  // namespace ElidingLabelDetail

namespace zk {

ElidingLabel::ElidingLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

QString ElidingLabel::shownText() const {
    const int room = std::max(0, contentsRect().width() - 2 * margin());
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, room);
}

QSize ElidingLabel::sizeHint() const {
    const QFontMetrics fm(font());
    const int whole = fm.horizontalAdvance(text());
    const int few = fm.averageCharWidth() * ElidingLabelDetail::kHintCharacters;
    const QMargins m = contentsMargins();
    // The margins added here are the ones shownText() takes off again, and one pixel is spare: a
    // short text of 50 pixels with a margin of 2 and no frame asks for 55, which leaves 51, so it
    // is drawn whole.
    return QSize(std::min(whole, few) + m.left() + m.right() + 2 * margin() + 1,
                 fm.height() + m.top() + m.bottom() + 2 * margin());
}

QSize ElidingLabel::minimumSizeHint() const { return sizeHint(); }

bool ElidingLabel::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        const QString tip = shownToolTip();
        if (tip.isEmpty()) {
            QToolTip::hideText();
            // Ignoring the event lets Qt offer the tooltip request to the parent widget.
            e->ignore();
        } else {
            QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), tip, this);
        }
        return true;
    }
    return QLabel::event(e);
}

void ElidingLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    drawFrame(&p);
    const QRect inner = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&p, inner, QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), shownText(), foregroundRole());
}

}  // namespace zk
