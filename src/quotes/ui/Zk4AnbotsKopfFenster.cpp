#include "quotes/ui/Zk4AnbotsKopfFenster.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "quotes/ui/Zk4AnbotsKopfFrm.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/widgets/MainWindowAccess.h"

namespace Zk4AnbotsKopfFenster {

Zk4AnbotsKopfFrm* Offenes() {
    for (QWidget* w : QApplication::allWidgets())
        if (auto* frm = qobject_cast<Zk4AnbotsKopfFrm*>(w); frm && frm->offen()) return frm;
    return nullptr;
}

Zk4AnbotsKopfFrm* Oeffnen(qint32 satzNr, QWidget* zurueck) {
    if (Zk4AnbotsKopfFrm* offen = Offenes()) {
        zk::NachVorn(*offen);
        return offen;
    }
    auto* frm = new Zk4AnbotsKopfFrm;
    frm->setAttribute(Qt::WA_DeleteOnClose);
    frm->pCurrSaNr = satzNr;
    frm->pBackForm = zurueck;
    if (!frm->Form_Load()) {
        delete frm;
        if (zurueck) zurueck->show();
        return nullptr;
    }
    if (zurueck) zurueck->hide();
    if (QMdiArea* flaeche = zk::MainWindowService::current().fensterFlaeche()) {
        QMdiSubWindow* rahmen =
            flaeche->addSubWindow(frm, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                           Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
        rahmen->setAttribute(Qt::WA_DeleteOnClose);
        rahmen->show();
        flaeche->setActiveSubWindow(rahmen);
    } else {
        frm->show();
        frm->activateWindow();
    }
    return frm;
}

}  // namespace Zk4AnbotsKopfFenster

void Zk4AnbotsKopfAufruf::Form_Open() { Zk4AnbotsKopfFenster::Oeffnen(pCurrSaNr, pBackForm.data()); }
