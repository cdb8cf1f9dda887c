// The position editor opened and closed as a list window does it: through
// the dialog registry's opener, with the list hidden while the editor is open
// and shown again after it; the intermediate save keeps the lock, closing
// saves and gives it back.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include <gtest/gtest.h>

#include "base/core/FolderSettings.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/GridWidget.h"
#include "positions/core/PositionenSpalten.h"
#include "positions/core/tests/PositionenTestProjekt.h"
#include "positions/ui/PositionenAnmelden.h"
#include "positions/ui/Zk4AnReErfFenster.h"
#include "positions/ui/Zk4AnReErfFrm.h"
#include "positions/ui/tests/AdressenAttrappe.h"
#include "positions/ui/tests/EditorFensterTest.h"
#include "shell/core/tests/TestShell.h"
#include "shell/hooks/MainWindowService.h"
#include "shell/hooks/ShellCommandNames.h"
#include "ui/core/DialogRegistry.h"

namespace Zk4AnReErfFrmTestDetail {

namespace S = PositionenSpalten;
using PositionenTest::Position;

class Fenster : public PositionenTest::EditorFensterTest {};

TEST_F(Fenster, OpensThroughTheOpenerSavesInBetweenAndClosesBackToTheList) {
    GLTyp::PosSatz p = Position({}, QStringLiteral("1010"), 24, 12.5);
    p.ArtBez = QStringLiteral("KUPFERROHR");
    const qint32 satz = dokument(1, QStringLiteral("A-17"), {p});
    liste_.show();
    oeffnen(1, satz);
    Zk4AnReErfFrm* frm = Zk4AnReErfFenster::Offenes();
    ASSERT_NE(frm, nullptr);
    EXPECT_FALSE(liste_.isVisible()) << "the list hides while the editor is open";
    EXPECT_TRUE(frm->isVisible());
    EXPECT_EQ(frm->windowTitle(), "Anbot bearbeiten");
    EXPECT_EQ(frm->Lk[0]->text(), "Anbotnummer");
    EXPECT_EQ(frm->Lk[4]->text().trimmed(), "A-17");
    EXPECT_EQ(frm->model().text(S::ArtBez, 1).trimmed(), "KUPFERROHR");
    EXPECT_EQ(kopfText(1, satz, "Lock").trimmed(), "TST");
    EXPECT_EQ(shell_.window.log, QStringList{"Weg"}) << "the quick-menu panel goes while the editor is open";

    // A second opener gets the same editor.
    oeffnen(1, satz);
    EXPECT_EQ(Zk4AnReErfFenster::Offenes(), frm);

    frm->model().setText(S::ArtNr, 2, QStringLiteral("1020"));
    frm->menBearbeiten[17]->trigger();
    ASSERT_EQ(kette(QStringLiteral("A"), QStringLiteral("A-17"), kopfZahl(1, satz, "PtrPos"), 139).size(), 2);
    EXPECT_EQ(kopfText(1, satz, "Lock").trimmed(), "TST") << "an intermediate save keeps the lock";

    frm->model().setText(S::ArtNr, 3, QStringLiteral("1030"));
    schliessen(*frm);
    EXPECT_EQ(Zk4AnReErfFenster::Offenes(), nullptr);
    EXPECT_TRUE(liste_.isVisible()) << "the list comes back";
    EXPECT_EQ(shell_.window.log, (QStringList{"Weg", "Her"}));
    const QList<QByteArray> zeilen =
        kette(QStringLiteral("A"), QStringLiteral("A-17"), kopfZahl(1, satz, "PtrPos"), 139);
    ASSERT_EQ(zeilen.size(), 3);
    EXPECT_EQ(zeilen[2].left(4), "1030");
    EXPECT_EQ(kopfText(1, satz, "Lock").trimmed(), "");
}

// A fresh installation has no text-module library yet: the first quote
// opens for editing all the same, and the library is not made by reading it.
TEST_F(Fenster, AQuoteOpensForEditingBeforeAnyTextModuleWasMade) {
    QDir().mkpath(path(QStringLiteral("Adressen")));
    zk::folderSettings().gTextbausteinPf = path(QStringLiteral("Adressen/Textbausteine"));
    const qint32 satz = dokument(1, QStringLiteral("0001"), {});
    liste_.show();
    Zk4AnReErfFrm* frm = oeffnen(1, satz);
    ASSERT_NE(frm, nullptr);
    EXPECT_TRUE(frm->isVisible());
    EXPECT_EQ(kopfText(1, satz, "Lock").trimmed(), "TST");
    schliessen(*frm);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Adressen/Textbausteine.TBV"))));
}

TEST_F(Fenster, AReadOnlyDocumentShowsItsRowsAndOffersNoEditing) {
    const qint32 satz = dokument(6, QStringLiteral("G1"), {Position({}, QStringLiteral("1"))});
    kopfFeldSetzen(6, satz, "Lock", QStringLiteral("XY"));
    const QByteArray vorher = zk::test::ReadFile(kopfDatei(6));
    liste_.show();
    oeffnen(6, satz);
    Zk4AnReErfFrm* frm = Zk4AnReErfFenster::Offenes();
    ASSERT_NE(frm, nullptr);
    EXPECT_TRUE(frm->logik().nurLesen());
    EXPECT_FALSE(frm->menBearbeitenMenue->isEnabled());
    EXPECT_FALSE(frm->menSuchenMenue->isEnabled());
    EXPECT_FALSE(frm->menWin->isEnabled());
    EXPECT_TRUE(frm->editor().editor().isReadOnly());
    schliessen(*frm);
    EXPECT_TRUE(liste_.isVisible());
    EXPECT_EQ(zk::test::ReadFile(kopfDatei(6)), vorher);
}

// "&Fenster" lists the shown windows of the main window's window area by
// their titles, and the one chosen comes to the front.
TEST_F(Fenster, TheWindowMenuListsTheOpenWindowsAndBringsTheChosenOneToTheFront) {
    QMdiArea flaeche;
    flaeche.resize(800, 600);
    flaeche.show();
    zk::MainWindowServiceSlot::Scope<zk::test::RecordingWindowService> haupt;
    haupt->flaeche = &flaeche;
    auto* andere = new QWidget;
    andere->setWindowTitle(QStringLiteral("Anbote"));
    QMdiSubWindow* anderes = flaeche.addSubWindow(andere);
    anderes->show();
    auto* versteckt = new QWidget;
    versteckt->setWindowTitle(QStringLiteral("Versteckt"));
    flaeche.addSubWindow(versteckt);

    Zk4AnReErfFrm* frm = oeffnen(1, dokument(1, QStringLiteral("A-19")));
    ASSERT_NE(frm, nullptr);
    ASSERT_TRUE(frm->menWin);
    EXPECT_TRUE(frm->menWin->isEnabled());
    const auto titel = [frm] {
        emit frm->menWin->aboutToShow();
        QStringList t;
        for (const QAction* a : frm->menWin->actions()) t << a->text();
        return t;
    };
    EXPECT_EQ(titel(), (QStringList{"Anbote", "Anbot bearbeiten"}));
    EXPECT_EQ(titel(), (QStringList{"Anbote", "Anbot bearbeiten"})) << "filled anew each time";
    frm->menWin->actions().at(0)->trigger();
    EXPECT_EQ(flaeche.activeSubWindow(), anderes);
    schliessen(*frm);
    haupt->flaeche = nullptr;
}

// Closing takes the address editor along, unless the customer overview is open and still uses it.
TEST_F(Fenster, ClosingUnloadsTheAddressEditorUnlessTheCustomerOverviewIsOpen) {
    registry_->add(QStringLiteral("ADRBearbeitenFrm"),
                   [] { return std::make_unique<PositionenTest::AdressenAttrappe>(); });
    const qint32 satz = dokument(1, QStringLiteral("A1"));
    PositionenTest::AdressenAttrappe::entladen = 0;
    for (bool crm : {false, true}) {
        SCOPED_TRACE(crm);
        QWidget uebersicht;
        if (crm) uebersicht.setObjectName(QStringLiteral("Zk4CRMFrm"));
        oeffnen(1, satz);
        Zk4AnReErfFrm* frm = Zk4AnReErfFenster::Offenes();
        ASSERT_NE(frm, nullptr);
        frm->close();
        aufraeumen();
        EXPECT_EQ(PositionenTest::AdressenAttrappe::entladen, 1);
    }
}

// Coming back to the editor starts cell editing again where scrolling had
// hidden the box, and keeps what is typed in a box that is shown.
TEST_F(Fenster, ActivationBringsTheBoxBackAndKeepsWhatIsTyped) {
    GLTyp::PosSatz p = Position({}, QStringLiteral("1010"), 24, 12.5);
    p.ArtBez = QStringLiteral("KUPFERROHR");
    oeffnen(1, dokument(1, QStringLiteral("A-18"), {p}));
    Zk4AnReErfFrm* frm = Zk4AnReErfFenster::Offenes();
    ASSERT_NE(frm, nullptr);
    zk::grid::GridCellEditor& box = frm->editor().editor();
    frm->editor().gehe(S::ArtBez, 1);
    box.setText(QStringLiteral("KUPFERROHR GETIPPT"));
    QEvent aktiv(QEvent::WindowActivate);
    QApplication::sendEvent(frm, &aktiv);
    EXPECT_EQ(box.text(), "KUPFERROHR GETIPPT");
    box.setVisible(false);  // as scrolling the cell out of view leaves it
    QApplication::sendEvent(frm, &aktiv);
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(frm->model().col(), int(S::ArtBez));
    schliessen(*frm);
}

// A column widened by its header: the box lies over its cell again, with what was typed in the cell.
TEST_F(Fenster, AWidenedColumnLaysTheBoxOverItsCellAgain) {
    GLTyp::PosSatz p = Position({}, QStringLiteral("1010"), 24, 12.5);
    p.ArtBez = QStringLiteral("KUPFERROHR");
    oeffnen(1, dokument(1, QStringLiteral("A-19"), {p}));
    Zk4AnReErfFrm* frm = Zk4AnReErfFenster::Offenes();
    ASSERT_NE(frm, nullptr);
    zk::grid::GridCellEditor& box = frm->editor().editor();
    frm->editor().gehe(S::ArtBez, 1);
    box.setText(QStringLiteral("MUFFE"));
    QHeaderView* kopf = frm->SS->horizontalHeader();
    kopf->resizeSection(S::ArtNr - 1, kopf->sectionSize(S::ArtNr - 1) + 40);
    EXPECT_EQ(box.geometry().left(), frm->SS->cellRect(S::ArtBez, 1).left());
    EXPECT_EQ(frm->model().text(S::ArtBez, 1).trimmed(), "MUFFE");
    EXPECT_EQ(box.text().trimmed(), "MUFFE");
    EXPECT_EQ(frm->model().col(), int(S::ArtBez));
    schliessen(*frm);
}

// The main menu runs the command after a price list was chosen.
TEST_F(Fenster, TheClipboardCommandEmptiesTheRowClipboard) {
    zk::currentProject().gPosZwischenablage.zeilen = {QStringList{"1", "A-100"}};
    zk::currentProject().gPosZwischenablage.quelle = prefix() + QStringLiteral(".Z5F");
    ASSERT_TRUE(zk::ShellCommands::current().has(zk::kClipboardClearCommand));
    EXPECT_TRUE(zk::ShellCommands::current().run(zk::kClipboardClearCommand));
    EXPECT_TRUE(zk::currentProject().gPosZwischenablage.isEmpty());
    EXPECT_EQ(zk::currentProject().gPosZwischenablage.quelle, "");
}

TEST_F(Fenster, AnEditorThatCannotOpenShowsTheListAgain) {
    dokument(1, QStringLiteral("A1"));
    liste_.show();
    oeffnen(1, 99);
    aufraeumen();
    EXPECT_EQ(Zk4AnReErfFenster::Offenes(), nullptr);
    EXPECT_TRUE(liste_.isVisible());
}

}  // namespace Zk4AnReErfFrmTestDetail
