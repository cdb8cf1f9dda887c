#include "richtext/ui/RichTextRuler.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "richtext/ui/RichTextControl.h"

namespace RichTextRulerDetail {

constexpr double kTwipsPerCm = 566.93;
constexpr double kTwipsPerPixel = 15.0;  // at 96 dpi and zoom 100
constexpr double kGrip = 4.0;            // pixels either side of a mark

}  // namespace RichTextRulerDetail

namespace zk::richtext {

namespace RulerD = RichTextRulerDetail;

RichTextRuler::RichTextRuler(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TXRuler1"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void RichTextRuler::setControl(RichTextControl* control) {
    if (control_) disconnect(control_, nullptr, this, nullptr);
    control_ = control;
    if (control_) {
        const auto again = [this] { update(); };
        connect(control_, &QTextEdit::cursorPositionChanged, this, again);
        connect(control_, &QTextEdit::selectionChanged, this, again);
        connect(control_, &QTextEdit::textChanged, this, again);
    }
    update();
}

QSize RichTextRuler::sizeHint() const { return {400, fontMetrics().height() + 10}; }
QSize RichTextRuler::minimumSizeHint() const { return {100, fontMetrics().height() + 10}; }

double RichTextRuler::textWidthTwips() const {
    if (!control_) return 0;
    const RichTextControl::Margins m = control_->pageMargins();
    return control_->pageWidth() - m.left - m.right;
}

double RichTextRuler::xOf(double twips) const {
    const double zoom = control_ ? control_->zoom() / 100.0 : 1.0;
    return 4 + twips / RulerD::kTwipsPerPixel * zoom;
}

double RichTextRuler::twipsAt(double x) const {
    const double zoom = control_ ? control_->zoom() / 100.0 : 1.0;
    return std::max(0.0, (x - 4) * RulerD::kTwipsPerPixel / zoom);
}

std::vector<RichTextRuler::Number> RichTextRuler::numbers() const {
    std::vector<Number> out;
    if (!control_) return out;
    const double width = textWidthTwips();
    const double half = fontMetrics().horizontalAdvance(QStringLiteral("00")) / 2.0 + 2;
    for (int cm = 2; cm * RulerD::kTwipsPerCm <= width; cm += 2) {
        const double x = xOf(cm * RulerD::kTwipsPerCm);
        if (x > this->width()) break;
        // The last number is moved left rather than cut by the ruler's end.
        const double left = std::min(x - half, this->width() - 2 * half);
        out.push_back({cm, QRectF(left, 2, 2 * half, height() - 8)});
    }
    return out;
}

RichTextRuler::Mark RichTextRuler::markAt(double x, int* tab) const {
    if (!control_) return Mark::None;
    if (std::abs(x - xOf(control_->indentLeft())) <= RulerD::kGrip) return Mark::Left;
    if (std::abs(x - xOf(textWidthTwips() - control_->indentRight())) <= RulerD::kGrip) return Mark::Right;
    const int current = control_->currentTab();
    for (int i = 1; i <= RichTextControl::kTabStops; ++i) {
        control_->setCurrentTab(i);
        const int pos = control_->tabPosition();
        if (pos > 0 && std::abs(x - xOf(pos)) <= RulerD::kGrip) {
            control_->setCurrentTab(current);
            if (tab) *tab = i;
            return Mark::Tab;
        }
    }
    control_->setCurrentTab(current);
    return Mark::None;
}

void RichTextRuler::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    if (!control_) return;
    const double width = textWidthTwips();
    const QRectF scale(xOf(0), 2, xOf(width) - xOf(0), height() - 4);
    p.fillRect(scale, palette().base());
    p.setPen(palette().color(QPalette::Text));
    for (int cm = 0; cm * RulerD::kTwipsPerCm <= width; ++cm) {
        const double x = xOf(cm * RulerD::kTwipsPerCm);
        p.drawLine(QPointF(x, height() - 4), QPointF(x, height() - 8));
    }
    for (const Number& n : numbers()) p.drawText(n.box, Qt::AlignCenter, QString::number(n.cm));
    const auto triangle = [&p, this](double x, bool up) {
        const double y = up ? height() - 2 : 2;
        const double d = up ? -5 : 5;
        const QPointF pts[3] = {{x - 4, y + d}, {x + 4, y + d}, {x, y}};
        p.setBrush(palette().color(QPalette::Text));
        p.drawPolygon(pts, 3);
    };
    triangle(xOf(control_->indentLeft()), true);
    triangle(xOf(control_->indentLeft() + control_->indentFirstLine()), false);
    triangle(xOf(width - control_->indentRight()), true);
    const int current = control_->currentTab();
    for (int i = 1; i <= RichTextControl::kTabStops; ++i) {
        control_->setCurrentTab(i);
        const int pos = control_->tabPosition();
        if (pos <= 0) continue;
        const double x = xOf(pos);
        p.drawLine(QPointF(x, height() - 3), QPointF(x, height() - 9));
        p.drawLine(QPointF(x, height() - 3), QPointF(x + 5, height() - 3));
    }
    control_->setCurrentTab(current);
}

void RichTextRuler::mousePressEvent(QMouseEvent* event) {
    if (!control_ || event->button() != Qt::LeftButton) return;
    dragging_ = markAt(event->position().x(), &dragTab_);
    if (dragging_ != Mark::None) return;
    // A new left tab stop in the first cleared stop.
    const int current = control_->currentTab();
    for (int i = 1; i <= RichTextControl::kTabStops; ++i) {
        control_->setCurrentTab(i);
        if (control_->tabPosition() > 0) continue;
        control_->setTabPosition(std::round(twipsAt(event->position().x())));
        control_->setTabType(RichTextControl::kTabLeft);
        break;
    }
    control_->setCurrentTab(current);
    update();
}

void RichTextRuler::mouseMoveEvent(QMouseEvent* event) {
    if (!control_ || dragging_ == Mark::None) return;
    const double twips = std::round(twipsAt(event->position().x()));
    switch (dragging_) {
        case Mark::Left: control_->setIndentLeft(twips); break;
        case Mark::Right: control_->setIndentRight(std::max(0.0, textWidthTwips() - twips)); break;
        case Mark::Tab: {
            const int current = control_->currentTab();
            control_->setCurrentTab(dragTab_);
            control_->setTabPosition(rect().contains(event->position().toPoint()) ? std::max(1.0, twips) : 0);
            control_->setCurrentTab(current);
            break;
        }
        case Mark::None: break;
    }
    update();
}

void RichTextRuler::mouseReleaseEvent(QMouseEvent* event) {
    mouseMoveEvent(event);
    dragging_ = Mark::None;
}

}  // namespace zk::richtext
