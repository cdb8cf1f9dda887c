/*
 * Answers questions about screens, scale, metrics and keys from Qt's state at the time of the
 * call; nothing is cached. Without a screen or style to ask, the size and metric queries fall back
 * to the base class and the twips to 15.
 */
#include "ui/widgets/QtDesktop.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QStyle>

namespace zk {

// Qt places windows in logical pixels; its own high-DPI scaling maps them to
// the device, so a logical pixel is 15 twips at the usual 96 logical dots per inch.
QList<Monitor> QtDesktop::monitors() const {
    QList<Monitor> out;
    const QScreen* primary = QGuiApplication::primaryScreen();
    for (const QScreen* s : QGuiApplication::screens()) {
        const Monitor m{s->geometry(), s->availableGeometry()};
        // The primary screen goes to the front; the others follow in Qt's order.
        if (s == primary)
            out.prepend(m);
        else
            out.append(m);
    }
    return out;
}

double QtDesktop::twipsPerPixelX() const {
    const QScreen* s = QGuiApplication::primaryScreen();
    // 1440 twips make an inch, so 120 dots per inch give 12; the > 0 check prevents a division by
    // zero.
    return s && s->logicalDotsPerInchX() > 0 ? 1440.0 / s->logicalDotsPerInchX() : 15;
}

double QtDesktop::twipsPerPixelY() const {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s && s->logicalDotsPerInchY() > 0 ? 1440.0 / s->logicalDotsPerInchY() : 15;
}

QSize QtDesktop::screenPixels() const {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().size() : Desktop::screenPixels();
}

int QtDesktop::systemMetric(int index) const {
    const QStyle* style = QApplication::style();
    if (!style) return Desktop::systemMetric(index);
    switch (index) {
        case 2:
        case 3: return style->pixelMetric(QStyle::PM_ScrollBarExtent);
        case 4: return style->pixelMetric(QStyle::PM_TitleBarHeight);
        case 15:
            return QFontMetrics(QApplication::font()).height() +
                   2 * style->pixelMetric(QStyle::PM_MenuBarVMargin) + 6;
        case 32:
        case 33: return style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
        // With a style present, an index without a case yields 0, not the base class's answer.
        default: return 0;
    }
}

bool QtDesktop::altHeld() const {
    // Queries the keys held right now; keyboardModifiers() would give the state as of the last
    // event received.
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
}

void QtDesktop::beep() { QApplication::beep(); }

}  // namespace zk
