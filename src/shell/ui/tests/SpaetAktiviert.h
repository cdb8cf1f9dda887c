// What a user types at once into the modal window the next command opens,
// under a window manager that activates the window clicked only after the
// new one came up: once the modal window is up, the main window is activated
// again, and the text and Enter go to whatever then has the focus.
#pragma once

#include <QApplication>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace SpaetAktiviert {

// Arms the typing for the next modal window; `fenster` gets the name (by
// `name`) of the window the keys went to, empty when none had the focus.
inline void Tippen(QWidget& haupt, const QString& text, std::function<QString(const QWidget&)> name,
                   QString& fenster) {
    QTimer::singleShot(0, [&haupt, text, name = std::move(name), &fenster] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !QTest::qWaitForWindowActive(modal)) return;
        QApplication::setActiveWindow(&haupt);  // the late activation of the window clicked
        haupt.activateWindow();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QWidget* fokus = QApplication::focusWidget();
        if (!fokus) return;
        fenster = name(*fokus->window());
        QTest::keyClicks(fokus, text);
        QTest::keyClick(fokus, Qt::Key_Return);
        if (modal->isVisible()) modal->close();
    });
}

}  // namespace SpaetAktiviert
