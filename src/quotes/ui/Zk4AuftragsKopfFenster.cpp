#include "quotes/ui/Zk4AuftragsKopfFenster.h"

#include <QApplication>

#include "quotes/ui/KopfFensterTeile.h"
#include "quotes/ui/Zk4AuftragsKopfFrm.h"
#include "ui/widgets/MainWindowAccess.h"

namespace Zk4AuftragsKopfFenster {

Zk4AuftragsKopfFrm* Offenes() {
    for (QWidget* w : QApplication::allWidgets())
        if (auto* frm = qobject_cast<Zk4AuftragsKopfFrm*>(w); frm && frm->offen()) return frm;
    return nullptr;
}

Zk4AuftragsKopfFrm* Oeffnen(qint32 satzNr, QWidget* zurueck) {
    if (Zk4AuftragsKopfFrm* offen = Offenes()) {
        zk::NachVorn(*offen);
        return offen;
    }
    auto* frm = new Zk4AuftragsKopfFrm;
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

}  // namespace Zk4AuftragsKopfFenster

void Zk4AuftragsKopfAufruf::Form_Open() { Zk4AuftragsKopfFenster::Oeffnen(pCurrSaNr, pBackForm.data()); }
