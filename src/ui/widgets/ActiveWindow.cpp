/*
 * Asks Qt for the active window or focus widget at each call and turns it into a name, keeping no
 * state of its own.
 */
#include "ui/widgets/ActiveWindow.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

namespace BIBModul01 {

namespace ActiveWindowDetail {

QString Name(const QWidget& w) {
    if (!w.objectName().isEmpty()) return w.objectName();
    const QString klasse = QString::fromLatin1(w.metaObject()->className());
    // Without a colon lastIndexOf gives -1 and mid(0) keeps the whole name; with one, "zk::Foo"
    // becomes "Foo".
    return klasse.mid(klasse.lastIndexOf(u':') + 1);
}

// The active top-level window, or its active child window when it has one.
const QWidget* AktivesFenster() {
    const QWidget* aktiv = QApplication::activeWindow();
    if (!aktiv) return nullptr;
    if (const auto* mdi = aktiv->findChild<QMdiArea*>()) {
        // Returns the widget inside the frame, not the QMdiSubWindow; with no active child the
        // top-level window itself is the answer.
        if (const QMdiSubWindow* kind = mdi->activeSubWindow(); kind && kind->widget()) return kind->widget();
    }
    return aktiv;
}

}  // namespace ActiveWindowDetail

QString AktivesFormular() {
    const QWidget* fenster = ActiveWindowDetail::AktivesFenster();
    if (!fenster) {
        QCoreApplication::processEvents();
        return {};
    }
    return ActiveWindowDetail::Name(*fenster);
}

QString AktivesControl() {
    const QWidget* fokus = QApplication::focusWidget();
    return fokus ? fokus->objectName() : QString();
}

QString AktivesControlVonForm(const QWidget& fenster) {
    // The window's own focus widget, which Qt remembers even while another window is active.
    const QWidget* fokus = fenster.focusWidget();
    if (!fokus) {
        QCoreApplication::processEvents();
        return {};
    }
    return fokus->objectName();
}

}  // namespace BIBModul01
