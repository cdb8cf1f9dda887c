// The commands, captions and toolbars of the address management window: the
// caption table against the window's controls, the two toolbars, the
// clipboard, delete, new and copy with the address shown and locked again
// after a cancel, search and its hand-over to the focused field, navigation,
// F4 on the contacts tab, the windows of the dialog registry with the
// properties they receive, the messages of the messaging and CRM commands,
// the customer folder and the VAT-number check page.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "addresseditor/core/ADRBefehleLogik.h"
#include "addresseditor/core/ADRBeschriftungen.h"
#include "addresseditor/core/tests/AdrEditorFixture.h"
#include "addresseditor/ui/ADRBearbeitenAufruf.h"
#include "addresseditor/ui/ADRBearbeitenFrm.h"
#include "addresses/ui/ADRSuchen3Frm.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/ProgramModes.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Registry.h"
#include "base/secrets/SecretSettings.h"
#include "crm/core/CrmSpeicher.h"
#include "crm/core/CrmVerbindung.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/ToolbarBuilder.h"
#include "shell/core/tests/RecordingPrograms.h"
#include "ui/core/DialogRegistry.h"
#include "ui/dialogs/Tq4SatzNewFrm.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace ADRBearbeitenBefehleTest {

using AdrEditorTest::Laden;
using AdrEditorTest::SperreAufDisk;

// A window of another subsystem as the dialog registry makes it: the
// properties the editor sets are kept for the test.
std::unique_ptr<QObject> StandIn(const QString& klasse) {
    // setProperty on a plain QObject makes a dynamic property for a name it does not declare, so
    // whatever the editor sets can be read back with property(), and a property never set comes
    // back invalid.
    auto o = std::make_unique<QObject>();
    o->setObjectName(klasse);
    return o;
}

// The commands run against the register of the base fixture, with a dialog registry and a recorder
// of opened programs that belong to the single test. Dialogs and messages are announced through
// ui() before the command that brings them up, in the order they come.
class Befehle : public AdrEditorTest::Fixture {
protected:
    void SetUp() override {
        AdrEditorTest::Fixture::SetUp();
        AdrEditorTest::Adressordner();
    }
    ADRBearbeitenFrm* Oeffnen() {
        ADRBearbeitenFrm* frm = ADRBearbeitenFenster::Oeffnen(QString(), nullptr);
        // Key clicks and hasFocus() depend on an active window, so the editor is made active here;
        // a failed opening gives null, which the tests check.
        if (frm) QApplication::setActiveWindow(frm);
        return frm;
    }
    // Cmd[0] saves and closes, Cmd[1] closes without saving, so `abbrechen` picks the index. The
    // window is deleted later through a posted event; no event loop runs here, so that event is
    // delivered by hand before the QPointer is asked whether the window is gone. Afterwards `frm`
    // must not be used.
    static void Schliessen(ADRBearbeitenFrm* frm, bool abbrechen) {
        QPointer<ADRBearbeitenFrm> p(frm);
        QTest::mouseClick(frm->Cmd[abbrechen ? 1 : 0], Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(p.isNull());
    }
    // Registers stand-ins for `klassen`; each records the properties it got.
    void Registrieren(const QStringList& klassen) {
        // The factory runs after this loop has ended, so it holds its own copy of the class name.
        for (const QString& k : klassen) dialogs_->add(k, [k] { return StandIn(k); });
    }
    // Goes through the button on the main toolbar rather than Befehl(), so the action must have a
    // button there. An unknown key leaves this helper through ASSERT_NE, not the calling test.
    static void Klick(ADRBearbeitenFrm* frm, const char* key) {
        QAction* a = frm->aktionen.value(QString::fromLatin1(key));
        ASSERT_NE(a, nullptr) << key;
        QTest::mouseClick(frm->ToBa1->widgetForAction(a), Qt::LeftButton);
    }
    zk::DialogRegistryScope dialogs_;
    zk::test::RecordingProgramsScope programs_;
};

// ---- Captions and toolbars -------------------------------------------------------------

TEST_F(Befehle, EveryCaptionOfTheTableStandsOnItsControl) {
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    namespace B = ADRBeschriftungen;
    QStringList fehlend;
    int gesetzt = 0;
    // Each entry of the table is counted once, either in `gesetzt` or in `fehlend`. Titles, tabs,
    // list entries and tooltips are compared where they live and go on to the next entry with
    // `continue`; only Beschriftung breaks out of the switch to the lookup below, which tries the
    // actions first and the controls after them.
    for (const B::Eintrag& e : B::Tabelle()) {
        SCOPED_TRACE(e.control.toStdString());
        const QString text = B::Text(e);
        switch (e.art) {
            case B::Art::Fenster:
                EXPECT_EQ(frm->logik().FensterTitel, text);
                ++gesetzt;
                continue;
            case B::Art::Tab:
                EXPECT_EQ(frm->SSTab->tabText(e.index), text);
                ++gesetzt;
                continue;
            case B::Art::Listeneintrag:
                EXPECT_EQ(frm->CmbAdrArt->itemText(e.index), text);
                ++gesetzt;
                continue;
            case B::Art::Tooltip: {
                auto* w = qobject_cast<QWidget*>(frm->control(e.control));
                ASSERT_NE(w, nullptr);
                EXPECT_EQ(w->toolTip(), text);
                ++gesetzt;
                continue;
            }
            case B::Art::Beschriftung: break;
        }
        if (QAction* a = frm->aktionen.value(e.control)) {
            // A menu text can carry its shortcut after a tab, so only the part before it is
            // compared: of A, tab, F4 the comparison sees A.
            EXPECT_EQ(a->text().section(u'\t', 0, 0), text);
            ++gesetzt;
            continue;
        }
        QObject* o = frm->control(e.control);
        if (!o) {
            fehlend << e.control;
            continue;
        }
        ++gesetzt;
        // The caption sits in a different property for each widget type. A label may hold rich
        // text, so its caption is also accepted in escaped form directly between two tags.
        if (auto* g = qobject_cast<QGroupBox*>(o))
            EXPECT_EQ(g->title(), text);
        else if (auto* b = qobject_cast<QAbstractButton*>(o))
            EXPECT_EQ(b->text(), text);
        else if (auto* l = qobject_cast<QLabel*>(o))
            EXPECT_TRUE(l->text() == text || l->text().contains(u'>' + text.toHtmlEscaped() + u'<'))
                << l->text().toStdString();
        else
            ADD_FAILURE() << "no caption";
    }
    // The label "innerhalb" and the history button are not part of the window.
    EXPECT_EQ(fehlend, (QStringList{QStringLiteral("L1(3)"), QStringLiteral("cmdKontakteHistorie")}));
    // The table has 121 entries: the two named above have no control, so 119 captions must have
    // been found.
    EXPECT_EQ(gesetzt + fehlend.size(), 121);
    EXPECT_EQ(frm->CmbAdrArt->count(), 3);
    EXPECT_EQ(frm->aktionen.value(QStringLiteral("menDatAus(7)"))->text(),
              QStringLiteral("Velmar financials"));
    EXPECT_EQ(frm->aktionen.value(QStringLiteral("menB(11)"))->text(), QStringLiteral("&Textverarbeitung"));
    EXPECT_EQ(frm->aktionen.value(QStringLiteral("menHelp"))->text(), QStringLiteral("&?"));
    EXPECT_TRUE(frm->windowTitle().startsWith(zk::Txt(5065)));
    Schliessen(frm, true);
}

TEST_F(Befehle, TheMainToolbarHidesTheCustomerFolderButKeepsItsSeparators) {
    for (const bool dokuSys : {false, true}) {
        SCOPED_TRACE(dokuSys);
        // The flag is set before the window opens and its effect is read from the toolbar: with it
        // the folder entry shows, without it the entry is hidden but keeps its place.
        zk::currentProject().gDokuSysAktiv = dokuSys;
        ADRBearbeitenFrm* frm = Oeffnen();
        ASSERT_NE(frm, nullptr);
        zk::grid::ToolbarUI& t = *frm->ToBa1;
        // Toolbar items count from 1, so 21 is both the count and the last item. The folder stands
        // at 19 between the separators 18 and 20, which stay visible in both passes.
        ASSERT_EQ(t.count(), 21);
        EXPECT_EQ(t.item(21)->key, QStringLiteral("ID_Help"));
        EXPECT_EQ(t.item(19)->key, QStringLiteral("ID_CustFolder"));
        EXPECT_EQ(t.item(19)->action->isVisible(), dokuSys);
        EXPECT_TRUE(t.item(18)->action->isSeparator() && t.item(18)->action->isVisible());
        EXPECT_TRUE(t.item(20)->action->isSeparator() && t.item(20)->action->isVisible());
        EXPECT_EQ(frm->aktionen.value(QStringLiteral("menB(13)"))->isVisible(), dokuSys);
        EXPECT_EQ(t.itemByKey(QStringLiteral("ID_ADRShow"))->toolTip, zk::Txt(37670) + QStringLiteral(": ") +
                                                                          zk::folderSettings().glAdrPf +
                                                                          QStringLiteral("STAMM___.*"));
        EXPECT_EQ(frm->TaBaAnspPers->count(), 3);
        EXPECT_EQ(frm->TaBaAnspPers->item(2)->key, QStringLiteral("ID_PH"));
        Schliessen(frm, true);
    }
    // The last pass leaves the flag on; it belongs to the current project, not to this window, so
    // it is put back.
    zk::currentProject().gDokuSysAktiv = false;
}

TEST_F(Befehle, EntriesOfWindowsNotRegisteredStayOffAndComeOnWithTheirWindow) {
    QStringList alle;
    for (const auto& e : ADRBefehleLogik::RegistryEintraege())
        if (e.control != u"F8") alle << e.control;
    {
        ADRBearbeitenFrm* frm = Oeffnen();
        ASSERT_NE(frm, nullptr);
        for (const QString& c : alle) {
            QAction* a = frm->aktionen.value(c);
            ASSERT_NE(a, nullptr) << c.toStdString();
            EXPECT_FALSE(a->isEnabled()) << c.toStdString();
        }
        EXPECT_FALSE(frm->aktionen.value(QStringLiteral("F8"))->isEnabled());
        // Outside those: new, copy, clipboard, delete, search, navigation, Outlook, Office.
        for (const char* c : {"menB(0)", "menB(1)", "menB(2)", "menB(3)", "menB(5)", "menB(6)", "ID_First",
                              "ID_Last", "menDatAus(5)", "menExportImport(0)", "menExportImport(1)"})
            EXPECT_TRUE(frm->aktionen.value(QString::fromLatin1(c))->isEnabled()) << c;
        EXPECT_FALSE(frm->aktionen.value(QStringLiteral("menB(11)"))->isEnabled());  // no command
        EXPECT_FALSE(frm->aktionen.value(QStringLiteral("menAbfr(1)"))->isVisible());
        EXPECT_FALSE(frm->aktionen.value(QStringLiteral("menVoskFin"))->isVisible());
        EXPECT_FALSE(frm->aktionen.value(QStringLiteral("menDatAus(3)"))->isVisible());
        EXPECT_FALSE(frm->aktionen.value(QStringLiteral("menDatAus(7)"))->isVisible());
        Schliessen(frm, true);
    }
    // Several entries can name the same window class; the duplicates go so that each class is
    // registered once. The window is then opened anew, and its entries are checked against the
    // filled registry.
    QStringList klassen;
    for (const auto& e : ADRBefehleLogik::RegistryEintraege()) klassen << e.klasse;
    klassen.removeDuplicates();
    Registrieren(klassen);
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    for (const QString& c : alle)
        if (frm->aktionen.value(c)->isVisible()) {  // a hidden entry counts as disabled
            EXPECT_TRUE(frm->aktionen.value(c)->isEnabled()) << c.toStdString();
        }
    EXPECT_TRUE(frm->aktionen.value(QStringLiteral("F8"))->isEnabled());
    Schliessen(frm, true);
}

// ---- Clipboard, delete -------------------------------------------------------------------

TEST_F(Befehle, CtrlKPutsTheAddressOnTheClipboard) {
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    frm->Im[2]->setBoxText(QStringLiteral("Firma"));
    frm->Im[15]->setBoxText(QStringLiteral("AT"));  // the own country: no country line
    frm->Im[6]->setBoxText(QStringLiteral("Gasse 1"));
    frm->Im[8]->setBoxText(QStringLiteral("5020"));
    frm->Im[9]->setBoxText(QStringLiteral("Salzburg"));
    frm->Im[3]->setFocus();
    QTest::keyClick(frm->Im[3], Qt::Key_K, Qt::ControlModifier);
    // Seven lines joined by CR LF: the two name fields, two empty lines, the street, another empty
    // line, then postcode and town on one line with a space. Empty parts keep their line, and the
    // country adds none because AT is the own one.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("Firma\r\nErste Bau\r\n\r\n\r\nGasse 1\r\n\r\n5020 Salzburg"));
    EXPECT_EQ(frm->Im[3]->boxText(), QStringLiteral("Erste Bau"));  // the field kept its text
    Schliessen(frm, true);
}

TEST_F(Befehle, AltDeleteAsksAndDeletesOnYesAndTheLastAddressClosesTheWindow) {
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    frm->Im[3]->setFocus();
    ui().expectMessage(zk::Txt(5225), zk::MsgAnswer::vbNo);
    QTest::keyClick(frm->Im[3], Qt::Key_Delete, Qt::AltModifier);
    EXPECT_EQ(frm->LMatch->text(), QStringLiteral("ERSTE"));
    EXPECT_TRUE(frm->Im[3]->hasFocus());
    ui().expectMessage(zk::Txt(5225), zk::MsgAnswer::vbYes);
    QTest::keyClick(frm->Im[3], Qt::Key_Delete, Qt::AltModifier);
    EXPECT_EQ(frm->LMatch->text(), QStringLiteral("MUE"));  // the next one moved up
    EXPECT_TRUE(frm->Im[3]->hasFocus());
    {
        ADRV3Cls s;
        ASSERT_TRUE(s.OpenADR(102));
        EXPECT_FALSE(Laden(s, QStringLiteral("ERSTE")));
        // Ind() stands two above the number of addresses here: three addresses give 5, and after
        // one deletion it is 4. An emptied register gives 2, as the tests below check.
        EXPECT_EQ(s.Ind(), 4);
        s.CloseADR();
    }
    Schliessen(frm, true);
}

TEST_F(Befehle, DeletingTheLastAddressClosesTheWindow) {
    {
        ADRV3Cls s;
        ASSERT_TRUE(s.OpenADR(100));
        for (const char* m : {"ERSTE", "MUE"}) {
            QString match = QString::fromLatin1(m);
            // The record number is looked up anew for each match code, because a deletion moves
            // the following records up.
            qint32 n = s.SucheADR(match);
            ASSERT_TRUE(s.DeleteADR(n));
        }
        s.CloseADR();
    }
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    QPointer<ADRBearbeitenFrm> p(frm);
    ui().expectMessage(zk::Txt(5225), zk::MsgAnswer::vbYes);
    // Nothing is left to show, so the window closes by itself; the posted deletion is delivered by
    // hand and Schliessen() must not be called on it.
    frm->Befehl(QStringLiteral("ID_Del"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(p.isNull());
    ADRV3Cls s;
    ASSERT_TRUE(s.OpenADR(102));
    EXPECT_EQ(s.Ind(), 2);
    s.CloseADR();
}

// ---- New, copy: the address is shown and locked again after a cancel ---------------------

TEST_F(Befehle, ACancelledNewAddressShowsAndLocksTheAddressAgain) {
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    // Returning 0 cancels the dialog. The check inside runs while the dialog is open, the moment
    // at which ERSTE must be free on disk; after the command its lock must read TST again.
    ui().expectWindow(QStringLiteral("Tq4SatzNewFrm"), [](QObject&) {
        EXPECT_EQ(SperreAufDisk(QStringLiteral("ERSTE")), QString());  // saved and released
        return 0;
    });
    frm->Befehl(QStringLiteral("menB(0)"));
    EXPECT_EQ(frm->LMatch->text(), QStringLiteral("ERSTE"));
    EXPECT_EQ(SperreAufDisk(QStringLiteral("ERSTE")), QStringLiteral("TST"));
    // The record's own fields are written again after the cancel.
    frm->Im[4]->setBoxText(QStringLiteral("Nach dem Abbruch"));
    // Closed with saving, so that a store opened afterwards shows whether the record was still
    // writable: the text of Im[4] must arrive in Nam2.
    Schliessen(frm, false);
    ADRV3Cls s;
    ASSERT_TRUE(s.OpenADR(102));
    ASSERT_TRUE(Laden(s, QStringLiteral("ERSTE")));
    EXPECT_EQ(s.Nam2(), QStringLiteral("Nach dem Abbruch"));
    s.CloseADR();
}

TEST_F(Befehle, ANewAddressIsShownLockedAndGetsItsCustomerFolder) {
    zk::currentProject().gDokuSysAktiv = true;
    // The target folder is named but not created in this test, so making the customer's folder has
    // to make its parent as well.
    zk::currentProject().gDokuSysZielordner = path(QStringLiteral("kunden"));
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    // The real dialog is driven from inside the expectation: shown first so that it takes keys,
    // then filled and confirmed with its first button. Its own result goes back as the outcome the
    // command sees.
    ui().expectWindow(QStringLiteral("Tq4SatzNewFrm"), [](QObject& w) {
        auto& neu = static_cast<Tq4SatzNewFrm&>(w);
        neu.show();
        QTest::keyClicks(neu.E1, QStringLiteral("NEU01"));
        QTest::mouseClick(neu.Cmd1[0], Qt::LeftButton);
        return neu.result();
    });
    frm->Befehl(QStringLiteral("ID_New"));
    EXPECT_EQ(frm->LMatch->text(), QStringLiteral("NEU01"));
    // NEU01 sorts after MUE at 4 and takes 5, so ZWEITE moves from 5 to 6.
    EXPECT_EQ(frm->logik().AktSatzNr, 5);  // between MUE and ZWEITE
    EXPECT_EQ(SperreAufDisk(QStringLiteral("NEU01")), QStringLiteral("TST"));
    EXPECT_TRUE(QDir(path(QStringLiteral("kunden/NEU01"))).exists());
    Schliessen(frm, true);
    zk::currentProject().gDokuSysAktiv = false;
}

// The user's CRM credentials, as the options dialog stores them.
void CrmZugang() {
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gCommonKey,
                             QStringLiteral("CRMUser"), QStringLiteral("vertrieb"));
    ASSERT_TRUE(BIBModul01::GeheimwertSchreiben(zk::programIdentity().gCommonKey,
                                                QStringLiteral("CRMPasswort"), QStringLiteral("geheim")));
}

TEST_F(Befehle, NewAddressWithTheCrmAccountSearch) {
    zk::programModes().glCRMSupportEnabled = true;
    CrmZugang();
    zk::crm::CrmAnbindungScope anbindung;
    const auto daten = zk::crm::CrmSpeicher::Beispiel();
    zk::crm::CrmSpeicher::Installieren(*anbindung, daten);
    Registrieren({QStringLiteral("CRMAccountSearchFrm")});
    // The outcome of the account search decides the rest: 0 stops the command before the
    // new-record dialog, 1 goes on without an account and marks one for creation, 2 goes on with
    // the account handed back in the property Account and marks nothing.
    struct Fall {
        int ergebnis;
        bool neu;  // the new-record dialog follows
        bool kontoAnlegen;
    };
    for (const Fall f : {Fall{0, false, false}, Fall{1, true, true}, Fall{2, true, false}}) {
        SCOPED_TRACE(f.ergebnis);
        ADRBearbeitenFrm* frm = Oeffnen();
        ASSERT_NE(frm, nullptr);
        ui().expectWindow(QStringLiteral("CRMAccountSearchFrm"), [&f](QObject& w) {
            if (f.ergebnis == 2) w.setProperty("Account", QStringLiteral("001A"));
            return f.ergebnis;
        });
        // Each pass that creates an address types a match code of its own, CRM1 and then CRM2; in
        // the pass with 0 the code is not typed at all.
        const QString match = QStringLiteral("CRM%1").arg(f.ergebnis);
        // The second window is announced only where it should come: after outcome 0 a new-record
        // dialog would be an unexpected one.
        if (f.neu)
            ui().expectWindow(QStringLiteral("Tq4SatzNewFrm"), [&match](QObject& w) {
                auto& neu = static_cast<Tq4SatzNewFrm&>(w);
                neu.show();
                QTest::keyClicks(neu.E1, match);
                QTest::mouseClick(neu.Cmd1[0], Qt::LeftButton);
                return neu.result();
            });
        frm->Befehl(QStringLiteral("menB(0)"));
        EXPECT_EQ(frm->LMatch->text(), f.neu ? match : QStringLiteral("ERSTE"));
        EXPECT_EQ(frm->logik().CRMKontoAnlegen, f.kontoAnlegen);
        QString id;
        // CRMId hands the id back through its second argument, and it is trimmed before the
        // comparison. Only the chosen account leaves one, 001A.
        frm->logik().cADR().CRMId(1, id);
        EXPECT_EQ(id.trimmed(), f.ergebnis == 2 ? QStringLiteral("001A") : QString());
        // The chosen account's values are taken over into the new address.
        if (f.ergebnis == 2) {
            EXPECT_EQ(frm->logik().cADR().Nam1().trimmed(), QStringLiteral("Musterbau GmbH"));
        }
        frm->logik().CRMKontoAnlegen = false;
        Schliessen(frm, true);
    }
    zk::programModes().glCRMSupportEnabled = false;
}

TEST_F(Befehle, F4OnTheAddressTabCopiesTheAddressWithItsRelatedData) {
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    frm->Befehl(QStringLiteral("ID_Last"));
    ASSERT_EQ(frm->LMatch->text(), QStringLiteral("ZWEITE"));
    // Cancelled: shown and locked again.
    ui().expectWindow(QStringLiteral("Tq4SatzNewFrm"), [](QObject&) { return 0; });
    frm->Im[3]->setFocus();
    QTest::keyClick(frm->Im[3], Qt::Key_F4);
    EXPECT_EQ(frm->LMatch->text(), QStringLiteral("ZWEITE"));
    EXPECT_EQ(SperreAufDisk(QStringLiteral("ZWEITE")), QStringLiteral("TST"));
    ui().expectWindow(QStringLiteral("Tq4SatzNewFrm"), [](QObject& w) {
        auto& neu = static_cast<Tq4SatzNewFrm&>(w);
        neu.show();
        // The match code field may already hold a text; selecting it makes the typed code replace
        // it instead of joining it.
        neu.E1->selectAll();
        QTest::keyClicks(neu.E1, QStringLiteral("ABKOPIE"));
        QTest::mouseClick(neu.Cmd1[0], Qt::LeftButton);
        return neu.result();
    });
    // The source's customer number stays with it, and the user is told.
    frm->Im[0]->setBoxText(QStringLiteral("K-4711"));
    ui().expectMessage(QStringLiteral("Die Kundennummer K-4711 bleibt bei der Adresse ZWEITE"));
    QTest::keyClick(frm->Im[3], Qt::Key_F4);
    EXPECT_EQ(frm->LMatch->text(), QStringLiteral("ABKOPIE"));
    // A customer number belongs to one address, so the copy starts without it, while the name and
    // the rows of both tables come along.
    EXPECT_EQ(frm->Im[0]->boxText(), QString());
    EXPECT_EQ(frm->Im[3]->boxText(), QStringLiteral("Zweite Bau"));
    EXPECT_EQ(frm->logik().SSBra.text(1, 1), QStringLiteral("000010"));
    EXPECT_EQ(frm->logik().SSwAdr.text(1, 1).trimmed(), QStringLiteral("ERSTE"));
    EXPECT_EQ(SperreAufDisk(QStringLiteral("ABKOPIE")), QStringLiteral("TST"));
    EXPECT_EQ(SperreAufDisk(QStringLiteral("ZWEITE")), QString());
    Schliessen(frm, true);
}

// An address is saved only with a name and with a customer number no other
// address has; otherwise the user is told and the window stays on it.
TEST_F(Befehle, AnAddressWithoutANameOrWithAnotherOnesCustomerNumberIsNotSaved) {
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    ASSERT_EQ(frm->LMatch->text(), QStringLiteral("ERSTE"));
    // Moving to another address saves the one being left, which puts K-100 on ERSTE and sets up
    // the conflict for the first case.
    frm->Im[0]->setBoxText(QStringLiteral("K-100"));
    frm->Befehl(QStringLiteral("ID_Last"));
    ASSERT_EQ(frm->LMatch->text(), QStringLiteral("ZWEITE"));
    // Each case breaks one rule alone. In the first the name is fine but ERSTE has the number; in
    // the second K-200 is free but the name is empty.
    const struct {
        const char* kdNr;
        const char* name;
        const char* meldung;
    } cases[] = {
        {"K-100", "Zweite Bau", "Die Kundennummer K-100 hat schon die Adresse ERSTE"},
        {"K-200", "", "Die Adresse hat keinen Namen"},
    };
    for (const auto& c : cases) {
        frm->Im[0]->setBoxText(QString::fromUtf8(c.kdNr));
        frm->Im[3]->setBoxText(QString::fromUtf8(c.name));
        ui().expectMessage(QString::fromUtf8(c.meldung));
        // The window must outlive the click on the saving button. Deferred deletions are delivered
        // first, since otherwise a window already due for deletion would still look alive.
        QPointer<ADRBearbeitenFrm> p(frm);
        QTest::mouseClick(frm->Cmd[0], Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(p.isNull()) << c.meldung;
        // A store of its own reads what is on disk: a refused save must not have written one field
        // and left out the other.
        ADRV3Cls s;
        ASSERT_TRUE(s.OpenADR(102));
        ASSERT_TRUE(Laden(s, QStringLiteral("ZWEITE")));
        EXPECT_EQ(s.KdNr(), QString()) << c.meldung;
        EXPECT_EQ(s.Nam1(), QStringLiteral("Zweite Bau")) << c.meldung;
        s.CloseADR();
    }
    frm->Im[0]->setBoxText(QStringLiteral("K-200"));
    frm->Im[3]->setBoxText(QStringLiteral("Zweite Bau"));
    Schliessen(frm, false);
    ADRV3Cls s;
    ASSERT_TRUE(s.OpenADR(102));
    ASSERT_TRUE(Laden(s, QStringLiteral("ZWEITE")));
    EXPECT_EQ(s.KdNr(), QStringLiteral("K-200"));
    s.CloseADR();
}

TEST_F(Befehle, F4OnTheContactsTabFillsTheFocusedContactField) {
    // The clock stands at 5 March 2026, 9:07, which the date field shows as 05.03.2026 and the
    // time field as 09:07, each with leading zeros.
    clock().set(QDateTime(QDate(2026, 3, 5), QTime(9, 7)));
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    frm->SSTab->setCurrentIndex(5);
    for (int i : {0, 1, 3, 4, 7}) frm->Im5[i]->clear();
    frm->Im5[3]->setFocus();
    QTest::keyClicks(frm->Im5[3], QStringLiteral("Frau Berger"));  // typed: the contact takes it
    frm->Im5[0]->setFocus();
    QTest::keyClick(frm->Im5[0], Qt::Key_F4);
    EXPECT_EQ(frm->Im5[0]->boxText(), QStringLiteral("05.03.2026"));
    EXPECT_EQ(frm->Im5[1]->boxText(), QStringLiteral("09:07"));
    frm->Im5[4]->setFocus();
    QTest::keyClick(frm->Im5[4], Qt::Key_F4);
    // F4 gives each field its own value: one press in the date fills date and time, this field
    // takes TST, and field 7 takes the contact person typed into field 3.
    EXPECT_EQ(frm->Im5[4]->boxText(), QStringLiteral("TST"));
    frm->Im5[7]->setFocus();
    QTest::keyClick(frm->Im5[7], Qt::Key_F4);
    EXPECT_EQ(frm->Im5[7]->boxText(), QStringLiteral("Frau Berger"));
    // The next contact's date takes nothing.
    frm->Im5[5]->clear();
    frm->Im5[5]->setFocus();
    QTest::keyClick(frm->Im5[5], Qt::Key_F4);
    EXPECT_TRUE(frm->Im5[5]->boxText().isEmpty());
    Schliessen(frm, true);
}

// ---- Search and navigation ------------------------------------------------------------------

TEST_F(Befehle, F2PicksAnAddressAndACancelledSearchShowsTheAddressAgain) {
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    // F3 opens the same search window as F2 further down. The shown match code goes in as its
    // start, and a result of 0 brings ERSTE back with its lock.
    ui().expectWindow(QStringLiteral("ADRSuchen3Frm"), [](QObject& w) {
        auto& suche = static_cast<ADRSuchen3Frm&>(w);
        EXPECT_EQ(suche.pStartMatch, QStringLiteral("ERSTE"));
        return 0;
    });
    frm->Im[3]->setFocus();
    QTest::keyClick(frm->Im[3], Qt::Key_F3);
    EXPECT_EQ(frm->LMatch->text(), QStringLiteral("ERSTE"));
    EXPECT_EQ(SperreAufDisk(QStringLiteral("ERSTE")), QStringLiteral("TST"));
    ui().expectWindow(QStringLiteral("ADRSuchen3Frm"), [](QObject& w) {
        auto& suche = static_cast<ADRSuchen3Frm&>(w);
        suche.show();
        // Two steps down from ERSTE pass MUE and reach ZWEITE; Return then picks that row.
        QTest::keyClick(suche.SS[0], Qt::Key_Down);
        QTest::keyClick(suche.SS[0], Qt::Key_Down);
        QTest::keyClick(suche.SS[0], Qt::Key_Return);
        return suche.result();
    });
    QTest::keyClick(frm->Im[3], Qt::Key_F2);
    EXPECT_EQ(frm->LMatch->text(), QStringLiteral("ZWEITE"));
    EXPECT_EQ(SperreAufDisk(QStringLiteral("ZWEITE")), QStringLiteral("TST"));
    EXPECT_EQ(SperreAufDisk(QStringLiteral("ERSTE")), QString());
    // In the next contact's time field the key goes nowhere: no dialog.
    frm->SSTab->setCurrentIndex(5);
    frm->Im5[6]->setFocus();
    QTest::keyClick(frm->Im5[6], Qt::Key_F2);
    Schliessen(frm, true);
}

TEST_F(Befehle, NavigationStopsAtBothEndsAndF11F12NeedTheFirstTab) {
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    // At the first address Previous, and at the last one Next, stays where it is instead of
    // wrapping round or leaving the window empty.
    Klick(frm, "ID_Prev");
    EXPECT_EQ(frm->LMatch->text(), QStringLiteral("ERSTE"));
    Klick(frm, "ID_Last");
    EXPECT_EQ(frm->LMatch->text(), QStringLiteral("ZWEITE"));
    Klick(frm, "ID_Next");
    EXPECT_EQ(frm->LMatch->text(), QStringLiteral("ZWEITE"));
    Klick(frm, "ID_First");
    EXPECT_EQ(frm->LMatch->text(), QStringLiteral("ERSTE"));
    frm->Im[3]->setFocus();
    QTest::keyClick(frm->Im[3], Qt::Key_F12);
    EXPECT_EQ(frm->LMatch->text(), QStringLiteral("MUE"));
    QTest::keyClick(frm->Im[3], Qt::Key_F11);
    EXPECT_EQ(frm->LMatch->text(), QStringLiteral("ERSTE"));
    // While the debtor number is edited, the first tab is off: F12 does nothing.
    frm->SSTab->setCurrentIndex(2);
    // Focus in this field is what locks the first tab and the main toolbar, so the key is sent
    // from the field itself.
    frm->Im2[8]->setFocus();
    ASSERT_FALSE(frm->SSTab->isTabEnabled(0));
    EXPECT_FALSE(frm->ToBa1->isEnabled());
    QTest::keyClick(frm->Im2[8], Qt::Key_F12);
    EXPECT_EQ(frm->LMatch->text(), QStringLiteral("ERSTE"));
    frm->Im2[6]->setFocus();
    Schliessen(frm, true);
}

// ---- Windows of the dialog registry ---------------------------------------------------------

TEST_F(Befehle, ThePrintWizardGetsTheStoreAndTheMatchCodeAndTheMasterSheetPrintsAtOnce) {
    Registrieren({QStringLiteral("ADRDruckenFrm")});
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    // Three commands reach the same print window and differ in what they hand over: ID_Print and
    // ID_StammBlPrint have action 0 and are told apart by the quick-print flag, the XML command
    // has action 4. After that one the window shows the first address, ERSTE, though ZWEITE was
    // shown before.
    struct Fall {
        const char* befehl;
        int aktion;
        bool stammblatt;
        const char* danach;  // the address shown afterwards
    };
    Klick(frm, "ID_Last");
    for (const Fall& f : {Fall{"ID_Print", 0, false, "ZWEITE"}, Fall{"ID_StammBlPrint", 0, true, "ZWEITE"},
                          Fall{"menXMLExportImport(1)", 4, false, "ERSTE"}}) {
        SCOPED_TRACE(f.befehl);
        ui().expectWindow(QStringLiteral("ADRDruckenFrm"), [&](QObject& w) {
            // The pointer itself is compared: the print window is given the editor's own store,
            // not a second one opened on the same register.
            EXPECT_EQ(w.property("pcADR").value<ADRV3Cls*>(), &frm->logik().cADR());
            EXPECT_EQ(w.property("p_Aktion").toInt(), f.aktion);
            EXPECT_EQ(w.property("StammBlattQuickPrint").toBool(), f.stammblatt);
            if (f.aktion == 0) {
                EXPECT_EQ(w.property("MatchVon").toString(), frm->LMatch->text());
                EXPECT_EQ(w.property("MatchBis").toString(), frm->LMatch->text());
            }
            EXPECT_EQ(SperreAufDisk(frm->LMatch->text()), QString());  // saved first
            return 1;
        });
        frm->Befehl(QString::fromLatin1(f.befehl));
        EXPECT_EQ(frm->LMatch->text(), QString::fromLatin1(f.danach));
        EXPECT_EQ(SperreAufDisk(frm->LMatch->text()), QStringLiteral("TST"));
    }
    // F8 outside the maker-internal mode: the address list.
    ui().expectWindow(QStringLiteral("ADRDruckenFrm"), [](QObject& w) {
        EXPECT_EQ(w.property("p_Aktion").toInt(), 0);
        return 1;
    });
    frm->Im[3]->setFocus();
    QTest::keyClick(frm->Im[3], Qt::Key_F8);
    Schliessen(frm, true);
}

TEST_F(Befehle, F8InTheMakerInternalModeOpensTheCustomerModuleEditor) {
    // The registry value is set before the window opens; IntLizVW() below confirms that the store
    // has taken the mode up.
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_LOCAL_MACHINE, zk::programIdentity().gProgramKey,
                             QStringLiteral("VelmarLVW"), QStringLiteral("VLW-INTERN"));
    QPointer<QObject> editor;
    dialogs_->add(QStringLiteral("LizVerwFrm"), [&editor] {
        auto o = StandIn(QStringLiteral("LizVerwFrm"));
        editor = o.get();
        return o;
    });
    Registrieren({QStringLiteral("ADRDruckenFrm")});
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    ASSERT_TRUE(frm->logik().cADR().IntLizVW());
    EXPECT_TRUE(frm->aktionen.value(QStringLiteral("menAbfr(1)"))->isVisible());
    frm->Im[3]->setFocus();
    QTest::keyClick(frm->Im[3], Qt::Key_F8);  // no print wizard is expected
    ASSERT_FALSE(editor.isNull());
    EXPECT_EQ(editor->property("Nr").toString().trimmed(), QStringLiteral("ERSTE"));
    // The address window is off while the module editor is open, and the unload handler switches
    // it on again. Calling the handler directly plays the editor's closing; 5 is the record of
    // ZWEITE, so that address is shown instead of ERSTE.
    EXPECT_FALSE(frm->isEnabled());
    frm->eLizVerwFrm_OnFormUnload(5);  // the editor closed on record 5
    EXPECT_TRUE(frm->isEnabled());
    EXPECT_EQ(frm->LMatch->text(), QStringLiteral("ZWEITE"));
    // The address list keeps its menu entry.
    ui().expectWindow(QStringLiteral("ADRDruckenFrm"), [](QObject&) { return 1; });
    frm->Befehl(QStringLiteral("menDruck(0)"));
    Schliessen(frm, true);
}

TEST_F(Befehle, TheSingleLabelChoosesTheContactPersonByTheirNumber) {
    Registrieren({QStringLiteral("ADEtDrFrm"), QStringLiteral("ADEtOptFrm")});
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    // One contact person: no choice.
    ui().expectWindow(QStringLiteral("ADEtDrFrm"), [](QObject& w) {
        EXPECT_EQ(w.property("Ansprechperson").toString(), QStringLiteral("Maier"));
        EXPECT_EQ(w.property("AdrName1").toString().trimmed(), QStringLiteral("Erste Bau"));
        // A property that was not set is invalid, which differs from an empty text: at first no
        // country is passed at all. After the country becomes DE further down, the name
        // DEUTSCHLAND must arrive.
        EXPECT_FALSE(w.property("AdrLand").isValid());
        return 1;
    });
    QTest::keyClick(frm->Im[3], Qt::Key_E, Qt::ControlModifier);
    Schliessen(frm, true);
    // A gap: rows 1 and 3 filled, three names offered, the empty one included.
    {
        ADRV3Cls s;
        ASSERT_TRUE(s.OpenADR(100));
        ASSERT_TRUE(Laden(s, QStringLiteral("ERSTE")));
        // Row 2 stays without a name. The persons and the address are written by separate calls,
        // so both have to succeed.
        s.DimAnspPers();
        s.apNam2(1, QStringLiteral("Maier"));
        s.apNam2(3, QStringLiteral("Huber"));
        ASSERT_TRUE(s.PutAnspPers());
        s.LndKen(QStringLiteral("DE"));
        ASSERT_TRUE(s.PutADR());
        s.CloseADR();
    }
    frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    ui().expectWindow(QStringLiteral("ADEtOptFrm"), [](QObject& w) {
        // The gap is kept, so a name's place in the list is the number of its row: Huber is third
        // in both. Without the empty entry Huber would move to place 2.
        EXPECT_EQ(w.property("InitAnsprPart").toStringList(),
                  (QStringList{QStringLiteral("Maier"), QString(), QStringLiteral("Huber")}));
        EXPECT_EQ(w.property("WasAktion").toInt(), 1);
        w.setProperty("CloseOk", true);
        w.setProperty("ApRetour", QStringLiteral("Huber"));
        return 1;
    });
    ui().expectWindow(QStringLiteral("ADEtDrFrm"), [](QObject& w) {
        EXPECT_EQ(w.property("Ansprechperson").toString(), QStringLiteral("Huber"));
        EXPECT_EQ(w.property("AdrLand").toString(), QStringLiteral("DEUTSCHLAND"));
        return 1;
    });
    frm->Befehl(QStringLiteral("ID_PrintET"));
    // The choice cancelled: no label.
    ui().expectWindow(QStringLiteral("ADEtOptFrm"), [](QObject&) { return 0; });
    frm->Befehl(QStringLiteral("menEtDruck(0)"));
    Schliessen(frm, true);
}

TEST_F(Befehle, TheOutlookSynchronisationWithoutMessagingSaysSoAndShowsTheFirstAddress) {
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    // Starting from ZWEITE makes the later check meaningful: ERSTE is shown afterwards only if the
    // command has gone back to the first address.
    Klick(frm, "ID_Last");
    ui().expectMessage(zk::Txt(37650));
    frm->Befehl(QStringLiteral("menDatAus(5)"));
    EXPECT_EQ(frm->LMatch->text(), QStringLiteral("ERSTE"));
    // The style combines several flags in one number; the mask picks out the critical one before
    // comparing.
    EXPECT_EQ(ui().shownMessages().back().style & zk::MsgStyle::vbCritical, zk::MsgStyle::vbCritical);
    Schliessen(frm, true);
}

TEST_F(Befehle, TheCrmInformationWithoutAnAccountSaysSoAndTheWebPageOpensNothing) {
    // A connection that counts as signed in and takes everything else from KeineVerbindung, so the
    // command gets past the login and comes up against the missing account id.
    class Sitzung : public zk::crm::KeineVerbindung {
    public:
        bool Anmelden() override { return true; }
        bool Angemeldet() const override { return true; }
    };
    const zk::crm::CrmAnbindungScope anbindung;
    zk::crm::CrmAnbindung::current().Installieren([] { return std::make_unique<Sitzung>(); });
    zk::programModes().glCRMSupportEnabled = true;
    CrmZugang();
    Registrieren({QStringLiteral("CRMInfoFrm")});
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    EXPECT_TRUE(frm->aktionen.value(QStringLiteral("ID_CRMShow"))->isVisible());
    ui().expectMessage(zk::Txt(37655));
    Klick(frm, "ID_CRMInfo");
    Klick(frm, "ID_CRMShow");  // no id: nothing
    // An id that is not one plain path segment, and a base that is no https address: nothing opened.
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_LOCAL_MACHINE, zk::programIdentity().gCommonKey,
                             QStringLiteral("CRMRecordLinkBase"),
                             QStringLiteral("https://crm.example.org/k/"));
    for (const char* id : {"a/../b", "x?y=1"}) {
        QString i = QString::fromLatin1(id);
        ASSERT_TRUE(frm->logik().cADR().CRMId(2, i));
        Klick(frm, "ID_CRMShow");
    }
    EXPECT_TRUE(programs_->opened.empty());
    QString gut = QStringLiteral("K-1");
    ASSERT_TRUE(frm->logik().cADR().CRMId(2, gut));
    Klick(frm, "ID_CRMShow");
    // One opening in total, made by the plain id, also proves that the earlier clicks opened
    // nothing. K-1 is joined to the base as it is.
    ASSERT_EQ(programs_->opened.size(), 1u);
    EXPECT_EQ(programs_->opened[0], QUrl(QStringLiteral("https://crm.example.org/k/K-1")));
    zk::programModes().glCRMSupportEnabled = false;
    Schliessen(frm, true);
}

TEST_F(Befehle, TheCustomerFolderIsAskedForCreatedAndOpened) {
    zk::currentProject().gDokuSysAktiv = true;
    zk::currentProject().gDokuSysZielordner = path(QStringLiteral("kunden"));
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("kunden"))));
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    ui().expectMessage(zk::Txt(37695), zk::MsgAnswer::vbNo);
    Klick(frm, "ID_CustFolder");
    EXPECT_FALSE(QDir(path(QStringLiteral("kunden/ERSTE"))).exists());
    ui().expectMessage(zk::Txt(37695), zk::MsgAnswer::vbYes);
    frm->Befehl(QStringLiteral("menB(13)"));
    EXPECT_TRUE(QDir(path(QStringLiteral("kunden/ERSTE"))).exists());
    ASSERT_EQ(programs_->opened.size(), 1u);
    EXPECT_EQ(programs_->opened[0], QUrl::fromLocalFile(path(QStringLiteral("kunden/ERSTE"))));
    Klick(frm, "ID_CustFolder");  // there now: opened without a question
    EXPECT_EQ(programs_->opened.size(), 2u);
    zk::currentProject().gDokuSysAktiv = false;
    Schliessen(frm, true);
}

TEST_F(Befehle, TheVatCheckLinkOpensOnlyAWebAddress) {
    zk::folderSettings().gBrowserBefehl = QStringLiteral("xdg-open");
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    auto* link = qobject_cast<QLabel*>(frm->control(QStringLiteral("LL2")));
    ASSERT_NE(link, nullptr);
    // The first two values use a scheme other than https, so the built-in address is opened in
    // their place; the third is opened as configured. Each activation opens one page, which makes
    // three in all.
    for (const char* wert :
         {"file:///etc/passwd", "javascript:alert(1)", "https://uid.example.org/pruefen"}) {
        SCOPED_TRACE(wert);
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_LOCAL_MACHINE, zk::programIdentity().gCommonKey,
                                 QStringLiteral("UIDNrCheck"), QString::fromLatin1(wert));
        // The signal is emitted by hand with a bare placeholder as target, since the page comes
        // from the registry value and not from the link.
        emit link->linkActivated(QStringLiteral("#"));
    }
    ASSERT_EQ(programs_->opened.size(), 3u);
    EXPECT_EQ(programs_->opened[0].toString(), ADRBefehleLogik::UidNrAdresseEingebaut());
    EXPECT_EQ(programs_->opened[1].toString(), ADRBefehleLogik::UidNrAdresseEingebaut());
    EXPECT_EQ(programs_->opened[2].toString(), QStringLiteral("https://uid.example.org/pruefen"));
    Schliessen(frm, true);
}

}  // namespace ADRBearbeitenBefehleTest

namespace ADRBearbeitenBefehleTest {

// Another program deleted every address while the window shows one: each
// command that saves first says the address is gone and stays; nothing is
// written and no dialog opens.
TEST_F(Befehle, ARegisterEmptiedMeanwhileGivesNoAddressAndWritesNothing) {
    // With its window registered, the print command has something to open, so the run shows that
    // the failed saving is what stops it.
    Registrieren({QStringLiteral("ADRDruckenFrm")});
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    {
        ADRV3Cls s;
        ASSERT_TRUE(s.OpenADR(100));
        for (const char* m : {"ZWEITE", "MUE", "ERSTE"}) {
            QString match = QString::fromLatin1(m);
            qint32 n = s.SucheADR(match);
            ASSERT_TRUE(s.DeleteADR(n)) << m;
        }
        s.CloseADR();
    }
    // The register's bytes are kept from here and compared after all commands, which catches a
    // write that the record count would not show.
    const QByteArray vorher = adr();
    for (const char* befehl :
         {"ID_Next", "ID_Last", "ID_First", "ID_Prev", "ID_Print", "ID_New", "menB(5)"}) {
        SCOPED_TRACE(befehl);
        // Each command tries to save first and brings both messages, in this order; the address
        // stays on screen even for those that would move on.
        ui().expectMessage(QStringLiteral("nicht mehr vorhanden"));
        ui().expectMessage(QStringLiteral("nicht vollständig gespeichert"));
        frm->Befehl(QString::fromLatin1(befehl));
        EXPECT_EQ(frm->LMatch->text(), QStringLiteral("ERSTE"));
    }
    EXPECT_EQ(adr(), vorher);
    ADRV3Cls s;
    ASSERT_TRUE(s.OpenADR(102));
    EXPECT_EQ(s.Ind(), 2);
    s.CloseADR();
    Schliessen(frm, true);
}

}  // namespace ADRBearbeitenBefehleTest

namespace ADRBearbeitenBefehleTest {

// Esc on another tab goes back to the first; on the first it closes the
// window only with the setting MdiChildEscUnload (off here).
TEST_F(Befehle, EscapeGoesBackToTheFirstTab) {
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    QPointer<ADRBearbeitenFrm> p(frm);
    frm->SSTab->setCurrentIndex(3);
    frm->Im3[1]->setFocus();
    // The first Escape is used up by the change of tab; the second one below finds the first tab
    // current and has nothing to go back to.
    QTest::keyClick(frm->Im3[1], Qt::Key_Escape);
    EXPECT_EQ(frm->SSTab->currentIndex(), 0);
    frm->Im[3]->setFocus();
    QTest::keyClick(frm->Im[3], Qt::Key_Escape);
    // The pointer is asked only after the deferred deletions have been delivered, so a window
    // closed by the second Escape could not pass as still open.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(p.isNull());
    EXPECT_EQ(frm->SSTab->currentIndex(), 0);
    Schliessen(frm, true);
}

}  // namespace ADRBearbeitenBefehleTest
