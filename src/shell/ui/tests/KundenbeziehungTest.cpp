// The customer relationship overview as a user reaches it in the running
// program: Extras -> "&Adressverwaltung", the address with documents in two
// projects, Shift+F9; the five tabs with counts and sums; the project list
// with rows of both projects; F9 on an invoice of the second project opens
// the position editor there; unticking brings the load-time project back;
// the project list dialog edited with F2 and saved at closing; an unknown
// start address leaves the window empty.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "addresseditor/core/tests/AdrEditorFixture.h"
#include "addresseditor/ui/ADRBearbeitenFrm.h"
#include "base/core/CurrentProject.h"
#include "base/core/FieldPacking.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/ProgramModes.h"
#include "base/core/TextCatalogue.h"
#include "base/secrets/SecretSettings.h"
#include "crm/core/CrmSpeicher.h"
#include "crm/core/KundenbeziehungsProjekte.h"
#include "crm/core/tests/BelegDateien.h"
#include "crm/ui/CRMAccountSearchFrm.h"
#include "crm/ui/CRMInfoFrm.h"
#include "crm/ui/CRMOpportunityFrm.h"
#include "crm/ui/Zk4CRMFrm.h"
#include "crm/ui/Zk4CRMProjListeFrm.h"
#include "documents/core/DokuSysClient.h"
#include "documents/core/DokumentDrucker.h"
#include "documents/core/KundenDokumente.h"
#include "documents/ui/tests/FensterPlatzhalter.h"
#include "grid/core/GridModel.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/ToolbarBuilder.h"
#include "quickmenu/core/QuickMenueCls.h"
#include "quotes/ui/Zk4AnbotsListeFrm.h"
#include "shell/core/tests/RecordingPrograms.h"
#include "shell/core/tests/ShellFixture.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/ui/MDIMain.h"
#include "shell/ui/StatusBarUI.h"
#include "shell/ui/tests/PositionenPlatzhalter.h"
#include "ui/core/DialogRegistry.h"
#include "ui/dialogs/Tq4SatzNewFrm.h"
#include "ui/widgets/MainWindowAccess.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace KundenbeziehungTestDetail {

using namespace zk::crm;
using zk::crm::test::Beleg;

// Returns a change for one test document: the amount as the eight bytes of MKD, put over the eight
// bytes at `pos`, so that the record keeps its length. The callers use 368 for quotes and 651 for
// invoices. The values are captured by copy, because the change is applied only after this
// function has returned.
auto Betrag(int pos, double wert) {
    return [pos, wert](QByteArray& s) { s.replace(pos, 8, zk::MKD(wert)); };
}

// Two projects with documents of the customers ERSTE and ZWEITE, and the helpers that lead through
// the main window to the overview. The scopes are members, so what they install lasts for the
// whole test.
class Kundenbeziehung : public zk::test::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        User(zk::programIdentity().gCommonKey, QStringLiteral("glUsr"), QStringLiteral("TST"));
        User(QuickMenueCls::RegistryKey(), QStringLiteral("QMStyle"), zk::kQMStilKlassisch);
        // Just the path stems of the two projects. Their files are written by Hauptfenster().
        eins_ = path(QStringLiteral("Eins"));
        zwei_ = path(QStringLiteral("Zwei"));
    }
    std::unique_ptr<MDIMain> Hauptfenster() {
        // The main window comes first and the test's folders, documents and current project after
        // it, so these replace whatever Form_Load has set. The checks are EXPECTs, because an
        // ASSERT can't leave a function that returns a value.
        auto w = std::make_unique<MDIMain>();
        EXPECT_TRUE(w->Form_Load());
        EXPECT_TRUE(QDir().mkpath(path(QStringLiteral("adr"))));
        zk::folderSettings().glAdrPf = path(QStringLiteral("adr/"));
        zk::folderSettings().glPrjPf = folder();
        AdrEditorTest::Adressordner();
        // ERSTE has three of the four quotes, with 100,00 + 20,50 = 120,50. A2 belongs to the
        // other customer and must not be counted; A4 has no amount written but still counts as a
        // document.
        zk::crm::test::Schreiben(eins_, kAnbote,
                                 {{"A1", "ERSTE", Betrag(368, 100.0)},
                                  {"A2", "ZWEITE", Betrag(368, 7.0)},
                                  {"A3", "ERSTE", Betrag(368, 20.5)},
                                  {"A4", "ERSTE"}});
        // Invoices for ERSTE are spread over both projects: R1 with 50,00 here and R8 with 30,00
        // in the second project. R7 stands before R8 and belongs to ZWEITE, so a row's place in
        // the overview differs from its place in the file.
        zk::crm::test::Schreiben(eins_, kRechnungen, {{"R1", "ERSTE", Betrag(651, 50.0)}});
        zk::crm::test::Schreiben(zwei_, kRechnungen, {{"R7", "ZWEITE"}, {"R8", "ERSTE", Betrag(651, 30.0)}});
        EXPECT_TRUE(ProjListeSchreiben(modZk4_01::CRMProjListePfad(), {eins_, zwei_}));
        // This is the project the overview finds when it loads, and the one it must return to when
        // the box is unticked.
        zk::currentProject().gProjekt = eins_;
        w->show();
        QApplication::setActiveWindow(w.get());
        return w;
    }
    // The position editor's stand-in while the answer lives (hold it after the
    // main window): records what it was opened with, in a window of the
    // editor's name.
    [[nodiscard]] std::unique_ptr<zk::test::PositionenPlatzhalter> Editor() {
        return std::make_unique<zk::test::PositionenPlatzhalter>(
            [this](qint16 art, const zk::DokumentAufruf& a) {
                auto* w = new QWidget;
                w->setObjectName(QStringLiteral("Zk4AnReErfFrm"));
                // The arguments of the call are kept as properties on the window, where the tests
                // read them back.
                w->setProperty("pAktion", int(art));
                w->setProperty("pCurrSaNr", int(a.satzNr));
                w->setProperty("pBackForm", QVariant::fromValue<QWidget*>(a.zurueck.data()));
                w->setAttribute(Qt::WA_DeleteOnClose);
                // Noted at the moment of opening, since the test needs to know that the project
                // was switched before the editor came up and not merely afterwards.
                projektBeimOeffnen_ = zk::currentProject().gProjekt;
                editor_ = w;
                w->show();
                return w;
            });
    }
    // The overview opened from the address editor with Shift+F9.
    Zk4CRMFrm* Oeffnen(MDIMain& w) {
        // Goes the user's way: first the address editor by the menu, then its entry menB(12). A
        // step that fails is reported and ends in nullptr, so callers must check the answer before
        // using it.
        w.entry(QStringLiteral("menEX"), 0)->trigger();
        const QList<QMdiSubWindow*> fenster = w.mdiArea()->subWindowList();
        EXPECT_EQ(fenster.size(), 1);
        if (fenster.isEmpty()) return nullptr;
        adressen_ = qobject_cast<ADRBearbeitenFrm*>(fenster.first()->widget());
        EXPECT_NE(adressen_, nullptr);
        if (!adressen_) return nullptr;
        QAction* eintrag = adressen_->aktionen.value(QStringLiteral("menB(12)"));
        EXPECT_TRUE(eintrag && eintrag->isEnabled());
        if (!eintrag) return nullptr;
        eintrag->trigger();
        // The address editor still has its window in the area, so the overview is picked by its
        // type and not by its position.
        for (QMdiSubWindow* sub : w.mdiArea()->subWindowList())
            if (auto* frm = qobject_cast<Zk4CRMFrm*>(sub->widget())) return frm;
        return nullptr;
    }
    // The texts of one column from row 1 down. Row 0 holds the column heads and is left out.
    static QStringList Spalte(const Zk4CRMFrm& frm, int art, int col) {
        QStringList z;
        const zk::grid::GridModel& g = frm.SS[size_t(art)]->grid();
        for (int r = 1; r <= g.maxRows(); ++r) z << g.text(col, r);
        return z;
    }
    QString eins_, zwei_, projektBeimOeffnen_;
    // The windows may be deleted during a test. A QPointer turns to null then, and the tests rely
    // on this when they ask whether an editor is open.
    QPointer<QWidget> editor_;
    QPointer<ADRBearbeitenFrm> adressen_;
    zk::ShellCommandsScope commands_;
    zk::test::RecordingProgramsScope programs_;
    zk::DialogRegistryScope dialogs_;
};

// One continuous run in which each step builds on the state left by the one before: open, tick the
// project list, open an invoice of the second project, return, untick, close.
TEST_F(Kundenbeziehung, FromTheAddressEditorOverBothProjectsIntoAnInvoiceOfTheSecond) {
    auto w = Hauptfenster();
    const auto editor = Editor();
    Zk4CRMFrm* frm = Oeffnen(*w);
    ASSERT_NE(frm, nullptr);
    EXPECT_TRUE(frm->isVisible());
    EXPECT_TRUE(zk::KindFensterRahmen(*frm)->isMaximized());
    EXPECT_FALSE(adressen_->isVisible()) << "the editor hides while the overview is open";
    EXPECT_EQ(frm->LAdr[0]->text(), "ERSTE");
    EXPECT_EQ(frm->LAdr[1]->text(), "Erste Bau");
    // A1, A3 and A4 make the three quotes. Only the current project counts at this point, so R8 of
    // the second one is missing and the invoices stand at 1.
    const QStringList reiter{"Anbote (3)", "Aufträge (0)", "Bestellungen (0)", "Rechnungen (1)",
                             "Lieferscheine (0)"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(frm->SSTab->tabText(i), reiter[i]);
    EXPECT_EQ(frm->LSumme[0]->text(), "120,50");
    // A kind without documents shows an empty sum, not 0,00.
    EXPECT_EQ(frm->LSumme[1]->text(), "");
    EXPECT_EQ(Spalte(*frm, kAnbote, 1), (QStringList{"A1", "A3", "A4"}));

    // The project list: the rows of both projects; "&Drucken" off.
    frm->ChkCRMListe->click();
    // R1 comes from the first project and R8 from the second, in the order of the project list;
    // together 50,00 + 30,00 = 80,00.
    EXPECT_EQ(Spalte(*frm, kRechnungen, 1), (QStringList{"R1", "R8"}));
    EXPECT_EQ(frm->SSTab->tabText(kRechnungen), "Rechnungen (2)");
    EXPECT_EQ(frm->LSumme[3]->text(), "80,00");
    EXPECT_FALSE(frm->menDrucken->isEnabled());

    // F9 on the invoice of the second project.
    frm->SSTab->setCurrentIndex(kRechnungen);
    // Row 2 is R8, the only row that lies outside the current project.
    frm->SS[kRechnungen]->grid().setActiveCell(1, 2);
    frm->menDaten->trigger();
    ASSERT_TRUE(editor_);
    EXPECT_EQ(editor_->property("pAktion").toInt(), 2);
    // The record number in the second project's file: documents begin at record 6, R7 takes that
    // one and R8 the next. The row number 2 would be the wrong thing to hand over.
    EXPECT_EQ(editor_->property("pCurrSaNr").toInt(), 7);
    EXPECT_EQ(projektBeimOeffnen_, zwei_);
    EXPECT_EQ(zk::currentProject().gProjekt, zwei_);
    EXPECT_EQ(w->statusBarUI()->caption(QStringLiteral("PROJ")), QStringLiteral("Projekt ") + zwei_);
    EXPECT_FALSE(frm->isVisible() && zk::KindFensterRahmen(*frm)->isVisible()) << "the overview hides";
    // While the editor is open, F9 does nothing.
    QWidget* erster = editor_;
    frm->menDaten->trigger();
    EXPECT_EQ(editor_.data(), erster);

    // The editor closes and shows its back window; the project stays the invoice's.
    auto* zurueck = editor_->property("pBackForm").value<QWidget*>();
    ASSERT_NE(zurueck, nullptr);
    delete editor_.data();
    zurueck->show();
    EXPECT_EQ(zk::currentProject().gProjekt, zwei_);
    // The second click unticks the box. Besides the project the rows must go back as well: R8
    // disappears and the count falls from 2 to 1.
    frm->ChkCRMListe->click();
    EXPECT_EQ(zk::currentProject().gProjekt, eins_) << "unticked: the load-time project is back";
    EXPECT_EQ(w->statusBarUI()->caption(QStringLiteral("PROJ")), QStringLiteral("Projekt ") + eins_);
    EXPECT_EQ(frm->SSTab->tabText(kRechnungen), "Rechnungen (1)");

    // Closing the overview brings the address editor back.
    zk::KindFensterRahmen(*frm)->close();
    // Lets the events posted by closing run before the address editor is looked at. The pointer is
    // checked first, as the editor could have been deleted along with the overview.
    QApplication::processEvents();
    ASSERT_TRUE(adressen_);
    EXPECT_TRUE(adressen_->isVisible());
}

// Shift+F9 opens the row's header window, F9 on a delivery note its line
// editor (each the one its kind's subsystem installed) on the row's
// document, the overview hidden meanwhile.
TEST_F(Kundenbeziehung, EachKeyOpensTheWindowOfTheRowsKindOnItsDocument) {
    auto w = Hauptfenster();
    // Written before the overview is opened, so that it finds the delivery notes when it collects.
    // L2 is the second record but the first row, since L1 belongs to the other customer.
    zk::crm::test::Schreiben(eins_, kLieferscheine, {{"L1", "ZWEITE"}, {"L2", "ERSTE"}});
    QStringList geoeffnet;
    QPointer<QWidget> fenster;
    const auto platzhalter = [&](const QString& name) {
        // The name is captured by copy: it is a parameter of the outer lambda and gone when the
        // window is opened.
        return [&geoeffnet, &fenster, name](const zk::DokumentAufruf& a) {
            geoeffnet << name;
            fenster = zk::test::PlatzhalterZeigen(name, a);
            return fenster.data();
        };
    };
    // Created after the main window, so that these stand in place of the windows the subsystems
    // have installed. Each lasts until the end of the test.
    const zk::test::FensterPlatzhalter<zk::fenster::AnbotsKopf> anbot(platzhalter(QStringLiteral("Anbot")));
    const zk::test::FensterPlatzhalter<zk::fenster::RechnungsKopf> rechnung(
        platzhalter(QStringLiteral("Rechnung")));
    const zk::test::FensterPlatzhalter<zk::fenster::LieferKopf> lieferkopf(
        platzhalter(QStringLiteral("LieferKopf")));
    const zk::test::FensterPlatzhalter<zk::fenster::LieferZeilen> zeilen(
        platzhalter(QStringLiteral("LieferZeilen")));
    Zk4CRMFrm* frm = Oeffnen(*w);
    ASSERT_NE(frm, nullptr);
    // One key press and what it must open. `zeile` counts the rows shown in the tab, `satz` the
    // records in the file, where documents begin at 6.
    struct Fall {
        int reiter, zeile;
        bool kopf;  // Shift+F9, else F9
        const char* fenster;
        int satz;
        const char* nummer;
    };
    // A3 shows the difference between the two counts: it is the third quote in the file, thus
    // record 8, but stands in row 2 because A2 belongs to the other customer.
    for (const Fall& f :
         {Fall{kAnbote, 2, true, "Anbot", 8, "A3"}, Fall{kRechnungen, 1, true, "Rechnung", 6, "R1"},
          Fall{kLieferscheine, 1, true, "LieferKopf", 7, "L2"},
          Fall{kLieferscheine, 1, false, "LieferZeilen", 7, "L2"}}) {
        SCOPED_TRACE(f.fenster);
        // Emptied in each round, so that the comparison below also notices a second window opened
        // by the same key.
        geoeffnet.clear();
        frm->SSTab->setCurrentIndex(f.reiter);
        frm->SS[size_t(f.reiter)]->grid().setActiveCell(1, f.zeile);
        (f.kopf ? frm->menKopfdaten : frm->menDaten)->trigger();
        ASSERT_EQ(geoeffnet, QStringList{QString::fromLatin1(f.fenster)});
        ASSERT_TRUE(fenster);
        EXPECT_EQ(fenster->property("pCurrSaNr").toInt(), f.satz);
        EXPECT_EQ(fenster->property("pNummer").toString().trimmed(), QString::fromLatin1(f.nummer));
        auto* zurueck = fenster->property("pBackForm").value<QWidget*>();
        ASSERT_NE(zurueck, nullptr);
        EXPECT_FALSE(zurueck->isVisible()) << "the overview hides";
        delete fenster.data();
        zurueck->show();
    }
}

TEST_F(Kundenbeziehung, AnInvoiceDeletedMeanwhileOpensNothing) {
    auto w = Hauptfenster();
    const auto editor = Editor();
    Zk4CRMFrm* frm = Oeffnen(*w);
    ASSERT_NE(frm, nullptr);
    frm->SSTab->setCurrentIndex(kRechnungen);
    // The overview has already read R1 at this point; the file is changed behind its back below.
    frm->SS[kRechnungen]->grid().setActiveCell(1, 1);
    // Another user deleted R1 and wrote another invoice in its place.
    zk::crm::test::Schreiben(eins_, kRechnungen, {{"R0", "ERSTE"}});
    ui().expectMessage(QStringLiteral("´R1´ nicht gefunden !"));
    frm->menDaten->trigger();
    EXPECT_FALSE(editor_);
    EXPECT_TRUE(frm->isVisible());
}

TEST_F(Kundenbeziehung, TheProjectListIsEditedWithF2AndSavedAtClosing) {
    auto w = Hauptfenster();
    Zk4CRMFrm* frm = Oeffnen(*w);
    ASSERT_NE(frm, nullptr);
    // The handler runs while the menu entry below is still being carried out. It works the dialog
    // as a user would and closes it with the End button, without any separate step for saving.
    ui().expectWindow(QStringLiteral("Zk4CRMProjListeFrm"), [this](QObject& o) {
        auto& dlg = static_cast<Zk4CRMProjListeFrm&>(o);
        zk::grid::GridModel& g = dlg.SS->grid();
        EXPECT_EQ(g.maxRows(), 10) << "the two rows of the file in a list of ten";
        EXPECT_EQ(g.text(1, 2), zwei_);
        g.setActiveCell(1, 3);
        // Registered just before F2, which asks for a file. The list later holds the path without
        // its .z5f ending.
        ui().expectFile(path(QStringLiteral("Halle.z5f")));
        QTest::keyClick(dlg.SS, Qt::Key_F2);
        // Delete empties the row but doesn't close the gap: the second project must still be in
        // row 2 afterwards.
        g.setActiveCell(1, 1);
        QTest::keyClick(dlg.SS, Qt::Key_Delete);
        dlg.cmdEnd->click();
        return 0;
    });
    frm->menProjekte->trigger();
    // Ten entries counted from 0, so grid row 2 is index 1 and row 3 is index 2. Index 0 stays
    // empty after the deletion.
    QStringList erwartet(10);
    erwartet[1] = zwei_;
    erwartet[2] = path(QStringLiteral("Halle"));
    EXPECT_EQ(ProjListeLesen(modZk4_01::CRMProjListePfad()), erwartet);
}

// Without a project in the list the box says so, goes off again, and the
// documents of the current project stay.
TEST_F(Kundenbeziehung, TheProjectListBoxWithoutAListSaysSoAndStaysOnTheProject) {
    auto w = Hauptfenster();
    // Hauptfenster() has just written this file. The ASSERT makes sure that it was there and is
    // gone, otherwise the test would run with a filled list.
    ASSERT_TRUE(QFile::remove(modZk4_01::CRMProjListePfad()));
    Zk4CRMFrm* frm = Oeffnen(*w);
    ASSERT_NE(frm, nullptr);
    ui().expectMessage(
        QStringLiteral("steht kein Projekt: es bleibt bei den Belegen des aktuellen Projekts"));
    frm->ChkCRMListe->click();
    // Makes sure at this point that the message really appeared, before the state after it is
    // checked.
    ui().verifyAllUsed();
    // The box has taken its tick back by itself. With the printing entry enabled and one invoice,
    // the window is still in the state of a single project.
    EXPECT_FALSE(frm->ChkCRMListe->isChecked());
    EXPECT_TRUE(frm->menDrucken->isEnabled());
    EXPECT_EQ(frm->SSTab->tabText(kRechnungen), "Rechnungen (1)");
    // Every head of every tab shows whole ("Bauvorhaben" among them).
    for (int art = 0; art < 5; ++art) {
        const zk::grid::GridModel& g = frm->SS[size_t(art)]->grid();
        // Measured in bold, as bold letters normally run wider than the header's plain font. A
        // column that fits the bold text has room for the plain one too.
        QFont schrift = frm->SS[size_t(art)]->horizontalHeader()->font();
        schrift.setBold(true);
        const QFontMetrics m(schrift);
        for (int c = 1; c <= g.maxCols(); ++c)
            for (const QString& zeile : g.text(c, 0).split(u'\n'))
                EXPECT_GT(zk::grid::GridWidget::columnPixels(g.colWidth(c)), m.horizontalAdvance(zeile))
                    << art << ": " << zeile.toStdString();
    }
}

TEST_F(Kundenbeziehung, AStartAddressTheRegisterLacksLeavesTheWindowEmpty) {
    auto w = Hauptfenster();
    // Opened without the address editor, so that the test can choose the start address itself.
    auto* frm = new Zk4CRMFrm;
    // Must be set before show(), which is where the address is looked up. The blanks around it are
    // there on purpose: the message names the trimmed text.
    frm->setProperty("StartAdresse", QStringLiteral("  FEHLT "));
    ui().expectMessage(QStringLiteral("„FEHLT“ ist im Adressstamm nicht vorhanden"));
    frm->show();
    EXPECT_EQ(frm->LAdr[0]->text(), "");
    EXPECT_EQ(frm->LAdr[1]->text(), "") << "not the first address of the file";
    EXPECT_EQ(frm->SSTab->tabText(0), "Anbote (0)");
    // Ticking before any address was chosen collects nothing, even documents with a blank customer.
    zk::crm::test::Schreiben(eins_, kAnbote, {{"A9", ""}});
    // With no address chosen the customer searched for would be blank and would match A9. The
    // count of 0 shows that nothing was searched.
    frm->ChkCRMListe->click();
    EXPECT_EQ(frm->SSTab->tabText(0), "Anbote (0)");
    zk::KindFensterRahmen(*frm)->close();
}

// The CRM link switched on with the user's credentials and a system in memory.
class CrmVerbunden : public Kundenbeziehung {
protected:
    void SetUp() override {
        Kundenbeziehung::SetUp();
        // The settings are stored before a test creates the main window, after which the mode is
        // found switched on.
        User(zk::programIdentity().gProgramKey, QStringLiteral("CRMSupportEnabled"), 1);
        User(zk::programIdentity().gCommonKey, QStringLiteral("CRMUser"), QStringLiteral("vertrieb"));
        // The password goes through the function for secret values, unlike the user name, which is
        // an ordinary setting.
        ASSERT_TRUE(BIBModul01::GeheimwertSchreiben(zk::programIdentity().gCommonKey,
                                                    QStringLiteral("CRMPasswort"), QStringLiteral("geheim")));
        zk::crm::CrmSpeicher::Installieren(*anbindung_, daten_);
        daten_->konten[0].CountryCode.clear();  // the fixture's folder has no country table
    }
    void TearDown() override {
        // The mode is held outside the fixture and would otherwise stay on for the next test in
        // the same process.
        zk::programModes().glCRMSupportEnabled = false;
        Kundenbeziehung::TearDown();
    }
    ADRBearbeitenFrm* Adressverwaltung(MDIMain& w) {
        // Opens the address editor by the menu and stays there. The answer is nullptr unless
        // exactly one window is open and it is the editor.
        w.entry(QStringLiteral("menEX"), 0)->trigger();
        const QList<QMdiSubWindow*> fenster = w.mdiArea()->subWindowList();
        return fenster.size() == 1 ? qobject_cast<ADRBearbeitenFrm*>(fenster.first()->widget()) : nullptr;
    }
    // The search dialog worked as a user does: a term, "&Suchen", then `knopf`
    // (3 takes the first row, 2 "Kein passender Eintrag").
    void Suche(int knopf) {
        // Only announces the dialog; it has to be called before the command that opens it. `knopf`
        // is captured by copy, since the handler runs after this function has returned.
        ui().expectWindow(QStringLiteral("CRMAccountSearchFrm"), [knopf](QObject& o) {
            auto& dlg = static_cast<CRMAccountSearchFrm&>(o);
            dlg.show();
            // Taking over must be possible only with a marked row, so the button is checked before
            // the search, after it and once a row is marked. The handler returns a value, which is
            // why it uses EXPECT and not ASSERT.
            EXPECT_FALSE(dlg.Cmd3->isEnabled());
            QTest::keyClicks(dlg.txtCompanyName, QStringLiteral("muster"));
            QTest::mouseClick(dlg.Cmd0, Qt::LeftButton);
            EXPECT_EQ(dlg.ListViewResults->topLevelItemCount(), 2);
            EXPECT_FALSE(dlg.Cmd3->isEnabled()) << "nothing marked yet";
            if (knopf == 3) {
                dlg.ListViewResults->setCurrentItem(dlg.ListViewResults->topLevelItem(0));
                EXPECT_TRUE(dlg.Cmd3->isEnabled());
            }
            // The dialog's own result is handed on, so the program goes on with what the button
            // has set.
            QTest::mouseClick(knopf == 3 ? dlg.Cmd3 : dlg.Cmd2, Qt::LeftButton);
            return dlg.result();
        });
    }
    zk::crm::CrmAnbindungScope anbindung_;
    std::shared_ptr<zk::crm::CrmDaten> daten_ = zk::crm::CrmSpeicher::Beispiel();
};

// Two ways to a link: an existing address takes over the account that was found, and a new address
// without a matching account gets one created. In both cases the link must be stored on both
// sides, the account's Id in the address and the match code in the account.
TEST_F(CrmVerbunden, TheUploadTakesTheMarkedAccountOverAndANewAddressGetsItsAccountAtOk) {
    auto w = Hauptfenster();
    ADRBearbeitenFrm* frm = Adressverwaltung(*w);
    ASSERT_NE(frm, nullptr);
    ASSERT_TRUE(zk::programModes().glCRMSupportEnabled);
    QAction* upload = frm->aktionen.value(QStringLiteral("ID_CRMUpload"));
    ASSERT_NE(upload, nullptr);
    EXPECT_TRUE(upload->isVisible());
    Suche(3);
    ui().expectMessage(zk::Txt(37705));
    frm->Befehl(QStringLiteral("ID_CRMUpload"));
    {
        // Reads the address from the file through an object of its own, so that the check sees
        // what was saved and not what the editor displays. CRMId reads with 1 and writes with 2.
        ADRV3Cls a;
        ASSERT_TRUE(a.OpenADR(102));
        ASSERT_TRUE(AdrEditorTest::Laden(a, QStringLiteral("ERSTE")));
        QString id;
        a.CRMId(1, id);
        EXPECT_EQ(id.trimmed(), "001A");
        EXPECT_NE(a.LastCRMSyncDate(), 0);
        // The account's name has replaced the one the address had before.
        EXPECT_EQ(a.Nam1().trimmed(), "Musterbau GmbH");
        qint16 n = 0;
        a.GetAnspPers(n);
        EXPECT_EQ(a.apNam2(2).trimmed(), "Maier") << "the account's contact";
        a.CloseADR();
    }
    // The other direction of the link: the account now knows the match code of the address.
    EXPECT_EQ(daten_->konten[0].MatchCode, "ERSTE");

    // A new address for which no account fits: created in the system at "&Ok".
    Suche(2);
    ui().expectWindow(QStringLiteral("Tq4SatzNewFrm"), [](QObject& o) {
        auto& neu = static_cast<Tq4SatzNewFrm&>(o);
        neu.show();
        QTest::keyClicks(neu.E1, QStringLiteral("NEUKUNDE"));
        QTest::mouseClick(neu.Cmd1[0], Qt::LeftButton);
        return neu.result();
    });
    frm->Befehl(QStringLiteral("ID_New"));
    ASSERT_EQ(frm->LMatch->text(), "NEUKUNDE");
    // Noted after the address was entered but before Ok, so that the difference of one belongs to
    // the Ok button alone.
    const qsizetype vorher = daten_->konten.size();
    QTest::mouseClick(frm->Cmd[0], Qt::LeftButton);
    // Carries out pending deleteLater calls, which would otherwise wait for an event loop, before
    // the address file is opened again below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(daten_->konten.size(), vorher + 1);
    EXPECT_EQ(daten_->konten.back().MatchCode, "NEUKUNDE");
    ADRV3Cls a;
    ASSERT_TRUE(a.OpenADR(102));
    ASSERT_TRUE(AdrEditorTest::Laden(a, QStringLiteral("NEUKUNDE")));
    QString id;
    a.CRMId(1, id);
    EXPECT_EQ(id.trimmed(), daten_->konten.back().Id);
    a.CloseADR();
}

// The messages are answered in the order in which they are announced, so each click has its
// expectations directly before it.
TEST_F(CrmVerbunden, TheInformationWindowHandsTheAccountToAnotherRepresentativeWithANotice) {
    auto w = Hauptfenster();
    {
        // Links the address to the account 001A in the file. CRMId with 2 changes only the loaded
        // address; PutADR writes it.
        ADRV3Cls a;
        ASSERT_TRUE(a.OpenADR(100));
        ASSERT_TRUE(AdrEditorTest::Laden(a, QStringLiteral("ERSTE")));
        QString id = QStringLiteral("001A");
        ASSERT_TRUE(a.CRMId(2, id));
        ASSERT_TRUE(a.PutADR());
        a.CloseADR();
    }
    // The base of the links to records. The account's Id is appended to it, both in the notice and
    // for the browse button.
    Machine(zk::programIdentity().gCommonKey, QStringLiteral("CRMRecordLinkBase"),
            QStringLiteral("https://crm.example.org/r/"));
    ADRBearbeitenFrm* frm = Adressverwaltung(*w);
    ASSERT_NE(frm, nullptr);
    QAction* info = frm->aktionen.value(QStringLiteral("ID_CRMInfo"));
    ASSERT_TRUE(info && info->isEnabled());
    // The handler runs inside the trigger at the end of the test and does all the work there. The
    // messages announced within it are those raised by the information window itself.
    ui().expectWindow(QStringLiteral("CRMInfoFrm"), [this](QObject& o) {
        auto& dlg = static_cast<CRMInfoFrm&>(o);
        dlg.show();
        EXPECT_EQ(dlg.lblAccount[1]->text(), "Musterbau GmbH");
        EXPECT_EQ(dlg.lblAccount[4]->text(), "Vera Vertrieb - 02.03.2026 14:05");
        EXPECT_EQ(dlg.lblAccount[7]->text(), "#") << "no representative yet";
        EXPECT_EQ(dlg.lblOpportunity[0]->text(), "(Keine Opportunity-Informationen verfügbar)");
        EXPECT_FALSE(dlg.CmdChangeOpportunityInhaber->isEnabled());
        // No choice: the hint; Cancel: nothing.
        ui().expectMessage(QStringLiteral("Bitte wählen sie zuerst den neuen VP aus der Liste."));
        QTest::mouseClick(dlg.cmdChangeAccountInhaber, Qt::LeftButton);
        // Entry 1 is the representative whom the messages name. The first click came before any
        // choice and therefore led to the hint.
        dlg.ComboAccountInhaber->setCurrentIndex(1);
        ui().expectMessage(QStringLiteral("von '#' auf 'Otto Obermann'"), zk::MsgAnswer::vbCancel);
        QTest::mouseClick(dlg.cmdChangeAccountInhaber, Qt::LeftButton);
        // After Cancel the account still has no representative.
        EXPECT_EQ(daten_->konten[0].SalesRepId, "");
        // The update refused: reported, nothing shown as changed, no mail.
        dlg.ChkNotifyAccountInhaber->setChecked(true);
        // Makes the next update of the account fail with this text. Nothing here removes the
        // entry, so the later success depends on its being used up by the one refused call.
        daten_->stoerung[QStringLiteral("UpdateAccount")] = QStringLiteral("UNABLE_TO_LOCK_ROW");
        ui().expectMessage(QStringLiteral("geändert werden?"), zk::MsgAnswer::vbOK);
        ui().expectMessage(QStringLiteral("UNABLE_TO_LOCK_ROW"));
        QTest::mouseClick(dlg.cmdChangeAccountInhaber, Qt::LeftButton);
        // The label must follow the account and not the choice in the list. The notice is ticked,
        // yet nothing may be sent for a change that didn't happen.
        EXPECT_EQ(dlg.lblAccount[7]->text(), "#");
        EXPECT_TRUE(programs_->started.empty());
        // Changed, with the notice handed to the mail program.
        ui().expectMessage(QStringLiteral("geändert werden?"), zk::MsgAnswer::vbOK);
        ui().expectMessage(QStringLiteral("Der VP wurde erfolgreich geändert."));
        QTest::mouseClick(dlg.cmdChangeAccountInhaber, Qt::LeftButton);
        // The account stores the Id of the representative, while the window shows the name.
        EXPECT_EQ(daten_->konten[0].SalesRepId, "U2");
        EXPECT_EQ(dlg.lblAccount[7]->text(), "Otto Obermann");
        EXPECT_EQ(programs_->started.size(), 1u);
        // The access to the first entry is guarded by this if, since an ASSERT isn't possible in a
        // handler that returns a value.
        if (!programs_->started.empty()) {
            // All arguments joined together, so the check doesn't depend on which of them carries
            // the recipient or the link.
            const QString argumente = programs_->started[0].arguments.join(u'|');
            EXPECT_TRUE(argumente.contains(QStringLiteral("otto.obermann@example.org")))
                << argumente.toStdString();
            EXPECT_TRUE(argumente.contains(QStringLiteral("https://crm.example.org/r/001A")));
        }
        // The browse button opens the account's page through the desktop.
        QTest::mouseClick(dlg.cmdBrowseForAccount, Qt::LeftButton);
        EXPECT_EQ(programs_->opened.back(), QUrl(QStringLiteral("https://crm.example.org/r/001A")));
        return 0;
    });
    info->trigger();
}

// A printer that files the document handed over as a PDF in the customer
// documents, as the print engine does (the customer from the list's row of
// its number: the engine reads it from the header), and records what it
// printed.
class AblageDrucker : public zk::DokumentDrucker {
public:
    AblageDrucker(QStringList& log, const zk::grid::GridModel* liste) : log_(log), liste_(liste) {}
    // Takes exactly one document and reports each obstacle as a DruckFehler; nullopt stands for
    // success. The caller finds the printed result only through the file.
    std::optional<zk::DruckFehler> Zk4DruckStart(const modZk4_01::DruckAuswahl& auswahl, qint16 art, bool,
                                                 bool, bool) override {
        if (auswahl.nummern.size() != 1 || !liste_)
            return zk::DruckFehler{3, QStringLiteral("kein Dokument")};
        int r = 1;
        while (r < liste_->maxRows() && liste_->text(1, r) != auswahl.nummern[0]) ++r;
        const QString nr = auswahl.nummern[0].trimmed();
        log_ << QStringLiteral("%1 %2").arg(art).arg(nr);
        zk::DokuSysClient dokumente;
        modZk4_01::KundenOrdnerInit(dokumente);
        // The folder is worked out by the program's own customer documents code from column 4 of
        // the row. It may be missing from the answer, and mkpath creates it if it doesn't exist
        // yet.
        const std::optional<QString> ordner = dokumente.KundenOrdner(liste_->text(4, r));
        if (!ordner || !QDir().mkpath(*ordner)) return zk::DruckFehler{1, QStringLiteral("kein Ordner")};
        // The file name comes from the program's own function, so the publishing code can find the
        // PDF under the name it expects.
        QFile pdf(*ordner + u'/' + modZk4_01::DokuSysDateiName(art, nr, 0, -1) + QStringLiteral(".pdf"));
        if (!pdf.open(QIODevice::WriteOnly)) return zk::DruckFehler{2, pdf.fileName()};
        // The content includes the number, by which the test recognises the attachment later. The
        // file is closed when `pdf` goes out of scope, before the caller can read it.
        pdf.write("%PDF-1.4 " + nr.toLatin1());
        return std::nullopt;
    }
    void PaperBin(qint16) override {}
    void WartungRechnungenDrucken(bool) override {}
    void PPQuit() override {}
    std::optional<zk::DruckFehler> PrintOPListe_Mahnung(qint16, const modZk4_01::ListenZeilen&) override {
        return std::nullopt;
    }

private:
    // Both belong to the source, or are set there by the test, and must outlive the printer.
    QStringList& log_;
    const zk::grid::GridModel* liste_;
};
// Creates a new printer for each request. Log and list are therefore kept here, where they survive
// the single printers and the test can reach them.
class AblageQuelle : public zk::DokumentDruckerQuelle {
public:
    std::unique_ptr<zk::DokumentDrucker> Erzeugen() override {
        return std::make_unique<AblageDrucker>(log, liste);
    }
    QStringList log;
    const zk::grid::GridModel* liste = nullptr;
};

TEST_F(CrmVerbunden, TheQuoteListPublishesTheActiveQuoteWithItsPdfAndShowsItsOpportunity) {
    // Ties the first account to the customer of quote A1, so that the upload finds an account
    // without a search dialog.
    daten_->konten[0].MatchCode = QStringLiteral("ERSTE");
    auto w = Hauptfenster();
    // Over the main window's own document printer.
    zk::ProcessWide<zk::DokumentDruckerQuelle>::Scope<AblageQuelle> drucker;
    zk::currentProject().gDokuSysZielordner = path(QStringLiteral("Kundendokumente"));
    w->entry(QStringLiteral("menBA"), 0)->trigger();
    Zk4AnbotsListeFrm* liste = nullptr;
    for (QMdiSubWindow* sub : w->mdiArea()->subWindowList())
        if (auto* l = qobject_cast<Zk4AnbotsListeFrm*>(sub->widget())) liste = l;
    ASSERT_NE(liste, nullptr);
    // Can be set only now that the list exists. Without it the printer would answer with an error.
    drucker->liste = &liste->SS();
    // Rows count from 1, so 0 means that A1 was not found.
    int zeile = 0;
    for (int r = 1; r <= liste->SS().maxRows(); ++r)
        if (liste->SS().text(1, r).trimmed() == u"A1") zeile = r;
    ASSERT_GT(zeile, 0);
    // The quote clicked: the active and only marked row.
    for (int r = 1; r <= liste->SS().maxRows(); ++r) liste->SS().setMarked(r, r == zeile);
    liste->SS().setActiveCell(1, zeile);
    zk::grid::ToolbarUI::Item* upload = liste->ToBa1->itemByKey(QStringLiteral("ID_CRMUpload"));
    ASSERT_NE(upload, nullptr);
    ASSERT_TRUE(upload->action->isEnabled());

    // A document without opportunity says so.
    ui().expectMessage(QStringLiteral("Zu diesem Angebot existiert keine Opportunity."));
    liste->ToBa1->itemByKey(QStringLiteral("ID_CRMInfo"))->action->trigger();
    ui().verifyAllUsed();

    // The dialog is filled in as a user would do it. The name goes to the opportunity and the
    // title to the attachment, which is checked for each below.
    ui().expectWindow(QStringLiteral("CRMOpportunityFrm"), [](QObject& o) {
        auto& frm = static_cast<CRMOpportunityFrm&>(o);
        frm.show();
        EXPECT_EQ(frm.lblName1->text(), "Musterbau GmbH");
        frm.Opt[0]->setChecked(true);
        QTest::keyClicks(frm.txtName, QStringLiteral("Dachsanierung"));
        frm.txtSchluss->setBoxText(QStringLiteral("30.06.2026"));
        QTest::keyClicks(frm.txtTitel, QStringLiteral("Angebot A1"));
        QTest::mouseClick(frm.Cmd[0], Qt::LeftButton);
        return frm.dialogResult();
    });
    upload->action->trigger();
    ui().verifyAllUsed();
    // One print job, for kind 1 and quote A1. The other quotes in the list weren't marked and must
    // not appear.
    EXPECT_EQ(drucker->log, QStringList{"1 A1"});
    // A reference into the container, also used by the last handler. It stays valid because no
    // further opportunity is added until then.
    const CRMOpportunity& o = daten_->chancen.back();
    EXPECT_EQ(o.Name, "Dachsanierung");
    // The amount was not typed in the dialog; it is the 100,00 that Hauptfenster() wrote into the
    // header of A1.
    EXPECT_DOUBLE_EQ(o.Amount, 100.0);
    EXPECT_EQ(o.CloseDate, QDate(2026, 6, 30));
    ASSERT_EQ(daten_->anhaenge.size(), 1);
    EXPECT_EQ(daten_->anhaenge[0].titel, "Angebot A1");
    EXPECT_EQ(daten_->anhaenge[0].inhalt, "%PDF-1.4 A1");
    EXPECT_TRUE(daten_->anhaenge[0].pfad.startsWith(path(QStringLiteral("Kundendokumente/ERSTE/"))));
    // The header keeps the link: its chain start at offset 470.
    const QByteArray datei = zk::test::ReadFile(eins_ + QStringLiteral(".Z5A"));
    // A1 is the first quote and begins at byte 5 x 512 = 2560, so its link is in the four bytes
    // from 3030 on. Anything but 0 means that a chain was stored.
    EXPECT_NE(zk::CVL(datei.mid(5 * 512 + 470, 4)), 0);
    EXPECT_TRUE(liste->SSFeld->isEnabled());

    // Now the window opens in place of the message, with the Id of the opportunity just created.
    // It is thus found through the link kept with the quote.
    ui().expectWindow(QStringLiteral("CRMInfoFrm"), [&o](QObject& f) {
        EXPECT_EQ(static_cast<CRMInfoFrm&>(f).OpportunityId, o.Id);
        return 0;
    });
    liste->ToBa1->itemByKey(QStringLiteral("ID_CRMInfo"))->action->trigger();
}

}  // namespace KundenbeziehungTestDetail
