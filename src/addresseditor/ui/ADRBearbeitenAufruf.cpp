/*
 * Keeps the address window to a single instance and ties its closing to whoever asked for it.
 * Oeffnen first looks for a visible window and reuses it; otherwise it builds one, places it in
 * the main window's MDI area if there is one, and shows it only after Form_Open succeeded.
 * ADRBearbeitenAufruf merely forwards to these functions.
 */
#include "addresseditor/ui/ADRBearbeitenAufruf.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "addresseditor/ui/ADRBearbeitenFrm.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/widgets/MainWindowAccess.h"
#include "ui/widgets/OffeneFenster.h"

namespace ADRBearbeitenFenster {

ADRBearbeitenFrm* Offenes() {
    return zk::OffeneFenster::current().finden<ADRBearbeitenFrm>(
        [](const ADRBearbeitenFrm& frm) { return frm.isVisible(); });
}

ADRBearbeitenFrm* Oeffnen(const QString& match, QObject* melden) {
    const auto verbinden = [melden](ADRBearbeitenFrm* frm) {
        // A null opener or one of another class fails the cast and gets no signal.
        // UniqueConnection keeps an opener that comes twice from being notified twice.
        if (auto* aufruf = qobject_cast<ADRBearbeitenAufruf*>(melden))
            QObject::connect(frm, &ADRBearbeitenFrm::OnFormUnload, aufruf, &ADRBearbeitenAufruf::OnFormUnload,
                             Qt::UniqueConnection);
    };
    if (ADRBearbeitenFrm* offen = Offenes()) {
        verbinden(offen);
        offen->AdresseZeigen(match);
        zk::NachVorn(*offen);
        return offen;
    }
    auto* frm = new ADRBearbeitenFrm;
    frm->setAttribute(Qt::WA_DeleteOnClose);
    // Connected before Form_Open, which already raises OnFormUnload when it fails.
    verbinden(frm);
    frm->setStartMatch(match);
    QMdiArea* flaeche = zk::MainWindowService::current().fensterFlaeche();
    QMdiSubWindow* rahmen = nullptr;
    if (flaeche) {
        rahmen = flaeche->addSubWindow(frm);
        rahmen->setAttribute(Qt::WA_DeleteOnClose);
    }
    if (!frm->Form_Open()) {
        // The frame owns the window as its child, so deleting the frame removes both.
        if (rahmen)
            rahmen->deleteLater();
        else
            frm->deleteLater();
        return nullptr;
    }
    if (rahmen)
        rahmen->show();
    else
        frm->show();
    return frm;
}

}  // namespace ADRBearbeitenFenster

void ADRBearbeitenAufruf::Form_Open() { ADRBearbeitenFenster::Oeffnen(startMatch_, this); }

void ADRBearbeitenAufruf::Form_Unload() {
    if (ADRBearbeitenFrm* frm = ADRBearbeitenFenster::Offenes()) frm->Form_Unload();
}
