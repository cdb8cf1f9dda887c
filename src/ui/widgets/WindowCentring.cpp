#include "ui/widgets/WindowCentring.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

#include "ui/widgets/MainWindowAccess.h"

namespace WindowCentringDetail {

// A window that is shown on the screen: a place to centre over.
bool Sichtbar(const QWidget* w) { return w && w->isVisible() && !w->testAttribute(Qt::WA_DontShowOnScreen); }

}  // namespace WindowCentringDetail

namespace zk {

// A window the program has not placed opens centred over the window it
// belongs to, else over the main window (without one, over the screen),
// inside the screen's work area.
void UeberHauptfensterZentrieren(QWidget& w) {
    if (!w.isWindow() || w.testAttribute(Qt::WA_Moved)) return;
    if (QLayout* l = w.layout()) l->activate();
    const QSize groesse =
        w.testAttribute(Qt::WA_Resized) ? w.size() : w.sizeHint().expandedTo(w.minimumSize());
    const QWidget* haupt = zk::HauptfensterWidget();
    if (haupt == &w) return;
    const QWidget* eltern = w.parentWidget() ? w.parentWidget()->window() : nullptr;
    if (WindowCentringDetail::Sichtbar(eltern)) haupt = eltern;
    QScreen* schirm = haupt ? haupt->screen() : QGuiApplication::primaryScreen();
    if (!schirm) return;
    const QRect arbeit = schirm->availableGeometry();
    const QRect bezug = WindowCentringDetail::Sichtbar(haupt) ? haupt->frameGeometry() : arbeit;
    QRect lage(QPoint(), groesse);
    lage.moveCenter(bezug.center());
    if (lage.right() > arbeit.right()) lage.moveRight(arbeit.right());
    if (lage.bottom() > arbeit.bottom()) lage.moveBottom(arbeit.bottom());
    if (lage.left() < arbeit.left()) lage.moveLeft(arbeit.left());
    if (lage.top() < arbeit.top()) lage.moveTop(arbeit.top());
    w.move(lage.topLeft());
}

}  // namespace zk
