#include "ui/widgets/ElidingLabel.h"

#include <algorithm>

#include <QEvent>
#include <QFontMetrics>
#include <QResizeEvent>

namespace ElidingLabelDetail {

// The characters the hints ask room for.
constexpr int kHintCharacters = 12;

}  // namespace ElidingLabelDetail

namespace zk {

ElidingLabel::ElidingLabel(QWidget* parent) : QLabel(parent) {
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setTextFormat(Qt::PlainText);
}

void ElidingLabel::setFullText(const QString& text) {
    full_ = text;
    showFitting();
}

void ElidingLabel::setPlainToolTip(const QString& tip) {
    tip_ = tip;
    showFitting();
}

QSize ElidingLabel::sizeHint() const {
    const QSize frame(2 * frameWidth() + margin() * 2 + 4, 2 * frameWidth() + margin() * 2);
    const QFontMetrics fm(font());
    const int whole = fm.horizontalAdvance(full_);
    const int few = fm.averageCharWidth() * ElidingLabelDetail::kHintCharacters;
    return QSize(std::min(whole, few), fm.height()) + frame;
}

QSize ElidingLabel::minimumSizeHint() const { return sizeHint(); }

void ElidingLabel::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    showFitting();
}

void ElidingLabel::changeEvent(QEvent* e) {
    QLabel::changeEvent(e);
    if (e->type() == QEvent::FontChange) showFitting();
}

void ElidingLabel::showFitting() {
    const int room = contentsRect().width() - 4;
    const QString shown = fontMetrics().elidedText(full_, Qt::ElideMiddle, std::max(0, room));
    if (shown != text()) QLabel::setText(shown);
    setToolTip(shown != full_ ? full_ : tip_);
}

}  // namespace zk
