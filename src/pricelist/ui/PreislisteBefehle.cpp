/*
 * Carries out the commands that search an article, choose a list and create one. The search passes
 * its input to the dialog through public fields and reads the choice back after Form_Open.
 * Creating a list ends in the currency dialog, both for a new list and for an existing one the
 * user agrees to open; that dialog works on the current list, so gPreisliste is set before it is
 * shown.
 */
#include "pricelist/ui/PreislisteBefehle.h"

#include <QApplication>
#include <QFileInfo>

#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "pricelist/core/PreislisteDatei.h"
#include "pricelist/core/PriceListMenu.h"
#include "pricelist/ui/Zk4PrLiSucheFrm.h"
#include "pricelist/ui/Zk4PrLiWaehFrm.h"
#include "ui/widgets/MainWindowAccess.h"

namespace modZk4_01 {

void ArtikelSuchen(int startTab, const QString& preisliste, const QString& artNr, bool& ok, qint32& satzNr) {
    // Set before the first return, so the caller never reads an old true; satzNr is written just
    // when an article was chosen.
    ok = false;
    if (preisliste.trimmed().isEmpty()) {
        // No list chosen: said as such, not as the storage's failure to open a file
        zk::MsgBox(QStringLiteral("Für diese Funktion wird ein Projekt und eine Preisliste benötigt!"),
                   zk::MsgStyle::vbInformation, zk::programIdentity().gProgName);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Zk4PrLiSucheFrm frm(zk::HauptfensterWidget());
    // The dialog gets its page, list and article number before Form_Open, and the wait cursor ends
    // before the user has to act in it.
    frm.pAktivTab = startTab;
    frm.pSuchPrLi = preisliste;
    frm.pSuchArtNr = artNr;
    QApplication::restoreOverrideCursor();
    ok = false;
    if (!frm.Form_Open()) return;
    ok = frm.pOk();
    if (ok) satzNr = frm.pGewSaNr();
}

QString PreislisteAuswaehlen(const QString& titel) { return PriceListMenu::Waehlen(titel); }

void PreislisteAnlegen() {
    zk::FileRequest frage;
    frage.kind = zk::FileRequest::Save;
    frage.title = QStringLiteral("Preisliste anlegen");
    frage.folder = zk::pricelist::ListenOrdner();
    frage.filter = zk::Txt(93020) + QStringLiteral(" (*.ZMP *.zmp)");
    const std::optional<QString> datei = zk::Interaction::current().chooseFile(frage);
    if (!datei || datei->isEmpty()) return;
    namespace P = zk::pricelist;
    const QString name = QFileInfo(P::ListeVon(*datei)).fileName();
    // Checked before ListeAnlegen, so an existing list is offered for opening and its files are
    // not created anew. Any answer but Yes leaves the current list as it was.
    if (P::ListeVorhanden(*datei)) {
        // The list is there already: it is never overwritten, but may be opened.
        if (zk::MsgBox(QStringLiteral("Die Preisliste ´") + name +
                           QStringLiteral("´ gibt es bereits. Soll sie geöffnet werden?"),
                       zk::MsgStyle::vbYesNo | zk::MsgStyle::vbQuestion,
                       QStringLiteral("Preisliste anlegen")) != zk::MsgAnswer::vbYes)
            return;
        zk::currentProject().gPreisliste = P::ListeVon(*datei);
        Zk4PrLiWaehFrm(zk::HauptfensterWidget()).Form_Open();
        return;
    }
    const std::optional<QString> prefix = P::ListeAnlegen(*datei);
    if (!prefix) {
        zk::MsgBox(
            QStringLiteral("Die Preisliste ´") + name + QStringLiteral("´ konnte nicht angelegt werden."),
            zk::MsgStyle::vbExclamation, QStringLiteral("Achtung"));
        return;
    }
    // Reached just after a successful creation; a failed one has returned above and keeps the
    // previous current list.
    zk::currentProject().gPreisliste = *prefix;
    Zk4PrLiWaehFrm(zk::HauptfensterWidget()).Form_Open();
}

}  // namespace modZk4_01
