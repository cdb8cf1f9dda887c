/*
 * Opens the group-table editor on the .ZMP file of the current price list, or brings forward one
 * that is already open. A new window gets the channel, the last record number, the was-open flag
 * and the table number as fields, and then Form_Load fills it. If loading fails, the window is
 * destroyed and the cursor and the main window's state are put back.
 */
#include "pricelist/ui/PreislisteTabellenBearbeiten.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "base/core/CurrentProject.h"
#include "base/storage/RecordFileStore.h"
#include "pricelist/core/PaarDateiOeffnen.h"
#include "pricelist/ui/Zk4RabBearbFrm.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/widgets/MainWindowAccess.h"
#include "ui/widgets/OffeneFenster.h"

namespace PreislisteTabellenBearbeitenDetail {

// A window counts as open once its table number is set and it is not hidden, so an editor that is
// still being built or already closed does not match.
Zk4RabBearbFrm* Offenes() {
    return zk::OffeneFenster::current().finden<Zk4RabBearbFrm>(
        [](const Zk4RabBearbFrm& frm) { return frm.aktion() > 0 && !frm.isHidden(); });
}

}  // namespace PreislisteTabellenBearbeitenDetail

namespace modZk4_01 {

Zk4RabBearbFrm* PreislisteTabellenBearbeiten(qint16 tabelle) {
    namespace D = PreislisteTabellenBearbeitenDetail;
    const QString prefix = zk::currentProject().gPreisliste;
    if (prefix.trimmed().isEmpty()) return nullptr;
    if (Zk4RabBearbFrm* offen = D::Offenes()) {
        zk::NachVorn(*offen);
        return offen;
    }
    QString pfad = prefix + QStringLiteral(".ZMP");
    qint16 kanal = 0;
    qint32 last = 0;
    bool warOffen = false;
    if (!zk::pricelist::PaarDateiOeffnen(pfad, 103, kanal, last, warOffen)) return nullptr;
    if (last < 2) {
        // The header alone: no article yet.
        BIBModul01::DB_Close(kanal, warOffen);
        return nullptr;
    }
    // Runs after the checks above, so their early returns have nothing to undo. On success this
    // function does not call QMggfHer.
    zk::MainWindowService::current().QMggfWeg();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto* frm = new Zk4RabBearbFrm;
    frm->setAttribute(Qt::WA_DeleteOnClose);
    frm->pZMPKan = kanal;
    frm->pZMPInd = last;
    frm->pZMPKanWasOpen = warOffen;
    frm->pAktion = tabelle;
    QMdiArea* flaeche = zk::MainWindowService::current().fensterFlaeche();
    QMdiSubWindow* rahmen = nullptr;
    if (flaeche) {
        rahmen = flaeche->addSubWindow(frm);
        rahmen->setAttribute(Qt::WA_DeleteOnClose);
    }
    if (!frm->Form_Load(prefix)) {
        // Form_Load released the channel.
        QApplication::restoreOverrideCursor();
        zk::MainWindowService::current().QMggfHer();
        // The frame is the parent of the editor and takes it along; without an MDI area the editor
        // has to go by itself.
        if (rahmen)
            rahmen->deleteLater();
        else
            frm->deleteLater();
        return nullptr;
    }
    if (rahmen) {
        rahmen->adjustSize();
        rahmen->show();
    } else {
        frm->show();
    }
    QApplication::restoreOverrideCursor();
    return frm;
}

}  // namespace modZk4_01
