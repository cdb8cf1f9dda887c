// Typing a text into a widget as a German keyboard sends it: a character
// outside ASCII (ä, ß, €, „) comes as a key event that carries only its
// character, since QTest's key clicks take ASCII alone.
#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

namespace zk::test {

inline void Tippen(QWidget* w, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(w, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

}  // namespace zk::test
