/*
 * Passes its arguments to the message box through places 1 to 9 of the shared parameter list,
 * which must be filled before the window loads, and reads the pressed button before the local
 * window is destroyed.
 */
#include "ui/dialogs/MsgBoxZeigen.h"

#include "base/core/ModalParameters.h"
#include "base/platform/Interaction.h"
#include "ui/dialogs/Tq4MsgBoxFrm.h"

namespace Call02Bas {

qint16 MsgBoxZeigen(const QString& caption, const QString& message, const QString& button0,
                    const QString& button1, const QString& button2, const QString& fontName, qint16 alignment,
                    qint32 number1, qint32 number2) {
    auto& p = zk::modalParameters().gParameter;
    p[1] = caption;
    p[2] = message;
    p[3] = button0;
    p[4] = button1;
    p[5] = button2;
    p[6] = fontName;
    p[7] = alignment;
    p[8] = number1;
    p[9] = number2;
    Tq4MsgBoxFrm frm;
    frm.Form_Load();
    zk::Interaction::current().runWindow(frm);
    return frm.pButton();
}

}  // namespace Call02Bas
