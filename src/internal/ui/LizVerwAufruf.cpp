#include "internal/ui/LizVerwAufruf.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "internal/ui/LizVerwFrm.h"
#include "shell/hooks/MainWindowService.h"

LizVerwAufruf::LizVerwAufruf(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("LizVerwFrm"));
}

LizVerwFrm* LizVerwAufruf::fenster() const { return frm_; }

void LizVerwAufruf::Form_Open() {
    auto* frm = new LizVerwFrm;
    frm->setAttribute(Qt::WA_DeleteOnClose);
    frm_ = frm;
    connect(frm, &LizVerwFrm::OnFormUnload, this, &LizVerwAufruf::OnFormUnload);
    QMdiArea* flaeche = zk::MainWindowService::current().fensterFlaeche();
    QMdiSubWindow* rahmen = nullptr;
    if (flaeche) {
        rahmen = flaeche->addSubWindow(frm);
        rahmen->setAttribute(Qt::WA_DeleteOnClose);
    }
    if (!frm->Form_Open(nr_)) {
        if (rahmen)
            rahmen->deleteLater();
        else
            frm->deleteLater();
        return;
    }
    if (rahmen)
        rahmen->show();
    else
        frm->show();
}
