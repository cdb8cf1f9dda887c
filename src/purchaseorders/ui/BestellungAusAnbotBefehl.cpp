/*
 * Runs the copy-source dialog over the project's quote file and makes a purchase order from the
 * choice. Input and result pass through the dialog's properties, so its class need not be known
 * here.
 */
#include "purchaseorders/ui/BestellungAusAnbotBefehl.h"

#include <QVariant>
#include <QWidget>

#include "base/core/CurrentProject.h"
#include "base/platform/Interaction.h"
#include "base/storage/RecordFileStore.h"
#include "ui/core/DialogRegistry.h"

namespace BestellungAusAnbotBefehl {

zk::purchaseorders::AusAnbotErgebnis Ausfuehren(zk::ListenDateien& dateien, const QString& vorschlag,
                                                const zk::purchaseorders::AnlegenSchritt& anlegen,
                                                QWidget* parent) {
    zk::purchaseorders::AusAnbotErgebnis ergebnis;
    std::unique_ptr<QObject> frm = zk::DialogRegistry::current().create(kKopieQuelle);
    if (!frm) return ergebnis;
    // The window flags are passed along because setParent with a parent alone would clear them and
    // embed the dialog in the parent.
    if (auto* w = qobject_cast<QWidget*>(frm.get()); w && parent) w->setParent(parent, w->windowFlags());
    QString pfad = zk::currentProject().gProjekt + QStringLiteral(".Z5A");
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool warOffen = false;
    if (!BIBModul01::DB_Open(pfad, 100, kanal, letzter, warOffen)) return ergebnis;
    frm->setProperty("pZFRNr", vorschlag);
    frm->setProperty("pZFAInd", letzter);
    frm->setProperty("pZFAKan", kanal);
    frm->setProperty("CopyTo", QStringLiteral("B"));
    (void)zk::Interaction::current().runWindow(*frm);
    // The properties must be read before the dialog is destroyed below. The quote file stays open
    // until the order has been made, also when the dialog was cancelled.
    const bool ok = frm->property("Ok").toBool();
    const zk::AnbotsAuswahl wahl{
        frm->property("SatzNr").toInt(), frm->property("AuswahlNummer").toString(),
        frm->property("pZFRNr").toString(), frm->property("CopyAnbotsMengen").toBool(),
        frm->property("CopyAnbotsMengenBer").toBool()};
    frm.reset();
    if (ok) ergebnis = zk::purchaseorders::BestellungAusAnbot(dateien, wahl, anlegen);
    BIBModul01::DB_Close(kanal, warOffen);
    return ergebnis;
}

}  // namespace BestellungAusAnbotBefehl
