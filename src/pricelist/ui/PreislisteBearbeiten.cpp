/*
 * Opens the current price list in its editor window. A visible editor is just brought to the
 * front; otherwise the .ZMP file is opened, a list without articles gets its first one, and the
 * open channel is handed to a new window. Until that hand-over the function answers for the
 * channel, so an exit after a successful opening that shows no window closes it with DB_Close.
 */
#include "pricelist/ui/PreislisteBearbeiten.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "base/core/CurrentProject.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "pricelist/core/PreislisteDatei.h"
#include "pricelist/ui/Zk4PreiseListeFrm.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/dialogs/FreieFormelDialogs.h"
#include "ui/widgets/MainWindowAccess.h"
#include "ui/widgets/OffeneFenster.h"

namespace PreislisteBearbeitenDetail {

// Looks for a visible editor, so a hidden one does not keep a new one from being opened.
Zk4PreiseListeFrm* Offenes() {
    return zk::OffeneFenster::current().finden<Zk4PreiseListeFrm>(
        [](const Zk4PreiseListeFrm& frm) { return frm.isVisible(); });
}

}  // namespace PreislisteBearbeitenDetail

namespace modZk4_01 {

Zk4PreiseListeFrm* PreislisteBearbeiten() {
    namespace D = PreislisteBearbeitenDetail;
    const QString prefix = zk::currentProject().gPreisliste;
    if (prefix.trimmed().isEmpty()) return nullptr;
    if (Zk4PreiseListeFrm* offen = D::Offenes()) {
        zk::NachVorn(*offen);
        return offen;
    }
    QString pfad = prefix + QStringLiteral(".ZMP");
    qint16 kanal = 0;
    qint32 last = 0;
    // Filled by the opening and passed back to DB_Close or to the editor, so the channel is closed
    // in keeping with how it was found.
    bool warOffen = false;
    if (!PreislisteOeffnen(pfad, 103, kanal, last, warOffen) || kanal < 1) return nullptr;
    // A file below the header and one whole article holds no article yet.
    if (last < 2 || zk::FileSize(pfad) < 2 * qint64(zk::pricelist::kZmpSatzLaenge)) {
        // The first one is inserted through the channel that
        // holds the write lock, so no other copy can take the list meanwhile.
        qint16 ok = 0;
        QString nr =
            FreieFormel::InputBoxZeigen(QString(), zk::Txt(93426), QVariant(), 14, QStringLiteral("M"), ok);
        bool eingefuegt = false;
        qint32 satzNr = 0;
        if (ok && !nr.isEmpty())
            zk::ShowMessages(BIBModul01::DB_InsertKey(pfad, nr, zk::pricelist::kZmpKeyKind, kanal, last,
                                                      satzNr, eingefuegt));
        // Cancel, an empty number and a failed insertion all leave eingefuegt false and end here.
        if (!eingefuegt) {
            BIBModul01::DB_Close(kanal, warOffen);
            return nullptr;
        }
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto* frm = new Zk4PreiseListeFrm;
    frm->setAttribute(Qt::WA_DeleteOnClose);
    // The channel fields are set before Form_Load runs, which receives just the path prefix.
    frm->pZMPKan = kanal;
    frm->pZMPInd = last;
    frm->pZMPKanWasOpen = warOffen;
    QMdiArea* flaeche = zk::MainWindowService::current().fensterFlaeche();
    QMdiSubWindow* rahmen = nullptr;
    if (flaeche) {
        rahmen = flaeche->addSubWindow(frm);
        rahmen->setAttribute(Qt::WA_DeleteOnClose);
    }
    if (!frm->Form_Load(prefix)) {
        BIBModul01::DB_Close(kanal, warOffen);
        QApplication::restoreOverrideCursor();
        // Deleting the frame deletes the editor inside it; without a window area the editor has no
        // parent and is deleted itself.
        if (rahmen)
            rahmen->deleteLater();
        else
            frm->deleteLater();
        return nullptr;
    }
    if (rahmen)
        rahmen->showMaximized();
    else
        frm->show();
    QApplication::restoreOverrideCursor();
    return frm;
}

}  // namespace modZk4_01
