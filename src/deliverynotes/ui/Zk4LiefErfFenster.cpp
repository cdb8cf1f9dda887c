#include "deliverynotes/ui/Zk4LiefErfFenster.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "deliverynotes/ui/Zk4LiefErfFrm.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/widgets/MainWindowAccess.h"

namespace Zk4LiefErfFenster {

Zk4LiefErfFrm* Offenes() {
    for (QWidget* w : QApplication::allWidgets())
        if (auto* frm = qobject_cast<Zk4LiefErfFrm*>(w); frm && frm->logik().geladen()) return frm;
    return nullptr;
}

Zk4LiefErfFrm* Oeffnen(qint32 satzNr, QWidget* zurueck, const QString& nummer) {
    if (Zk4LiefErfFrm* offen = Offenes()) {
        zk::NachVorn(*offen);
        return offen;
    }
    if (zurueck) zurueck->hide();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto* frm = new Zk4LiefErfFrm;
    frm->setAttribute(Qt::WA_DeleteOnClose);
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

}  // namespace Zk4LiefErfFenster
