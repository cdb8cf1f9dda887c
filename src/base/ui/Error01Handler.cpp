// The program's storage error handler on the error dialog.
#include "base/ui/Error01Handler.h"

#include <algorithm>
#include <limits>

#include <QApplication>
#include <QPointer>

#include "base/platform/Interaction.h"
#include "base/ui/Error01Frm.h"

namespace zk {

// The dialog belongs to the window that was active, so that it stays in
// front of it and out of the task bar. An internal number beyond 16 bits is
// shown as the nearest 16-bit number. A dialog destroyed with its owner
// while it was open answers cancel.
int Error01Handler::handle(const StorageError& error) {
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner) owner = QApplication::activeWindow();
    QPointer<Error01Frm> frm = new Error01Frm(owner);
    if (error.hasErrObj) {
        frm->setErrObj(error.errNumber, error.errDescription);
    } else {
        frm->setIntErrNr(static_cast<qint16>(std::clamp<int>(
            error.intErrNr, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max())));
        frm->setIntErrMld(error.intErrMld);
    }
    frm->setErrInProc(error.errInProc);
    if (!error.errInModul.isEmpty()) frm->setErrInModul(error.errInModul);
    frm->setButtons(error.buttons);

    Interaction::current().runWindow(*frm);

    if (!frm) return ErrAnswer::Cancel;
    const int answer = frm->ErrAntw();
    delete frm.data();
    return answer;
}

}  // namespace zk
