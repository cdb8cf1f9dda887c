// The windows the position editor opens beside itself, with the editor
// opened as a list opens it: the price list's multiple selection filling
// rows, the address window on the header's customer (the editor disabled
// until it unloads, the button hidden under the customer overview), and the
// hidden list window the print dialog finds the document in when the
// customer overview opened the editor.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentListenFenster.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/ToolbarBuilder.h"
#include "positions/core/PositionenSpalten.h"
#include "positions/core/tests/PositionenTestProjekt.h"
#include "positions/ui/PositionenAnmelden.h"
#include "positions/ui/Zk4AnReErfFenster.h"
#include "positions/ui/Zk4AnReErfFrm.h"
#include "positions/ui/tests/EditorFensterTest.h"
#include "positions/ui/tests/NebenfensterAttrappen.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "pricelist/ui/frmZk4PrLiMultiSel.h"
#include "shell/core/tests/TestShell.h"
#include "ui/core/DialogRegistry.h"
#include "ui/widgets/OffeneFenster.h"

namespace Zk4AnReErfNebenfensterTestDetail {

namespace S = PositionenSpalten;

// The quotes' list as the editor's print finds it among the open windows:
// its grid is the list.
class AnbotsListe : public QWidget, public zk::DokumentListenFenster {
public:
    // The object name matters beyond labelling: the print test's hook picks this window out of the
    // application's top-level widgets by it. The grid is created with the window as its parent, so
    // Qt deletes it together with the window and nothing here frees it. Entering itself among the
    // open windows in the constructor makes the list available as soon as it exists, before it is
    // shown.
    AnbotsListe() : tabelle(new zk::grid::GridWidget(this)) {
        setObjectName(QStringLiteral("Zk4AnbotsListeFrm"));
        zk::OffeneFenster::current().eintragen(*this);
    }
    qint16 DokumentArt() const override { return modZk4_01::DokumentArt::Anbot; }
    zk::grid::GridModel& SS() override { return tabelle->grid(); }
    qint16& KopfKanal() override { return kanal_; }
    qint32& KopfLetzter() override { return letzter_; }
    qint16& FolgeKanal() override { return kanal_; }
    qint32& FolgeIndex() override { return letzter_; }
    bool NeuesDokument(const zk::KopfFuellen&) override { return false; }
    bool UebernahmeMarke() const override { return false; }
    void UebernahmeMarkeSetzen(bool) override {}

    // The pointer is const and set once in the constructor; callers reach the grid through it to
    // fill it without going through the interface.
    zk::grid::GridWidget* const tabelle;

private:
    qint16 kanal_ = 0;
    qint32 letzter_ = 0;
};
using PositionenTest::AdressFenster;
using PositionenTest::DruckDialog;
using PositionenTest::Position;

class Nebenfenster : public PositionenTest::EditorFensterTest {
protected:
    // The base class sets up first because the price list and the project fields build on what it
    // prepares. The two figures of an article add up to its unit price: ROHR has 10 and 2, so one
    // piece costs 12. The counters of AdressFenster are static and would otherwise carry over from
    // the test before.
    void SetUp() override {
        EditorFensterTest::SetUp();
        preislisteAnlegen({PlTest::Artikel(QStringLiteral("R10"), QStringLiteral("ROHR"), 10, 2),
                           PlTest::Artikel(QStringLiteral("R20"), QStringLiteral("BOGEN"), 4, 1),
                           PlTest::Artikel(QStringLiteral("R30"), QStringLiteral("MUFFE"), 1, 1)},
                          {});
        zk::currentProject().gProjWaehrung = QStringLiteral("EUR");
        AdressFenster::geoeffnet = AdressFenster::entladen = 0;
        AdressFenster::letzterMatch.clear();
    }
    // The hook set by the print test captures that test's local variables by reference. They are
    // gone once the test body returns, so the hook is dropped here before a later dialog could
    // call it.
    void TearDown() override {
        DruckDialog::beimZeigen = nullptr;
        DruckDialog::liste = {};
        EditorFensterTest::TearDown();
    }

    PositionenTest::GrueneKnopfbilder bilder_;
};

// Rows 2 and 3 are free between two filled ones, so exactly two marked articles fit. The test
// marks the first and third article of the list, which also shows that the unmarked BOGEN between
// them leaves no gap in the rows.
TEST_F(Nebenfenster, TheListChoiceFillsTheFreeRowsWithTheMarkedArticles) {
    const qint32 satz = dokument(1, QStringLiteral("L1"),
                                 {Position({}, QStringLiteral("X1"), 1, 1), Position({}, {}),
                                  Position({}, {}), Position({}, QStringLiteral("X4"), 1, 1)});
    Zk4AnReErfFrm* frm = oeffnen(1, satz);
    ASSERT_NE(frm, nullptr);
    frm->editor().gehe(S::ArtNr, 2);
    ASSERT_TRUE(frm->menBearbeiten[13]->isEnabled());
    // The answer is arranged before the menu item is triggered, because the selection opens inside
    // that call. The callback plays the user: it types a quantity, marks the rows and confirms
    // with Ok.
    ui().expectWindow(QStringLiteral("frmZk4PrLiMultiSel"), [](QObject& w) {
        auto& auswahl = static_cast<frmZk4PrLiMultiSel&>(w);
        zk::grid::GridModel& g = auswahl.SS->grid();
        // Rows 1 and 3 of the selection: ROHR 3 times, MUFFE without a quantity.
        g.setText(3, 1, QStringLiteral("3"));
        auswahl.MarkeUmschalten(1);
        auswahl.MarkeUmschalten(3);
        auswahl.Ok = true;
        return 1;
    });
    frm->menBearbeiten[13]->trigger();
    zk::grid::GridModel& m = frm->model();
    EXPECT_EQ(m.text(S::ArtNr, 2).trimmed(), "R10");
    EXPECT_EQ(m.text(S::ArtBez, 2).trimmed(), "ROHR");
    EXPECT_DOUBLE_EQ(m.value(S::Menge, 2), 3.0);
    // 3 pieces at 10 + 2 each give 36.
    EXPECT_DOUBLE_EQ(m.value(S::Betrag, 2), 36.0);
    EXPECT_EQ(m.text(S::ArtNr, 3).trimmed(), "R30");
    // X4 stood in row 4 before the choice and still does: filling used the free rows and pushed
    // nothing down.
    EXPECT_EQ(m.text(S::ArtNr, 4).trimmed(), "X4");
    // The input box stands in column 2 of the row after them.
    EXPECT_EQ(m.row(), 4);
    EXPECT_EQ(m.col(), int(S::ArtNr));
    EXPECT_TRUE(frm->editor().editor().isVisible());
    schliessen(*frm);
    // The chain counts from 0, so at(1) is the second position, the first one filled by the
    // choice. Its record begins with the article number, hence the first three bytes.
    EXPECT_EQ(
        kette(QStringLiteral("A"), QStringLiteral("L1"), kopfZahl(1, satz, "PtrPos"), 139).at(1).left(3),
        "R10");
}

// A list choice that cannot offer anything says why.
TEST_F(Nebenfenster, TheListChoiceWithoutAListOrArticlesSaysWhy) {
    const qint32 satz = dokument(1, QStringLiteral("L2"), {Position({}, QStringLiteral("X1"), 1, 1)});
    const QString liste = zk::currentProject().gPreisliste;
    // The article file is replaced by one without articles while the project still names the list.
    // That separates this case from the one below, where the name itself is missing.
    zk::test::WriteFile(liste + QStringLiteral(".ZMP"), PlTest::ZmpBytes({}));
    Zk4AnReErfFrm* frm = oeffnen(1, satz);
    ASSERT_NE(frm, nullptr);
    ui().expectMessage(QStringLiteral("enthält keine Artikel"));
    frm->menBearbeiten[13]->trigger();
    // The editor stays open while the name is cleared, so the second trigger must look at the
    // project's setting anew to give the other message.
    zk::currentProject().gPreisliste.clear();
    ui().expectMessage(QStringLiteral("eine Preisliste benötigt"));
    frm->menBearbeiten[13]->trigger();
    EXPECT_EQ(frm->model().text(S::ArtNr, 2).trimmed(), "");
    EXPECT_TRUE(frm->editor().editor().isVisible()) << "editing goes on";
    schliessen(*frm);
}

// The button depends on the address window being registered when the editor opens, so the test
// opens the editor twice, once before and once after registering it. The customer is written into
// the header beforehand, since the address window is expected to start at that match.
TEST_F(Nebenfenster, TheAddressButtonOpensTheCustomerAndDisablesTheEditorUntilTheAddressWindowGoes) {
    const qint32 satz = dokument(1, QStringLiteral("A1"));
    kopfFeldSetzen(1, satz, "KdNr", QStringLiteral("MAIER"));
    {
        Zk4AnReErfFrm* frm = oeffnen(1, satz);
        ASSERT_NE(frm, nullptr);
        EXPECT_FALSE(knopf(*frm, "ID_ADR")->isEnabled()) << "no address window registered";
        schliessen(*frm);
    }
    registry_->add(QStringLiteral("ADRBearbeitenFrm"), [] { return std::make_unique<AdressFenster>(); });
    Zk4AnReErfFrm* frm = oeffnen(1, satz);
    ASSERT_NE(frm, nullptr);
    ASSERT_TRUE(knopf(*frm, "ID_ADR")->isEnabled());
    frm->editor().gehe(S::Menge, 1);
    EXPECT_TRUE(knopf(*frm, "ID_ADR")->isEnabled()) << "the masks of the columns leave the button alone";
    knopf(*frm, "ID_ADR")->trigger();
    EXPECT_EQ(AdressFenster::geoeffnet, 1);
    EXPECT_EQ(AdressFenster::letzterMatch.trimmed(), "MAIER");
    EXPECT_FALSE(frm->isEnabled());
    ASSERT_NE(AdressFenster::letztes, nullptr);
    // Unloading is called directly in place of a click on the window's close button; it has to
    // give the editor back to the user.
    AdressFenster::letztes->Form_Unload();  // the user closes the address window
    EXPECT_TRUE(frm->isEnabled());
    knopf(*frm, "ID_ADR")->trigger();
    EXPECT_FALSE(frm->isEnabled());
    EXPECT_EQ(AdressFenster::geoeffnet, 2);
    // Closing the editor unloads the address window.
    schliessen(*frm);
    // One unload came from the user closing the first address window, the second from the editor
    // closing while the other was still open.
    EXPECT_EQ(AdressFenster::entladen, 2);
}

TEST_F(Nebenfenster, UnderTheCustomerOverviewTheAddressButtonIsHidden) {
    registry_->add(QStringLiteral("ADRBearbeitenFrm"), [] { return std::make_unique<AdressFenster>(); });
    QWidget uebersicht;
    // An otherwise empty widget with this object name is enough to stand for the customer
    // overview. It has to exist before the editor opens.
    uebersicht.setObjectName(QStringLiteral("Zk4CRMFrm"));
    const qint32 satz = dokument(1, QStringLiteral("A1"));
    Zk4AnReErfFrm* frm = oeffnen(1, satz);
    ASSERT_NE(frm, nullptr);
    EXPECT_FALSE(knopf(*frm, "ID_ADR")->isVisible());
    EXPECT_FALSE(frm->ToBa1->item(26)->action->isVisible()) << "its separator goes with it";
    // The click handler is called directly, past the hidden button, to show that the command
    // itself does nothing here and does not merely lack a button.
    frm->SymbolGeklickt(QStringLiteral("ID_ADR"));
    EXPECT_EQ(AdressFenster::geoeffnet, 0);
    EXPECT_TRUE(frm->isEnabled());
    schliessen(*frm);
    EXPECT_EQ(AdressFenster::entladen, 0) << "the overview still uses the address window";
}

// The print dialog is handed the kind's list with the document active, which
// the customer overview does not have behind the editor.
TEST_F(Nebenfenster, PrintingUnderTheCustomerOverviewOpensTheListHiddenWithTheDocumentMarked) {
    registry_->add(QStringLiteral("Zk4AnReDruckenFrm"), [] { return std::make_unique<DruckDialog>(); });
    int geoeffnet = 0;
    zk::ShellCommands::current().add(QStringLiteral("modZk4_01.AnboteOeffnen"), [&geoeffnet](int) {
        ++geoeffnet;
        auto* liste = new AnbotsListe;
        liste->setAttribute(Qt::WA_DeleteOnClose);
        zk::grid::GridWidget* tabelle = liste->tabelle;
        tabelle->grid().setMaxCols(3);
        tabelle->grid().setMaxRows(10);
        // Each row carries its own number as text, so the text handed to the dialog tells which
        // row was active: N2 can only come from row 2.
        for (int r = 1; r <= 10; ++r) tabelle->grid().setText(1, r, QStringLiteral("N%1").arg(r));
        liste->show();
    });
    dokument(1, QStringLiteral("A1"));
    const qint32 satz = dokument(1, QStringLiteral("A2"));
    for (bool crm : {false, true}) {
        SCOPED_TRACE(crm);
        geoeffnet = 0;
        DruckDialog::liste = {};
        // The widget exists in both passes and gets the overview's name only in the second. It
        // dies at the end of each pass, so the passes do not affect each other.
        QWidget uebersicht;
        if (crm) uebersicht.setObjectName(QStringLiteral("Zk4CRMFrm"));
        Zk4AnReErfFrm* frm = oeffnen(1, satz);
        ASSERT_NE(frm, nullptr);
        ASSERT_TRUE(knopf(*frm, "ID_PRN")->isEnabled());
        // A QPointer turns null when its widget is deleted, which is how the test can later tell
        // that the list is gone without touching freed memory.
        QPointer<QWidget> gesehen;
        int markiert = 0;
        // Visible is the starting value on purpose: the check for a hidden list passes only if the
        // hook really looked at one.
        bool gefunden = false, sichtbar = true;
        // The state is recorded while the dialog is being shown, since the list no longer exists
        // afterwards. The search goes over the top-level widgets because Qt lists hidden windows
        // there too.
        DruckDialog::beimZeigen = [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("Zk4AnbotsListeFrm")) gesehen = w;
            if (!gesehen) return;
            gefunden = true;
            sichtbar = gesehen->isVisible();
            markiert = gesehen->findChild<zk::grid::GridWidget*>()->grid().row();
        };
        knopf(*frm, "ID_PRN")->trigger();
        // A window with WA_DeleteOnClose is deleted through the event loop, not inside close(), so
        // the pending deletions have to run before the pointer is checked.
        aufraeumen();
        if (crm) {
            EXPECT_EQ(geoeffnet, 1);
            ASSERT_TRUE(gefunden) << "the dialog finds the list";
            EXPECT_FALSE(sichtbar);
            // The list row is the document's record number less 5: record 7 would stand in row 2
            // and be handed over as N2. With the ten rows filled above, the record has to lie
            // between 6 and 15.
            EXPECT_EQ(markiert, satz - 5);
            EXPECT_EQ(DruckDialog::liste.gezeigt, QStringLiteral("N%1").arg(satz - 5)) << "handed that list";
            EXPECT_TRUE(DruckDialog::liste.dokumente);
            EXPECT_TRUE(gesehen.isNull()) << "the list goes after the dialog";
        } else {
            EXPECT_EQ(geoeffnet, 0) << "a list window is behind the editor";
            EXPECT_FALSE(gefunden);
            EXPECT_FALSE(DruckDialog::liste.dokumente) << "no list, none handed over";
        }
        schliessen(*frm);
    }
}

}  // namespace Zk4AnReErfNebenfensterTestDetail
