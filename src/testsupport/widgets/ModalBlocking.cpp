#include "testsupport/widgets/ModalBlocking.h"

#include <QApplication>
#include <QWidget>

namespace zk::test {

bool BlockedByModal(const QWidget& window) {
    const QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !window.isVisible()) return false;
    for (const QWidget* w = &window; w; w = w->parentWidget())
        if (w == modal) return false;
    return true;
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
