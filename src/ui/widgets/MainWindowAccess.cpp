/*
 * Finds the main window and its parts by searching the live widgets on each call, so no pointer
 * outlives a closed window.
 */
#include "ui/widgets/MainWindowAccess.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace zk {

QWidget* HauptfensterWidget() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == u"MDIMain") return w;
    return nullptr;
}

QMdiArea* KindFensterFlaeche() {
    auto* haupt = qobject_cast<QMainWindow*>(HauptfensterWidget());
    // The cast passes a null pointer through, so this test covers both a missing main window and
    // one of another type.
    return haupt ? qobject_cast<QMdiArea*>(haupt->centralWidget()) : nullptr;
}

QWidget* SchnellmenueFeld() {
    QWidget* haupt = HauptfensterWidget();
    return haupt ? haupt->findChild<QWidget*>(QStringLiteral("QMPic")) : nullptr;
}

QMdiSubWindow* KindFensterRahmen(const QWidget& fenster) {
    // Callers may pass the frame itself or the window directly inside it.
    if (auto* rahmen = qobject_cast<QMdiSubWindow*>(const_cast<QWidget*>(&fenster))) return rahmen;
    return qobject_cast<QMdiSubWindow*>(fenster.parentWidget());
}

void NachVorn(QWidget& fenster) {
    QMdiSubWindow* rahmen = KindFensterRahmen(fenster);
    QWidget* vorn = rahmen ? static_cast<QWidget*>(rahmen) : &fenster;
    vorn->raise();
    vorn->activateWindow();
    if (rahmen && rahmen->mdiArea()) rahmen->mdiArea()->setActiveSubWindow(rahmen);
}

}  // namespace zk
