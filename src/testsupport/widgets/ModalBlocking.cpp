#include "testsupport/widgets/ModalBlocking.h"

#include <QApplication>
#include <QWidget>

namespace zk::test {

bool BlockedBy(const QWidget& window, const QWidget& modal) {
    if (!window.isVisible() || window.windowModality() != Qt::NonModal) return false;
    for (const QWidget* w = &window; w; w = w->parentWidget())
        if (w == &modal) return false;
    return true;
}

bool BlockedByModal(const QWidget& window) {
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && BlockedBy(window, *modal);
}

QList<QWidget*> WindowsBlockedByModal() {
    QList<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isWindow() && w->windowType() != Qt::ToolTip && w->windowType() != Qt::Popup &&
            BlockedByModal(*w))
            out << w;
    return out;
}

}  // namespace zk::test
