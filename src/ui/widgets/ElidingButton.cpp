/*
 * Paints a push button whose text is cut in the middle to the present width, while text() keeps
 * the whole string. Painting and the tooltip both go through shownText(), which works from the
 * current width and font, so the two agree without stored state.
 */
#include "ui/widgets/ElidingButton.h"

#include <algorithm>

#include <QFontMetrics>
#include <QHelpEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QToolTip>

namespace ElidingButtonDetail {

// The characters the size hints ask room for.
constexpr int kHintCharacters = 12;
// Room the text keeps from the button's edges.
constexpr int kInnen = 8;

}  // namespace ElidingButtonDetail

namespace zk {

ElidingButton::ElidingButton(QWidget* parent) : QPushButton(parent) {}

QString ElidingButton::shownText() const {
    return fontMetrics().elidedText(text(), Qt::ElideMiddle,
                                    std::max(0, width() - 2 * ElidingButtonDetail::kInnen));
}

// The width is the smaller of the text's advance and twelve average characters, plus the edge
// room: at 7 pixels a character a 300 pixel text asks for 84 + 16 = 100, a 40 pixel text for 56.
QSize ElidingButton::sizeHint() const {
    const QFontMetrics fm(font());
    const int whole = fm.horizontalAdvance(text());
    const int few = fm.averageCharWidth() * ElidingButtonDetail::kHintCharacters;
    const QSize full = QPushButton::sizeHint();
    return QSize(std::min(whole, few) + 2 * ElidingButtonDetail::kInnen, full.height());
}

bool ElidingButton::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        if (shownText() != text())
            QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), text(), this);
        else if (toolTip().isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), toolTip(), this);
        return true;
    }
    return QPushButton::event(e);
}

void ElidingButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style must draw the button without its text; left in, the whole string would be painted
    // under the shortened one.
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option);
    const QRect inner = rect().adjusted(ElidingButtonDetail::kInnen, 0, -ElidingButtonDetail::kInnen, 0);
    p.drawItemText(inner, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(), shownText(),
                   QPalette::ButtonText);
}

}  // namespace zk
