#include "quotes/ui/Zk4AnbotsKopfFenster.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "quotes/ui/KopfFensterTeile.h"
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
    KopfFensterTeile::KindFensterZeigen(*frm);
    return frm;
}

}  // namespace Zk4AnbotsKopfFenster

void Zk4AnbotsKopfAufruf::Form_Open() { Zk4AnbotsKopfFenster::Oeffnen(pCurrSaNr, pBackForm.data()); }
