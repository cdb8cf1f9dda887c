#include "positions/ui/Zk4AnReErfFenster.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "positions/ui/Zk4AnReErfFrm.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/widgets/MainWindowAccess.h"

namespace Zk4AnReErfFenster {

Zk4AnReErfFrm* Offenes() {
    for (QWidget* w : QApplication::allWidgets())
        if (auto* frm = qobject_cast<Zk4AnReErfFrm*>(w); frm && frm->logik().geladen()) return frm;
    return nullptr;
}

Zk4AnReErfFrm* Oeffnen(qint16 aktion, qint32 satzNr, QWidget* zurueck, const QString& nummer) {
    if (Zk4AnReErfFrm* offen = Offenes()) {
        zk::NachVorn(*offen);
        return offen;
    }
    if (zurueck) zurueck->hide();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto* frm = new Zk4AnReErfFrm;
    frm->setAttribute(Qt::WA_DeleteOnClose);
    frm->pAktion = aktion;
    frm->pCurrSaNr = satzNr;
    frm->pNummer = nummer;
    frm->pBackForm = zurueck;
    QMdiArea* flaeche = zk::MainWindowService::current().fensterFlaeche();
    QMdiSubWindow* rahmen = nullptr;
    if (flaeche) {
        rahmen = flaeche->addSubWindow(frm);
        rahmen->setAttribute(Qt::WA_DeleteOnClose);
    }
    const bool offen = frm->Form_Load();
    QApplication::restoreOverrideCursor();
    if (!offen) {
        if (rahmen)
            rahmen->deleteLater();
        else
            frm->deleteLater();
        if (zurueck) zurueck->show();
        return nullptr;
    }
    if (rahmen)
        rahmen->showMaximized();
    else
        frm->showMaximized();
    return frm;
}

}  // namespace Zk4AnReErfFenster

void Zk4AnReErfAufruf::Form_Open() {
    Zk4AnReErfFenster::Oeffnen(qint16(pAktion), pCurrSaNr, pBackForm.data(), pNummer);
}
