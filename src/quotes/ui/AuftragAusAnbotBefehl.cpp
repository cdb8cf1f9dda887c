#include "quotes/ui/AuftragAusAnbotBefehl.h"

#include "base/core/CurrentProject.h"
#include "base/platform/Interaction.h"
#include "base/storage/RecordFileStore.h"
#include "quotes/ui/Zk4ReAnbotCopyFrm.h"

namespace AuftragAusAnbotBefehl {

zk::quotes::AuftragAusAnbotErgebnis Ausfuehren(zk::quotes::AuftragsDateien& dateien,
                                               const zk::quotes::AuftragAnlegenSchritt& anlegen,
                                               QWidget* parent) {
    zk::quotes::AuftragAusAnbotErgebnis ergebnis;
    QString pfad = zk::currentProject().gProjekt + QStringLiteral(".Z5A");
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool warOffen = false;
    if (!BIBModul01::DB_Open(pfad, 100, kanal, letzter, warOffen)) return ergebnis;
    zk::quotes::AnbotsAuswahl wahl;
    bool ok = false;
    {
        Zk4ReAnbotCopyFrm frm(parent);
        frm.setPZFRNr(zk::quotes::AuftragsNummerVorschlag(dateien));
        frm.setPZFAInd(letzter);
        frm.setPZFAKan(kanal);
        frm.setCopyTo(QStringLiteral("G"));
        zk::Interaction::current().runWindow(frm);
        ok = frm.Ok();
        wahl = {frm.SatzNr(), frm.AuswahlNummer(), frm.pZFRNr(), frm.CopyAnbotsMengen(),
                frm.CopyAnbotsMengenBer()};
    }
    if (ok) ergebnis = zk::quotes::AuftragAusAnbot(dateien, wahl, anlegen);
    BIBModul01::DB_Close(kanal, warOffen);
    return ergebnis;
}

}  // namespace AuftragAusAnbotBefehl
