// The framework message box with up to three freely captioned buttons.
#pragma once

#include <QString>

namespace Call02Bas {

// Puts caption, message, the three button captions (empty hides a button),
// the message's font name, its alignment (0 left, 1 right, 2 centred; above 2
// centred) and two unused numbers into places 1..9 of gParameter, shows
// Tq4MsgBoxFrm through the window runner and returns the pressed button:
// 0, 1 or 2, or -1 for Escape.
qint16 MsgBoxZeigen(const QString& caption, const QString& message, const QString& button0,
                    const QString& button1, const QString& button2, const QString& fontName = QString(),
                    qint16 alignment = 7, qint32 number1 = 0, qint32 number2 = 0);

}  // namespace Call02Bas
