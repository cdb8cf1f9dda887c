// The address management window as a user works it: opening on the first
// address with its lock on disk, PageDown, an address another user holds,
// editing a contact person with the telephone dialog, a branch with Enter,
// "&Ok" and "&Abbrechen", the openers of the dialog registry, and the safe
// links.
#include <cerrno>

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include "addresseditor/core/tests/AdrEditorFixture.h"
#include "addresseditor/ui/ADRBearbeitenAufruf.h"
#include "addresseditor/ui/ADRBearbeitenFrm.h"
#include "addresseditor/ui/ADRTelNrFrm.h"
#include "addresseditor/ui/ADRZuOrdFrm.h"
#include "addresses/ui/ADRSuchen3Frm.h"
#include "base/core/InputSettings.h"
#include "base/core/ModalParameters.h"
#include "base/core/ProgramModes.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/StorageErrorHandler.h"
#include "grid/core/GridCells.h"
#include "grid/core/GridTypes.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/ToolbarBuilder.h"
#include "grid/ui/Tq4ArrayViewerFrm.h"
#include "richtext/ui/RichTextControl.h"
#include "shell/core/tests/RecordingPrograms.h"
#include "shell/core/tests/TestShell.h"
#include "testsupport/FaultyFileIo.h"
#include "ui/core/DialogRegistry.h"
#include "ui/dialogs/DatumSucheFrm.h"
#include "ui/dialogs/Tq4SatzNewFrm.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace ADRBearbeitenFrmTest {

using AdrEditorTest::Laden;
using AdrEditorTest::Neu;
using AdrEditorTest::SperreAufDisk;

// Fixture shared by the tests. Its folder holds the addresses ERSTE, MUE and ZWEITE in this order,
// MUE carrying the lock of another user. A test opens the window with Oeffnen, works its controls,
// closes it with Schliessen and often reads the register again through a store object of its own,
// so that it checks the disk and not the window's memory.
class Fenster : public AdrEditorTest::Fixture {
protected:
    // This override replaces the base SetUp, so it calls it first and then fills the address
    // folder.
    void SetUp() override {
        AdrEditorTest::Fixture::SetUp();
        AdrEditorTest::Adressordner();
    }

    // The window, opened and shown as the menu opens it.
    ADRBearbeitenFrm* Oeffnen(const QString& match = QString(), QObject* melden = nullptr) {
        // The result may be null when no window comes up, so callers check it with ASSERT_NE. The
        // window is made active because Qt gives keyboard focus only inside an active window, and
        // many tests check hasFocus or focusWidget.
        ADRBearbeitenFrm* frm = ADRBearbeitenFenster::Oeffnen(match, melden);
        if (frm) QApplication::setActiveWindow(frm);
        return frm;
    }
    // Closes with "&Abbrechen" (Cmd[1], true) or "&Ok" (Cmd[0], false) and fails the test if the
    // window refuses. The window is deleted here, so the caller's pointer must not be used
    // afterwards.
    static void Schliessen(ADRBearbeitenFrm* frm, bool abbrechen) {
        // The QPointer turns null by itself when the window is destroyed. The raw pointer could
        // not show that.
        QPointer<ADRBearbeitenFrm> p(frm);
        QTest::mouseClick(frm->Cmd[abbrechen ? 1 : 0], Qt::LeftButton);
        // A deleteLater waits for the event loop, which does not run between two statements of a
        // test. Delivering the deferred deletes by hand makes the window go now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(p.isNull());
    }
    // Records what is handed over to be opened. LinksOpenOnlyPlainAddresses reads its list.
    zk::test::RecordingProgramsScope programs_;
};

TEST_F(Fenster, OpensLocksMovesAndShowsAnotherUsersAddressReadOnly) {
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    EXPECT_EQ(frm->LMatch->text(), QStringLiteral("ERSTE"));
    // Opening takes the lock at once: the lock on disk names this test's user, TST.
    EXPECT_EQ(SperreAufDisk(QStringLiteral("ERSTE")), QStringLiteral("TST"));
    EXPECT_FALSE(frm->CmdAnspZuo->isHidden());  // the assignment file is there
    // The paging keys go to the focused box, so it needs the focus before the first PageDown.
    frm->Im[3]->setFocus();
    QTest::keyClick(frm->Im[3], Qt::Key_PageDown);
    EXPECT_EQ(frm->LMatch->text(), QStringLiteral("MUE"));
    // Moving on must release the lock of the address left behind, or other users would find ERSTE
    // held.
    EXPECT_EQ(SperreAufDisk(QStringLiteral("ERSTE")), QString());
    // MUE is held by another user. The window still shows it, but read-only, with ID_New disabled
    // and a comment that names MUE.
    EXPECT_TRUE(frm->Im[3]->isReadOnly());
    EXPECT_FALSE(frm->aktionen.value(QStringLiteral("ID_New"))->isEnabled());
    EXPECT_TRUE(kommentar().contains(QStringLiteral("MUE")));
    QTest::keyClick(frm->Im[3], Qt::Key_PageDown);
    EXPECT_EQ(frm->LMatch->text(), QStringLiteral("ZWEITE"));
    EXPECT_FALSE(frm->Im[3]->isReadOnly());
    EXPECT_TRUE(frm->aktionen.value(QStringLiteral("menB(0)"))->isEnabled());
    EXPECT_EQ(frm->SSPanWarning->text(), QStringLiteral(" Achtung: Vorkasse"));
    // Passing over MUE must leave the other user's lock as it was. It is checked again after the
    // window has closed.
    EXPECT_EQ(SperreAufDisk(QStringLiteral("MUE")), QStringLiteral("MUE"));
    QTest::keyClick(frm->Im[3], Qt::Key_PageDown);  // the last address stays
    EXPECT_EQ(frm->LMatch->text(), QStringLiteral("ZWEITE"));
    // From ZWEITE, three steps back lead to MUE, to ERSTE and again to ERSTE, since the first
    // address has nothing before it.
    QTest::keyClick(frm->Im[3], Qt::Key_PageUp);
    QTest::keyClick(frm->Im[3], Qt::Key_PageUp);
    QTest::keyClick(frm->Im[3], Qt::Key_PageUp);  // the first address stays
    EXPECT_EQ(frm->LMatch->text(), QStringLiteral("ERSTE"));
    // Cancelling discards changes but must still give back this user's own lock.
    Schliessen(frm, true);
    EXPECT_EQ(SperreAufDisk(QStringLiteral("ERSTE")), QString());
    EXPECT_EQ(SperreAufDisk(QStringLiteral("MUE")), QStringLiteral("MUE"));
}

// Enters a change on several tabs, saves them all with one "&Ok" and reads each of them back from
// disk.
TEST_F(Fenster, EditsAContactPersonAndABranchAndSavesWithOk) {
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    frm->Im[3]->setFocus();
    frm->Im[3]->selectAll();
    QTest::keyClicks(frm->Im[3], QStringLiteral("Neuer Name"));

    // Tab 3: an empty row, a surname, the telephone dialog, the assignments, the note.
    frm->SSTab->setCurrentIndex(3);
    // Grid cells are named column first, then row, both from 1. Row 2 is the first empty row,
    // because the address already has one contact person.
    frm->logik().SSAnsp.setActiveCell(1, 2);
    frm->Im3[2]->setBoxText(QStringLiteral("ohne Fokus"));  // filled by the window: no change
    EXPECT_FALSE(frm->logik().AnspGeaendert);
    // Emptied again so that the typed surname does not follow the text set before. Only typing in
    // the focused box counts as an edit of the contact person.
    frm->Im3[2]->setBoxText(QString());
    frm->Im3[2]->setFocus();
    QTest::keyClicks(frm->Im3[2], QStringLiteral("Huber"));
    // Column 1 joins salutation, first name and surname with blanks. With the first two empty,
    // only their two separators stand before "Huber".
    EXPECT_EQ(frm->logik().SSAnsp.text(1, 2), QStringLiteral("  Huber"));  // salutation and first name empty
    // The expectation is set before the key that opens the dialog, because the dialog is handled
    // while that key is processed. The handler plays the user, and what it returns is taken as the
    // dialog's result, here 1 for accepted.
    ui().expectWindow(QStringLiteral("ADRTelNrFrm"), [](QObject& w) {
        auto& t = static_cast<ADRTelNrFrm&>(w);
        t.Im[0]->setBoxText(QStringLiteral("43"));
        t.Im[1]->setBoxText(QStringLiteral("662"));
        t.Im[2]->setBoxText(QStringLiteral("123456"));
        QTest::mouseClick(t.Cmd[0], Qt::LeftButton);
        return 1;
    });
    frm->Im3[6]->setFocus();
    // F9 opens the telephone dialog. Its parts 43, 662 and 123456 come back joined as "+43 (662)
    // 123456".
    QTest::keyClick(frm->Im3[6], Qt::Key_F9);
    EXPECT_EQ(frm->Im3[6]->boxText(), QStringLiteral("+43 (662) 123456"));
    ui().expectWindow(QStringLiteral("ADRZuOrdFrm"), [](QObject& w) {
        auto& z = static_cast<ADRZuOrdFrm&>(w);
        EXPECT_EQ(z.Zeilen.size(), 1);
        // "Einkauf" is stored by its position in the list and not by its text. It is read back
        // below as apZuo(2, 1) = 2: contact 2, assignment 1, second choice.
        z.Zeilen[0]->setCurrentText(QStringLiteral("Einkauf"));
        QTest::mouseClick(z.Cmd[0], Qt::LeftButton);
        return 1;
    });
    QTest::mouseClick(frm->CmdAnspZuo, Qt::LeftButton);
    zk::DialogRegistry::current().add(QStringLiteral("TextFrm"), [] { return std::make_unique<QObject>(); });
    // The text dialog has no controls of interest here, so a bare QObject is enough. It answers
    // through the shared modal parameters: slot 1 holds the text and slot 2 holds -1 for
    // confirmed.
    ui().expectWindow(QStringLiteral("TextFrm"), [](QObject&) {
        zk::modalParameters().gParameter[1] = QStringLiteral("Nur vormittags");
        zk::modalParameters().gParameter[2] = -1;
        return 1;
    });
    QTest::mouseClick(frm->CmdAnspAnm, Qt::LeftButton);

    // Tab 2: a branch number and Enter.
    frm->SSTab->setCurrentIndex(2);
    zk::grid::GridCellEditor& it = frm->It->editor();
    // The cell editor must be in place before keys are sent to it. Choosing the branch tab puts it
    // on the first cell.
    ASSERT_TRUE(it.isVisible());
    QTest::keyClicks(&it, QStringLiteral("000010"));
    // Enter stores the number, looks up its name for column 2 and moves the editor to the next
    // row.
    QTest::keyClick(&it, Qt::Key_Return);
    EXPECT_EQ(frm->logik().SSBra.text(2, 1), QStringLiteral("Maurer"));
    EXPECT_EQ(frm->logik().SSBra.activeRow(), 2);

    Schliessen(frm, false);
    // A second store object reads the file afresh. In these tests OpenADR(102) is used where the
    // address is only read back, and OpenADR(100) where a test writes with PutADR.
    ADRV3Cls s;
    ASSERT_TRUE(s.OpenADR(102));
    s.BRAVerzInit();
    ASSERT_TRUE(Laden(s, QStringLiteral("ERSTE")));
    EXPECT_EQ(s.Nam1(), QStringLiteral("Neuer Name"));
    EXPECT_EQ(s.LockFlg(), QString());
    qint16 n = 0;
    // The contact persons are read separately from the address. This call fetches them and sets n,
    // and the ap... getters below depend on it. They count contacts from 1.
    s.GetAnspPers(n);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(s.apNam2(2), QStringLiteral("Huber"));
    EXPECT_EQ(s.apTel1(2), QStringLiteral("+43 (662) 123456"));
    EXPECT_EQ(s.apZuo(2, 1), 2);
    // The note is reached in two steps: apzAnm gives the value for contact 2, and apAnmTxt uses it
    // to read the text.
    qint32 kopf = s.apzAnm(2);
    QString notiz;
    ASSERT_TRUE(s.apAnmTxt(1, kopf, notiz));
    EXPECT_EQ(notiz, QStringLiteral("Nur vormittags"));
    // The list is sized before the call and used from index 1, so 61 entries cover rows 1 to 60
    // and entry 0 stays unused. bra[1] is the first row of the branch grid.
    QList<zk::adr::AdrBranche> bra(61);
    s.GetAdrBra(bra, n);
    EXPECT_EQ(bra[1].nr, QStringLiteral("000010"));
    s.CloseADR();
}

TEST_F(Fenster, ANameLongerThanItsFieldIsCutWhereTheUserSeesIt) {
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    // Far longer than the 40 characters the field takes. The check below fails early if someone
    // shortens the text.
    const QString lang = QStringLiteral(
        "Wohnhausanlage Grazer Straße 12-18, Stiege 1 bis 4, Generalsanierung "
        "mit Dachgeschoßausbau, Hausverwaltung");
    ASSERT_GT(lang.size(), 100);
    frm->Im[4]->setFocus();
    frm->Im[4]->selectAll();
    QApplication::clipboard()->setText(lang);
    // Pasting brings the whole text in one step, unlike typing. The box keeps the first 40
    // characters, and the comment tells the user how many of how many were taken, so the cut is
    // not silent.
    QTest::keyClick(frm->Im[4], Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(frm->Im[4]->boxText(), lang.left(40));
    EXPECT_TRUE(kommentar().contains(QStringLiteral("40 von %1 Zeichen").arg(lang.size())))
        << kommentar().toStdString();
    QTest::keyClicks(frm->Im[4], QStringLiteral("xyz"));  // typing on takes nothing more
    EXPECT_EQ(frm->Im[4]->boxText(), lang.left(40));
    Schliessen(frm, false);
    ADRV3Cls s;
    ASSERT_TRUE(s.OpenADR(102));
    ASSERT_TRUE(Laden(s, QStringLiteral("ERSTE")));
    // The saved name is exactly what the box showed. Nothing more is cut or added on the way to
    // disk.
    EXPECT_EQ(s.Nam2(), lang.left(40));
    s.CloseADR();
}

// Here the real dialog is shown and driven by keys. The handler returns the dialog's own result,
// so the number reaches the window only if Enter really accepted it.
TEST_F(Fenster, EnterConfirmsTheTelephoneDialogFromAnyPart) {
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    ui().expectWindow(QStringLiteral("ADRTelNrFrm"), [](QObject& w) {
        auto& t = static_cast<ADRTelNrFrm&>(w);
        t.show();
        // The parts are emptied first, so that the outcome depends on the typed digits alone and
        // not on what the dialog was filled with.
        for (int i = 0; i < 4; ++i) t.Im[static_cast<std::size_t>(i)]->setBoxText(QString());
        t.Im[0]->setFocus();
        QTest::keyClicks(t.Im[0], QStringLiteral("43"));
        QTest::keyClick(t.Im[0], Qt::Key_Down);  // the arrows move between the parts
        EXPECT_EQ(t.focusWidget(), t.Im[1]);
        QTest::keyClicks(t.Im[1], QStringLiteral("1"));
        QTest::keyClick(t.Im[1], Qt::Key_Down);
        QTest::keyClicks(t.Im[2], QStringLiteral("5040"));
        // Enter is pressed in the third of four parts and must accept the whole dialog. The fourth
        // part is empty, so the number ends after "5040" and becomes "+43 (1) 5040".
        QTest::keyClick(t.Im[2], Qt::Key_Return);
        EXPECT_FALSE(t.isVisible());
        return t.result();
    });
    frm->Im[10]->setFocus();
    QTest::keyClick(frm->Im[10], Qt::Key_F9);
    EXPECT_EQ(frm->Im[10]->boxText(), QStringLiteral("+43 (1) 5040"));
    Schliessen(frm, true);
}

// One value below the range and one above it are refused when "&Ok" is clicked. The upper limit
// itself is accepted.
TEST_F(Fenster, ASkontoOutsideNoughtToAHundredPercentIsRefused) {
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    frm->SSTab->setCurrentIndex(1);
    for (const char* falsch : {"-3,00", "150,50"}) {
        SCOPED_TRACE(falsch);
        frm->Im1[7]->setBoxText(QString::fromLatin1(falsch));
        // Each refusal shows its own message, so the expectation is set again in every pass.
        ui().expectMessage(QStringLiteral("Der Skonto muss zwischen 0 und 100 % liegen."));
        QPointer<ADRBearbeitenFrm> p(frm);
        QTest::mouseClick(frm->Cmd[0], Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // An ASSERT and not an EXPECT: if the window had closed, frm would dangle in the next
        // pass.
        ASSERT_FALSE(p.isNull()) << "the window stays on the address";
    }
    // 100 belongs to the range. It is saved and read back as 100.0.
    frm->Im1[7]->setBoxText(QStringLiteral("100,00"));
    Schliessen(frm, false);
    ADRV3Cls s;
    ASSERT_TRUE(s.OpenADR(102));
    ASSERT_TRUE(Laden(s, QStringLiteral("ERSTE")));
    EXPECT_EQ(s.s2p(), 100.0);
    s.CloseADR();
}

TEST_F(Fenster, ToolbarItemsFollowTheEditModeAndTheMatchCodeIsAText) {
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    // widgetForAction gives the widget that the toolbar uses for the action. The cast yields null
    // for a button, so a non-null label proves that the match code cannot be pressed.
    auto* match =
        qobject_cast<QLabel*>(frm->ToBa1->widgetForAction(frm->aktionen.value(QStringLiteral("ID_ADRShow"))));
    ASSERT_NE(match, nullptr) << "a text, not a button";
    frm->Im[3]->setFocus();
    // Editable, held by another user, editable again.
    for (const auto& [adresse, editierbar] : {std::pair{"ERSTE", true}, {"MUE", false}, {"ZWEITE", true}}) {
        SCOPED_TRACE(adresse);
        EXPECT_EQ(match->text(), QString::fromLatin1(adresse));
        // These actions change something and therefore follow the edit mode together: enabled on
        // ERSTE, disabled on MUE, enabled again on ZWEITE.
        for (const char* key : {"ID_New", "ID_Copy", "ID_Del", "menB(0)", "menB(1)", "menB(3)"})
            EXPECT_EQ(frm->aktionen.value(QString::fromLatin1(key))->isEnabled(), editierbar) << key;
        // Moves to the address that the next pass expects. After the last pass the key has no
        // effect, because ZWEITE is the last address.
        QTest::keyClick(frm->Im[3], Qt::Key_PageDown);
    }
    // Without the CRM functions the toolbar has no CRM items.
    for (const char* key : {"ID_CRMUpload", "ID_CRMShow", "ID_CRMInfo", "ID_CRMSync"})
        EXPECT_EQ(frm->aktionen.value(QString::fromLatin1(key)), nullptr) << key;
    Schliessen(frm, true);
}

// Follows one note through entering, showing again, cancelling and saving.
TEST_F(Fenster, TheContactNoteButtonEditsTheNoteOfTheSelectedContact) {
    ADRBearbeitenFrm* frm = Oeffnen(QStringLiteral("ZWEITE"));
    ASSERT_NE(frm, nullptr);
    ASSERT_EQ(frm->LMatch->text(), QStringLiteral("ZWEITE"));
    frm->SSTab->setCurrentIndex(5);
    // The note button works on the active row, so a contact is selected before the click.
    frm->logik().SSKont.setActiveCell(1, 1);
    ASSERT_TRUE(frm->CmdKontAnm->isEnabled());
    zk::DialogRegistry::current().add(QStringLiteral("TextFrm"), [] { return std::make_unique<QObject>(); });
    // The two slots change their meaning during the call. On the way in, slot 1 is the caption and
    // slot 2 the present note. On the way back, slot 1 is the text and slot 2 is -1 for confirmed
    // or 0 for cancelled.
    ui().expectWindow(QStringLiteral("TextFrm"), [](QObject&) {
        EXPECT_EQ(zk::modalParameters().gParameter[1].toString(), zk::Txt(3805));  // the caption
        EXPECT_EQ(zk::modalParameters().gParameter[2].toString(), QString());      // no note yet
        zk::modalParameters().gParameter[1] = QStringLiteral("Rückruf am Montag");
        zk::modalParameters().gParameter[2] = -1;
        return 1;
    });
    QTest::mouseClick(frm->CmdKontAnm, Qt::LeftButton);
    // Column 12 marks a contact that has a note, and the change flag is set along with it. The
    // text itself does not show in the grid.
    EXPECT_EQ(frm->logik().SSKont.text(12, 1), QStringLiteral("X"));
    EXPECT_TRUE(frm->logik().KontGeaendert);
    // Shown again the next time.
    ui().expectWindow(QStringLiteral("TextFrm"), [](QObject&) {
        // The new note is not yet saved at this point, so the window must hand back the text it
        // holds itself.
        EXPECT_EQ(zk::modalParameters().gParameter[2].toString(), QStringLiteral("Rückruf am Montag"));
        zk::modalParameters().gParameter[2] = 0;  // cancelled
        return 0;
    });
    QTest::mouseClick(frm->CmdKontAnm, Qt::LeftButton);
    Schliessen(frm, false);
    ADRV3Cls s;
    ASSERT_TRUE(s.OpenADR(102));
    ASSERT_TRUE(Laden(s, QStringLiteral("ZWEITE")));
    qint16 n = 0;
    s.GetKont(n);
    // As with the contact persons, KozAnm gives the value that KoAnmTxt needs to read the text.
    // The note must have survived the second, cancelled dialog.
    qint32 kopf = s.KozAnm(1);
    QString notiz;
    ASSERT_TRUE(s.KoAnmTxt(1, kopf, notiz));
    EXPECT_EQ(notiz, QStringLiteral("Rückruf am Montag"));
    s.CloseADR();
}

// Two openers share one window. The second moves the existing window to its own address, and both
// are told when the window closes.
TEST_F(Fenster, DocumentWindowsOpenItThroughTheRegistry) {
    ADRBearbeitenAufruf erster, zweiter;
    // The spies are connected before anything opens, so that no signal is missed.
    QSignalSpy zuErst(&erster, &ADRBearbeitenAufruf::OnFormUnload);
    QSignalSpy zuZweit(&zweiter, &ADRBearbeitenAufruf::OnFormUnload);
    erster.setProperty("StartMatch", QStringLiteral("ZWEITE"));
    // Form_Open is called by its name through the meta object, so it must stay invokable under
    // this name.
    QMetaObject::invokeMethod(&erster, "Form_Open");
    ADRBearbeitenFrm* frm = ADRBearbeitenFenster::Offenes();
    ASSERT_NE(frm, nullptr);
    QApplication::setActiveWindow(frm);
    EXPECT_EQ(frm->LMatch->text(), QStringLiteral("ZWEITE"));
    EXPECT_EQ(SperreAufDisk(QStringLiteral("ZWEITE")), QStringLiteral("TST"));
    // Left unsaved on purpose. The second opener has to save it when it takes the window to
    // another address.
    frm->Im[3]->setBoxText(QStringLiteral("Verworfen"));

    // A second opener while it is open: the same window, now on its address.
    zweiter.setProperty("StartMatch", QStringLiteral("ERSTE"));
    QMetaObject::invokeMethod(&zweiter, "Form_Open");
    EXPECT_EQ(ADRBearbeitenFenster::Offenes(), frm);
    EXPECT_EQ(frm->LMatch->text(), QStringLiteral("ERSTE"));
    // A move by another opener releases the lock just as PageDown does.
    EXPECT_EQ(SperreAufDisk(QStringLiteral("ZWEITE")), QString());
    {
        ADRV3Cls s;
        ASSERT_TRUE(s.OpenADR(102));
        ASSERT_TRUE(Laden(s, QStringLiteral("ZWEITE")));
        EXPECT_EQ(s.Nam1(), QStringLiteral("Verworfen"));  // saved before the move
        s.CloseADR();
    }
    // Cancelling drops only the changes since the last move. This text is lost and ERSTE keeps
    // "Erste Bau", while the text entered on ZWEITE is already on disk.
    frm->Im[3]->setBoxText(QStringLiteral("Nicht gespeichert"));
    Schliessen(frm, true);
    EXPECT_EQ(SperreAufDisk(QStringLiteral("ERSTE")), QString());
    ADRV3Cls s;
    ASSERT_TRUE(s.OpenADR(102));
    ASSERT_TRUE(Laden(s, QStringLiteral("ERSTE")));
    EXPECT_EQ(s.Nam1(), QStringLiteral("Erste Bau"));
    s.CloseADR();
    // One closing gives one signal to each opener, also to the first, whose address was no longer
    // shown.
    EXPECT_EQ(zuErst.count(), 1);
    EXPECT_EQ(zuZweit.count(), 1);
}

TEST_F(Fenster, QuickMenuPanelGoesWhileTheWindowIsOpen) {
    // Takes the place of the main window's service until the test ends and logs the calls it gets.
    zk::MainWindowServiceSlot::Scope<zk::test::RecordingWindowService> haupt;
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    EXPECT_EQ(haupt->log, QStringList{"Weg"});
    Schliessen(frm, true);
    // The panel comes back only after the window has closed, and both calls come exactly once.
    EXPECT_EQ(haupt->log, (QStringList{"Weg", "Her"}));
}

TEST_F(Fenster, UnknownStartMatchShowsTheFirstAddressAndFormUnloadSaves) {
    ADRBearbeitenAufruf aufruf;
    QSignalSpy zu(&aufruf, &ADRBearbeitenAufruf::OnFormUnload);
    // No address has this match code. The window falls back to the first one and does not stay
    // closed.
    aufruf.setProperty("StartMatch", QStringLiteral("GIBTSNICHT"));
    aufruf.Form_Open();
    ADRBearbeitenFrm* frm = ADRBearbeitenFenster::Offenes();
    ASSERT_NE(frm, nullptr);
    EXPECT_EQ(frm->LMatch->text(), QStringLiteral("ERSTE"));
    frm->Im[4]->setBoxText(QStringLiteral("Von aussen geschlossen"));
    QPointer<ADRBearbeitenFrm> p(frm);
    // Closing through the opener works as "&Ok" does: the change is saved, the lock released and
    // OnFormUnload sent once.
    aufruf.Form_Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(p.isNull());
    EXPECT_EQ(zu.count(), 1);
    ADRV3Cls s;
    ASSERT_TRUE(s.OpenADR(102));
    ASSERT_TRUE(Laden(s, QStringLiteral("ERSTE")));
    EXPECT_EQ(s.Nam2(), QStringLiteral("Von aussen geschlossen"));
    EXPECT_EQ(s.LockFlg(), QString());
    s.CloseADR();
}

TEST_F(Fenster, LinksOpenOnlyPlainAddresses) {
    zk::folderSettings().gBrowserBefehl = QStringLiteral("xdg-open");
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    // A file URL must not be opened. The user gets a message and the list of opened addresses
    // stays empty.
    frm->Im[14]->setBoxText(QStringLiteral("file:///etc/passwd"));
    ui().expectMessage(zk::Txt(96010));
    // The signal is emitted directly, as a click on the label would do. Its "#" names no target:
    // the address is taken from the box, Im[14] for LinkLabelCtl[1] and Im[13] for
    // LinkLabelCtl[0].
    emit frm->LinkLabelCtl[1]->linkActivated(QStringLiteral("#"));
    EXPECT_TRUE(programs_->opened.empty());
    frm->Im[14]->setBoxText(QStringLiteral("www.firma.at"));
    emit frm->LinkLabelCtl[1]->linkActivated(QStringLiteral("#"));
    // An ASSERT, because the next line reads the first entry.
    ASSERT_EQ(programs_->opened.size(), 1u);
    EXPECT_EQ(programs_->opened[0].toString(), QStringLiteral("https://www.firma.at"));
    // The part after the question mark would add another recipient to the mail, so this is not a
    // plain mail address and is refused with a message of its own.
    frm->Im[13]->setBoxText(QStringLiteral("a@b.at?bcc=c@d.at"));
    ui().expectMessage(zk::Txt(96015));
    emit frm->LinkLabelCtl[0]->linkActivated(QStringLiteral("#"));
    Schliessen(frm, true);
}

// A stand-in of the XML import options dialog: its answers as properties.
class XmlOptionen : public QObject {
public:
    // The answers are stored as dynamic properties, which need no declaration in the class. The
    // second argument becomes flag 1 (update), the third flag 2 (create), and flag 3 stays false.
    XmlOptionen(QString datei, bool aktualisieren, bool anlegen) {
        setObjectName(QStringLiteral("ADRXMLImportFrm"));
        setProperty("pXMLImportQuellDatei", datei);
        setProperty("pXMLImportFlag1", aktualisieren);
        setProperty("pXMLImportFlag2", anlegen);
        setProperty("pXMLImportFlag3", false);
    }
};

// Calls the window's slots directly, in place of the signals of the other windows, and checks what
// each one does to the address, the lock and the visibility.
TEST_F(Fenster, FollowsTheWindowsItOpens) {
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    // The customer module editor reports the record it showed last.
    frm->setEnabled(false);
    // The slot enables the window again and goes to the record reported, here 5, which is ZWEITE.
    // The move takes the lock as any other move does.
    frm->eLizVerwFrm_OnFormUnload(5);
    EXPECT_TRUE(frm->isEnabled());
    EXPECT_EQ(frm->LMatch->text(), QStringLiteral("ZWEITE"));
    EXPECT_EQ(SperreAufDisk(QStringLiteral("ZWEITE")), QStringLiteral("TST"));
    // The overview hid the window; its unload shows it again.
    frm->hide();
    frm->eZk4CRMFrm_OnFormUnload();
    EXPECT_TRUE(frm->isVisible());
    // The contact query: activated saves, a row shows its address, a gone one changes nothing.
    frm->Im[4]->setBoxText(QStringLiteral("Vor der Abfrage"));
    // When the query becomes active, the window saves its address and gives up the lock on it. The
    // saved name is checked further down.
    frm->eADRKontAbfraFrm_OnFormActivate();
    EXPECT_EQ(SperreAufDisk(QStringLiteral("ZWEITE")), QString());
    frm->eADRKontAbfraFrm_OnNewSSRow(QStringLiteral("ERSTE"));
    EXPECT_EQ(frm->LMatch->text(), QStringLiteral("ERSTE"));
    // No address has this match code, so the window stays on the one it shows.
    frm->eADRKontAbfraFrm_OnNewSSRow(QStringLiteral("WEG"));
    EXPECT_EQ(frm->LMatch->text(), QStringLiteral("ERSTE"));
    // The window itself serves as a value other than null, so that the slot has something to
    // clear.
    frm->eADRKontAbfraFrm_ = frm;
    frm->eADRKontAbfraFrm_OnFormUnload();
    EXPECT_EQ(frm->eADRKontAbfraFrm_, nullptr);
    {
        ADRV3Cls s;
        ASSERT_TRUE(s.OpenADR(102));
        ASSERT_TRUE(Laden(s, QStringLiteral("ZWEITE")));
        EXPECT_EQ(s.Nam2(), QStringLiteral("Vor der Abfrage"));
        s.CloseADR();
    }
    Schliessen(frm, true);
}

TEST_F(Fenster, XmlImportCancelledReloadsAndShowsTheFirstAddress) {
    // The scope keeps the dialogs added here out of the other tests. It is declared before the
    // window opens and ends after it has closed.
    zk::DialogRegistryScope registry;
    registry->add(QStringLiteral("ADRXMLImportFrm"),
                  [] { return std::make_unique<XmlOptionen>(QString(), true, false); });
    ADRBearbeitenFrm* frm = Oeffnen(QStringLiteral("ZWEITE"));
    ASSERT_NE(frm, nullptr);
    // No LiefBeurtAdrFrm is registered here, so the button is disabled.
    // SupplierAssessmentGetsTheStoreTheAddressAndTheReadOnlyState registers one and finds it
    // enabled.
    EXPECT_FALSE(frm->cmdLiefBeurteilung->isEnabled());  // no supplier assessment yet
    {
        // Another user adds an address before the first one meanwhile.
        ADRV3Cls s;
        ASSERT_TRUE(s.OpenADR(100));
        Neu(s, QStringLiteral("AAA"));
        ASSERT_TRUE(s.PutADR());
        s.CloseADR();
    }
    // The result 0 means cancelled.
    ui().expectWindow(QStringLiteral("ADRXMLImportFrm"), [](QObject&) { return 0; });
    frm->XMLImport();
    // The window reloads even after a cancelled import. AAA sorts before ERSTE and is now the
    // first address, although ZWEITE was shown before. The lock on ZWEITE is released.
    EXPECT_EQ(frm->LMatch->text(), QStringLiteral("AAA"));
    EXPECT_EQ(SperreAufDisk(QStringLiteral("ZWEITE")), QString());
    Schliessen(frm, true);
}

TEST_F(Fenster, XmlImportOfASmallFileShowsTheFirstAddress) {
    const QString datei = path(QStringLiteral("in.xml"));
    // A file with a single address. AAB sorts before ERSTE, so after the import it is the first
    // address, the one the window must show.
    zk::test::WriteFile(datei,
                        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><A Version=\"3.00\">"
                        "<Adresse><Adressdaten><MATCH>AAB</MATCH><Nam1>Importiert</Nam1></Adressdaten>"
                        "</Adresse></A>");
    zk::DialogRegistryScope registry;
    // The options are "do not update" and "create". AAB does not exist yet, so creating is enough
    // to bring it in.
    registry->add(QStringLiteral("ADRXMLImportFrm"),
                  [datei] { return std::make_unique<XmlOptionen>(datei, false, true); });
    ADRBearbeitenFrm* frm = Oeffnen(QStringLiteral("ZWEITE"));
    ASSERT_NE(frm, nullptr);
    frm->Im[4]->setBoxText(QStringLiteral("Vor dem Import"));
    // Two questions come up during one import: first the options dialog, answered with 1, then the
    // question about the log, answered with no.
    ui().expectWindow(QStringLiteral("ADRXMLImportFrm"), [](QObject&) { return 1; });
    ui().expectMessage(QString(), zk::MsgAnswer::vbNo);  // the import's log: not wanted
    frm->XMLImport();
    EXPECT_EQ(frm->LMatch->text(), QStringLiteral("AAB"));
    EXPECT_EQ(frm->Im[3]->boxText(), QStringLiteral("Importiert"));
    Schliessen(frm, true);
    ADRV3Cls s;
    ASSERT_TRUE(s.OpenADR(102));
    ASSERT_TRUE(Laden(s, QStringLiteral("ZWEITE")));
    EXPECT_EQ(s.Nam2(), QStringLiteral("Vor dem Import"));  // saved before the import
    s.CloseADR();
}

TEST_F(Fenster, SupplierAssessmentGetsTheStoreTheAddressAndTheReadOnlyState) {
    zk::DialogRegistryScope registry;
    registry->add(QStringLiteral("LiefBeurtAdrFrm"), [] {
        auto o = std::make_unique<QObject>();
        o->setObjectName(QStringLiteral("LiefBeurtAdrFrm"));
        return o;
    });
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    EXPECT_TRUE(frm->cmdLiefBeurteilung->isEnabled());
    ui().expectWindow(QStringLiteral("LiefBeurtAdrFrm"), [frm](QObject& w) {
        // The dialog gets a pointer to the window's own store object and not a second one on the
        // same file. AdrFileLock is false because ERSTE is held by this user and can be edited.
        EXPECT_EQ(w.property("AdrClass").value<ADRV3Cls*>(), &frm->logik().cADR());
        EXPECT_EQ(w.property("AktMatch").toString(), QStringLiteral("ERSTE"));
        EXPECT_FALSE(w.property("AdrFileLock").toBool());
        return 0;
    });
    frm->SSTab->setCurrentIndex(2);
    frm->Im2[0]->setFocus();
    // F9 in this box of the branch tab opens the assessment.
    QTest::keyClick(frm->Im2[0], Qt::Key_F9);
    Schliessen(frm, true);
}

TEST_F(Fenster, DamagedContactPersonChainShowsWhatWasRead) {
    {
        ADRV3Cls s;
        ASSERT_TRUE(s.OpenADR(100));
        ASSERT_TRUE(Laden(s, QStringLiteral("ERSTE")));
        s.Satz().zAnsp = 999999;  // a head block beyond the related-data file
        ASSERT_TRUE(s.PutADR());
        s.CloseADR();
    }
    // Set before the window opens, because the contact persons are read during opening and the
    // message comes up then.
    ui().expectMessage(QStringLiteral("beschädigt"));  // the storage layer's message
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    EXPECT_EQ(frm->LMatch->text(), QStringLiteral("ERSTE"));
    EXPECT_EQ(frm->Im[3]->boxText(), QStringLiteral("Erste Bau"));
    // The damage stays limited to the contact persons: the address data is shown and the contact
    // grid is empty.
    EXPECT_EQ(frm->logik().SSAnsp.text(1, 1), QString());
    Schliessen(frm, true);
}

TEST_F(Fenster, EditModeKeepsTheFocusedBoxAndRecoloursIt) {
    // OLE colours carry blue in the high byte and red in the low one. 0x00C0FFFF is therefore red
    // FF, green FF, blue C0, and 0x00800000 is a dark blue. The checks below show the first as
    // background and the second as text colour.
    zk::inputSettings().glHfE = 0x00C0FFFFu;  // a light yellow (OLE colour, BGR)
    zk::inputSettings().glVfE = 0x00800000u;
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    frm->Im[3]->setFocus();
    // The cursor is put at the start so that the move has something to change. Afterwards the
    // focus is still in the box and the cursor stands behind the last character of the new text.
    frm->Im[3]->setCursorPosition(0);
    QTest::keyClick(frm->Im[3], Qt::Key_PageDown);  // MUE: read-only
    EXPECT_TRUE(frm->Im[3]->hasFocus());
    EXPECT_EQ(frm->Im[3]->cursorPosition(), frm->Im[3]->text().size());
    // A read-only box takes the window's own background, so it differs from a box that can be
    // edited.
    EXPECT_EQ(frm->Im[3]->palette().color(QPalette::Base), frm->palette().color(QPalette::Base));
    // control finds a control by its name, with the index in brackets for members of a group.
    // These controls are disabled on a held address.
    for (const char* aus : {"Cmd0", "CSCmd", "Chk1(0)", "CmbAdrArt", "CmdAnspZuo", "CmdAnspAnm", "CmdKontAnm",
                            "Frm5(0)", "TaBaAnspPers"})
        EXPECT_FALSE(static_cast<QWidget*>(frm->control(QString::fromLatin1(aus)))->isEnabled()) << aus;
    // The text boxes are switched to read-only, which is a state separate from being enabled.
    EXPECT_TRUE(frm->TX->isReadOnly());
    EXPECT_TRUE(frm->Im5[0]->isReadOnly());
    QTest::keyClick(frm->Im[3], Qt::Key_PageDown);  // free again: editing colours
    EXPECT_EQ(frm->Im[3]->palette().color(QPalette::Base), zk::grid::FromOleColour(0x00C0FFFFu));
    EXPECT_EQ(frm->Im[3]->palette().color(QPalette::Text), zk::grid::FromOleColour(0x00800000u));
    EXPECT_FALSE(frm->TX->isReadOnly());
    EXPECT_TRUE(frm->Cmd0->isEnabled());
    Schliessen(frm, true);
}

TEST_F(Fenster, OnlyTheControlsOfTheCurrentTabAreEnabled) {
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    // Each row names a tab, one control on it and one control of another tab. The tab indexes
    // start at 0, while the captions count from 1.
    const struct {
        int tab;
        const char* an;
        const char* aus;
    } faelle[] = {{0, "Im(0)", "Im1(0)"}, {1, "Im1(3)", "Im(3)"},  {2, "Im2(0)", "Im3(0)"},
                  {3, "Im3(2)", "SSBra"}, {4, "SSwAdr", "Im5(0)"}, {5, "Cmb5(1)", "SSAnsp"}};
    for (const auto& f : faelle) {
        frm->SSTab->setCurrentIndex(f.tab);
        EXPECT_TRUE(static_cast<QWidget*>(frm->control(QString::fromLatin1(f.an)))->isEnabled()) << f.tab;
        EXPECT_FALSE(static_cast<QWidget*>(frm->control(QString::fromLatin1(f.aus)))->isEnabled()) << f.tab;
        // PicD shows on every tab but the first, and each cell editor only on the tab of its own
        // grid.
        EXPECT_EQ(frm->PicD->isVisible(), f.tab != 0);
        EXPECT_EQ(frm->It->editor().isVisible(), f.tab == 2);
        EXPECT_EQ(frm->It4->editor().isVisible(), f.tab == 4);
    }
    // Where the focus goes on a tab.
    const struct {
        int tab;
        const char* fokus;
    } ziele[] = {{0, "Im(2)"}, {1, "TX"}, {2, "It"}, {3, "SSAnsp"}, {4, "It4"}, {5, "SSKont"}};
    // Compares the focused widget itself with the control named in the table, so a focus on some
    // child or neighbour would fail.
    for (const auto& z : ziele) {
        frm->SSTab->setCurrentIndex(z.tab);
        EXPECT_EQ(QApplication::focusWidget(), frm->control(QString::fromLatin1(z.fokus))) << z.tab;
    }
    // Ctrl+Y empties the country code and its name.
    frm->SSTab->setCurrentIndex(0);
    frm->Im[15]->setBoxText(QStringLiteral("AT"));
    // The name is set by hand, so that the check below can see it being cleared together with the
    // code.
    frm->L11->setText(QStringLiteral("Österreich"));
    frm->Im[15]->setFocus();
    QTest::keyClick(frm->Im[15], Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(frm->Im[15]->boxText().trimmed(), QString());
    EXPECT_EQ(frm->L11->text(), QString());
    Schliessen(frm, true);
}

// The number is checked when the focus leaves its field. Until it is valid, the user can neither
// change the tab nor close the window.
TEST_F(Fenster, DebtorNumberOfAnotherAddressKeepsTheFocusAndTheWindowOpen) {
    {
        ADRV3Cls s;
        ASSERT_TRUE(s.OpenADR(100));
        ASSERT_TRUE(Laden(s, QStringLiteral("ZWEITE")));
        // Gives 4711 to ZWEITE before the window opens, so entering it on ERSTE makes a duplicate.
        s.DeBiKtn(QStringLiteral("4711"));
        ASSERT_TRUE(s.PutADR());
        s.CloseADR();
    }
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    frm->SSTab->setCurrentIndex(2);
    frm->Im2[8]->setFocus();
    EXPECT_FALSE(frm->SSTab->isTabEnabled(0));  // only the branch tab while the number is edited
    EXPECT_TRUE(frm->SSTab->isTabEnabled(2));
    frm->Im2[8]->setBoxText(QStringLiteral("4711"));
    ui().expectMessage(zk::Txt(36670));
    // Moving the focus starts the check. It finds 4711 at ZWEITE, shows the message and puts the
    // focus back, so the other tabs and the toolbar stay disabled.
    frm->Im2[6]->setFocus();
    EXPECT_FALSE(frm->SSTab->isTabEnabled(0));
    EXPECT_FALSE(frm->ToBa1->isEnabled());
    EXPECT_TRUE(frm->Im2[8]->hasFocus());
    ui().expectMessage(zk::Txt(36670));              // leaving for the button: asked again
    QTest::mouseClick(frm->Cmd[0], Qt::LeftButton);  // closing refused
    EXPECT_NE(ADRBearbeitenFenster::Offenes(), nullptr);
    // An empty number is no duplicate. Leaving the field now succeeds and frees the tabs and the
    // toolbar.
    frm->Im2[8]->setBoxText(QString());
    frm->Im2[6]->setFocus();
    EXPECT_TRUE(frm->SSTab->isTabEnabled(0));
    EXPECT_TRUE(frm->ToBa1->isEnabled());
    // The proposal: the next free number.
    QTest::mouseClick(frm->cmdDebiNr, Qt::LeftButton);
    // 4711 is taken, so 4712 is proposed. Leaving the field afterwards brings no message, which
    // lets "&Ok"'s neighbour, the cancel button, close the window.
    EXPECT_EQ(frm->Im2[8]->boxText(), QStringLiteral("4712"));
    frm->Im2[6]->setFocus();
    Schliessen(frm, true);
}

TEST_F(Fenster, CrmWithoutAnInstalledLinkStaysOff) {
    // Set before opening, because the window arranges its toolbar and tries the logon while it
    // opens. The mode is global, so the test switches it off again at its end.
    zk::programModes().glCRMSupportEnabled = true;
    // Without the user's credentials the logon says what is missing.
    ui().expectMessage(QStringLiteral("CRM-User und das CRM-Passwort"));
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    EXPECT_FALSE(frm->aktionen.value(QStringLiteral("ID_CRMUpload"))->isVisible());
    EXPECT_FALSE(frm->aktionen.value(QStringLiteral("ID_CRMShow"))->isVisible());
    // The other two stay, disabled.
    for (const char* key : {"ID_CRMInfo", "ID_CRMSync"}) {
        EXPECT_TRUE(frm->aktionen.value(QString::fromLatin1(key))->isVisible()) << key;
        EXPECT_FALSE(frm->aktionen.value(QString::fromLatin1(key))->isEnabled()) << key;
    }
    EXPECT_EQ(frm->ToBa1->count(), 26);
    EXPECT_EQ(frm->windowTitle(), QStringLiteral("--"));
    // Asks for an account when saving. Without a working link this must not keep "&Ok" from
    // closing the window.
    frm->logik().CRMKontoAnlegen = true;
    Schliessen(frm, false);  // no account can be created
    zk::programModes().glCRMSupportEnabled = false;
}

// Covers the keys of the further-address grid in one run. The order matters, as each step starts
// from the cell and the rows the step before has left.
TEST_F(Fenster, FurtherAddressesAreEditedInTheirGrid) {
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    frm->SSTab->setCurrentIndex(4);
    zk::grid::GridCellEditor& it4 = frm->It4->editor();
    ASSERT_TRUE(it4.isVisible());
    QTest::keyClicks(&it4, QStringLiteral("ZWEITE"));
    // Placing again keeps what was typed.
    ADRBearbeitenFrm::staticMetaObject.invokeMethod(frm, [frm] { frm->SSTab->setCurrentIndex(4); });
    EXPECT_EQ(it4.boxText().trimmed(), QStringLiteral("ZWEITE"));
    // Leaving column 1 looks up the match code: ZWEITE fills column 3 with "Zweite Bau", and the
    // editor goes on to column 2 of the same row.
    QTest::keyClick(&it4, Qt::Key_Return);  // to column 2, the names looked up
    zk::grid::GridModel& g = frm->logik().SSwAdr;
    EXPECT_EQ(g.text(3, 1), QStringLiteral("Zweite Bau"));
    EXPECT_EQ(g.activeCol(), 2);
    QTest::keyClicks(&it4, QStringLiteral("Baustelle"));
    QTest::keyClick(&it4, Qt::Key_Return);  // wraps to column 1 of the next row
    EXPECT_EQ(g.activeCol(), 1);
    EXPECT_EQ(g.activeRow(), 2);
    EXPECT_EQ(g.text(2, 1), QStringLiteral("Baustelle"));
    EXPECT_EQ(g.text(3, 1), QStringLiteral("Zweite Bau"));  // the description left the names alone
    QTest::keyClick(&it4, Qt::Key_Left, Qt::AltModifier);   // column 1: stays
    EXPECT_EQ(g.activeCol(), 1);
    QTest::keyClick(&it4, Qt::Key_Up);
    EXPECT_EQ(g.activeRow(), 1);
    // Paging by the rows in view.
    const int seite = BIBModul01::GetSSVisibleRows(g);
    // With one visible row, paging could not be told from a single step. From row 1, PageDown must
    // reach row 1 plus the number of visible rows.
    ASSERT_GT(seite, 1);
    QTest::keyClick(&it4, Qt::Key_PageDown);
    EXPECT_EQ(g.activeRow(), 1 + seite);
    QTest::keyClick(&it4, Qt::Key_PageUp);
    EXPECT_EQ(g.activeRow(), 1);
    // Alt+Insert on a full grid is refused.
    g.setText(1, g.maxRows(), QStringLiteral("LETZTE"));
    ui().expectMessage(zk::Txt(96005));
    QTest::keyClick(&it4, Qt::Key_Insert, Qt::AltModifier);
    EXPECT_EQ(g.text(1, g.maxRows()), QStringLiteral("LETZTE"));
    g.setText(1, g.maxRows(), QString());
    // With the last row empty again, the insert succeeds: ZWEITE moves from row 1 to row 2, and
    // the editor stays on the new, empty row 1. Alt+Delete then undoes this.
    QTest::keyClick(&it4, Qt::Key_Insert, Qt::AltModifier);
    EXPECT_EQ(g.text(1, 2), QStringLiteral("ZWEITE"));
    EXPECT_EQ(g.activeRow(), 1);
    EXPECT_EQ(g.text(1, 1), QString());
    QTest::keyClick(&it4, Qt::Key_Delete, Qt::AltModifier);
    EXPECT_EQ(g.text(1, 1), QStringLiteral("ZWEITE"));
    // F3 picks a match code from the address search.
    QTest::keyClick(&it4, Qt::Key_Down);
    ui().expectWindow(QStringLiteral("ADRSuchen3Frm"), [](QObject& w) {
        auto& suche = static_cast<ADRSuchen3Frm&>(w);
        suche.show();
        QTest::keyClick(suche.SS[0], Qt::Key_Return);
        return suche.result();
    });
    QTest::keyClick(&it4, Qt::Key_F2);
    EXPECT_FALSE(g.text(1, 2).trimmed().isEmpty());
    // F9 shows the further address itself; the address shown was saved first.
    QTest::keyClick(&it4, Qt::Key_Up);
    // Row 1 holds ZWEITE. F9 shows that address in the same window and goes back to the first tab.
    QTest::keyClick(&it4, Qt::Key_F9);
    EXPECT_EQ(frm->LMatch->text(), QStringLiteral("ZWEITE"));
    EXPECT_EQ(frm->SSTab->currentIndex(), 0);
    // Cancelling does not lose the rows entered for ERSTE, because F9 saved them before the move.
    // They are read back below.
    Schliessen(frm, true);
    ADRV3Cls s;
    ASSERT_TRUE(s.OpenADR(102));
    ASSERT_TRUE(Laden(s, QStringLiteral("ERSTE")));
    // Entry 0 is unused here too: 51 entries hold rows 1 to 50.
    QList<zk::adr::WeitereAdresse> w(51);
    s.GetwAdr(w);
    EXPECT_EQ(w[1].match.trimmed(), QStringLiteral("ZWEITE"));
    EXPECT_EQ(w[1].bez.trimmed(), QStringLiteral("Baustelle"));
    s.CloseADR();
}

TEST_F(Fenster, BranchListOnF2) {
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    frm->SSTab->setCurrentIndex(2);
    // The handler accepts the first entry of the list with Enter. Number and name then stand in
    // the grid, and the change flag is set although nothing was typed.
    ui().expectWindow(QStringLiteral("Tq4ArrayViewerFrm"), [](QObject& w) {
        auto& liste = static_cast<Tq4ArrayViewerFrm&>(w);
        liste.show();
        QTest::keyClick(&liste.SS(), Qt::Key_Return);
        return 1;
    });
    QTest::keyClick(&frm->It->editor(), Qt::Key_F2);
    EXPECT_EQ(frm->logik().SSBra.text(1, 1), QStringLiteral("000010"));
    EXPECT_EQ(frm->logik().SSBra.text(2, 1), QStringLiteral("Maurer"));
    EXPECT_TRUE(frm->logik().BraGeaendert);
    // After the dialog the editor must be back on its cell, or the user could not type on.
    EXPECT_TRUE(frm->It->editor().isVisible());
    Schliessen(frm, true);
}

TEST_F(Fenster, CountryListPicksACodeAndNeedsTwoRows) {
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    ui().expectWindow(QStringLiteral("Tq4ArrayViewerFrm"), [](QObject& w) {
        auto& liste = static_cast<Tq4ArrayViewerFrm&>(w);
        liste.show();
        EXPECT_EQ(liste.logik().grid().maxRows(), 2);
        QTest::keyClick(&liste.SS(), Qt::Key_Return);
        return 1;
    });
    // The box is emptied first, so the code found below must come from the list.
    frm->Im[15]->setBoxText(QString());
    QTest::mouseClick(frm->CSCmd, Qt::LeftButton);
    EXPECT_EQ(frm->Im[15]->boxText().trimmed(), QStringLiteral("AT"));
    EXPECT_EQ(frm->L11->text(), QStringLiteral("Österreich"));
    EXPECT_TRUE(frm->Im[15]->hasFocus());
    Schliessen(frm, true);
    // A table of one row shows no list.
    zk::test::WriteFile(path(QStringLiteral("ADR_Laendercodes.csv")), "Code;Austria\nAT;\xd6sterreich\n");
    // Schliessen has deleted the first window, so the pointer is set anew. No list is expected
    // this time: the button only returns the focus to the box.
    frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    QTest::mouseClick(frm->CSCmd, Qt::LeftButton);
    EXPECT_TRUE(frm->Im[15]->hasFocus());
    Schliessen(frm, true);
}

// Works on the dialog alone, without the address window. Escape keeps the choices, and Cmd[1]
// drops them.
TEST_F(Fenster, AssignmentsDialogReturnsByHowItIsClosed) {
    const QList<ADRZuordnung::ZuordZeile> zeilen = {{QStringLiteral("Rolle"), {"A", "B", "C"}}};
    std::array<qint16, 11> zuo{};
    // Assignments count from 1, both the rows and the choices. Row 1 with the value 2 shows "B",
    // the second of A, B and C.
    zuo[1] = 2;
    {
        ADRZuOrdFrm frm(zeilen, zuo);
        EXPECT_EQ(frm.Zeilen[0]->currentText(), QStringLiteral("B"));
        frm.Zeilen[0]->setCurrentText(QStringLiteral("C"));
        QTest::keyClick(&frm, Qt::Key_Escape);  // takes the choices over
        // "C" is the third choice. The caller's array is untouched by this, since the second
        // dialog starts from it and still returns 2.
        EXPECT_EQ(frm.pZuo()[1], 3);
    }
    ADRZuOrdFrm frm(zeilen, zuo);
    frm.Zeilen[0]->setCurrentText(QStringLiteral("A"));
    QTest::mouseClick(frm.Cmd[1], Qt::LeftButton);
    EXPECT_EQ(frm.pZuo()[1], 2);
}

TEST_F(Fenster, EmptyRegisterAsksForAFirstAddressAndStaysClosedWithout) {
    // Both files go before the window opens, so that the register is empty.
    QFile::remove(path(QStringLiteral("STAMM___.ADR")));
    QFile::remove(path(QStringLiteral("STAMM___.ADF")));
    ADRBearbeitenAufruf aufruf;
    QSignalSpy zu(&aufruf, &ADRBearbeitenAufruf::OnFormUnload);
    ui().expectWindow(QStringLiteral("Tq4SatzNewFrm"), [](QObject&) { return 0; });
    aufruf.Form_Open();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ADRBearbeitenFenster::Offenes(), nullptr);
    // The opener is told that the window is gone even though it never stayed open, so it need not
    // wait for a signal that would not come.
    EXPECT_EQ(zu.count(), 1);
}

TEST_F(Fenster, AnEmptyMatchCodeForTheFirstAddressIsSaidAndTheDialogStays) {
    QFile::remove(path(QStringLiteral("STAMM___.ADR")));
    QFile::remove(path(QStringLiteral("STAMM___.ADF")));
    ui().expectWindow(QStringLiteral("Tq4SatzNewFrm"), [this](QObject& w) {
        auto& neu = static_cast<Tq4SatzNewFrm&>(w);
        neu.show();
        // Set inside the handler, as the message appears while the dialog is open. The lambda
        // captures this for that reason.
        ui().expectMessage(QStringLiteral("Der Matchcode fehlt: bitte geben Sie einen Matchcode ein."));
        QTest::mouseClick(neu.Cmd1[0], Qt::LeftButton);
        EXPECT_TRUE(neu.isVisible());
        QTest::keyClicks(neu.E1, QStringLiteral("NEU"));
        QTest::mouseClick(neu.Cmd1[0], Qt::LeftButton);
        EXPECT_FALSE(neu.isVisible());
        // The dialog's own result is returned, so the window opens on NEU only if the second click
        // really accepted the match code.
        return neu.result();
    });
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    EXPECT_EQ(frm->LMatch->text(), QStringLiteral("NEU"));
    Schliessen(frm, true);
}

TEST_F(Fenster, WithoutAssignmentFileNeitherAssignmentsButtonShows) {
    // Removed before opening, because the window decides then whether the assignment buttons are
    // shown. The other tests find the file and the button there.
    QFile::remove(path(QStringLiteral("ADRZuOd.INI")));
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    EXPECT_TRUE(frm->Cmd0->isHidden());
    EXPECT_TRUE(frm->CmdAnspZuo->isHidden());
    EXPECT_TRUE(frm->Im2[9]->isHidden());  // no cost-centre fields outside the maker-internal mode
    EXPECT_FALSE(frm->Im1[13]->isHidden());
    Schliessen(frm, true);
}

TEST_F(Fenster, NoteInsertKeyTabStripAndWindowSymbol) {
    QPixmap rot(16, 16);
    rot.fill(Qt::red);
    const QIcon symbol(rot);
    zk::grid::ToolbarPictureSource bilder;
    // Only this one name gets the picture. A window asking for another name would get an empty
    // icon and fail the check below.
    bilder.named = [symbol](const QString& name) { return name == u"QM_ADR_Bearb" ? symbol : QIcon(); };
    zk::grid::ToolbarPictureSourceSlot::Borrow borgen(bilder);
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    // The cache keys are equal only if the window uses this very icon. Comparing pictures would
    // also accept a similar one.
    EXPECT_EQ(frm->windowIcon().cacheKey(), symbol.cacheKey());

    // The tabs are a fifth higher than the style makes them.
    QTabBar ueblich;
    ueblich.setFont(frm->SSTab->tabBar()->font());
    ueblich.addTab(frm->SSTab->tabText(0));
    EXPECT_NEAR(frm->SSTab->tabBar()->tabRect(0).height(), ueblich.tabRect(0).height() * 1.2, 1.0);

    // The captions number the tabs; Alt and the number choose one.
    EXPECT_EQ(frm->SSTab->tabText(3), QStringLiteral("&4 - ") + zk::Txt(3895));
    const QPoint streifenAufEins = frm->SSTab->tabBar()->mapTo(frm, QPoint());
    frm->Im[2]->setFocus();
    // Alt and 2 choose the second tab, which has index 1.
    QTest::keyClick(frm->Im[2], Qt::Key_2, Qt::AltModifier);
    ASSERT_EQ(frm->SSTab->currentIndex(), 1);
    // Lets pending layout work finish first. Otherwise the tab strip could still stand at its old
    // place and a later shift would go unseen.
    QCoreApplication::processEvents();
    EXPECT_EQ(frm->SSTab->tabBar()->mapTo(frm, QPoint()), streifenAufEins) << "the tabs stay in place";
    // The note wraps at its own width.
    EXPECT_EQ(frm->TX->lineWrapMode(), QTextEdit::WidgetWidth);

    // Insert alone switches the note to overwriting and back.
    ASSERT_TRUE(frm->TX->hasFocus());
    EXPECT_FALSE(frm->logik().AnmGeaendert);
    frm->TX->setText(QStringLiteral("abc"));
    frm->TX->moveCursor(QTextCursor::Start);
    // With the cursor before "abc", overwriting turns the "a" into "X". After Insert switches
    // back, "Y" is put in behind it: "Xbc" becomes "XYbc".
    QTest::keyClick(frm->TX, Qt::Key_Insert);
    EXPECT_TRUE(frm->TX->overwriteMode());
    QTest::keyClicks(frm->TX, QStringLiteral("X"));
    EXPECT_EQ(frm->TX->toPlainText(), QStringLiteral("Xbc"));
    QTest::keyClick(frm->TX, Qt::Key_Insert, Qt::ControlModifier);  // copying: the mode stays
    EXPECT_TRUE(frm->TX->overwriteMode());
    QTest::keyClick(frm->TX, Qt::Key_Insert);
    EXPECT_FALSE(frm->TX->overwriteMode());
    QTest::keyClicks(frm->TX, QStringLiteral("Y"));
    EXPECT_EQ(frm->TX->toPlainText(), QStringLiteral("XYbc"));
    EXPECT_TRUE(frm->logik().AnmGeaendert);
    Schliessen(frm, false);
    ADRV3Cls s;
    ASSERT_TRUE(s.OpenADR(102));
    ASSERT_TRUE(Laden(s, QStringLiteral("ERSTE")));
    EXPECT_EQ(s.AnmTxt(), QStringLiteral("XYbc"));  // the typed note is saved
    s.CloseADR();
}

// F2 and F3 in the customer category: the customer categories of the
// register's search tables; without any, no list.
TEST_F(Fenster, CustomerCategoryFromTheSearchTables) {
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    frm->SSTab->setCurrentIndex(1);
    frm->Im1[10]->setFocus();
    // No list is expected here. A dialog coming up would show that the empty tables were not
    // noticed.
    QTest::keyClick(frm->Im1[10], Qt::Key_F2);  // no search tables: nothing shows
    EXPECT_EQ(frm->Im1[10]->boxText().trimmed(), QString());
    const QString basis = path(QStringLiteral("STAMM___"));
    // The first letter of an entry is its group and the rest its number: "OPRIV" is PRIV in group
    // O. "NBANK" is in group N and must not be listed. The entries are written while the window is
    // open, so they are read when the key is pressed.
    AdrEditorTest::SuchTabEintrag(basis, QStringLiteral("OPRIV"), QStringLiteral("Privat"));
    AdrEditorTest::SuchTabEintrag(basis, QStringLiteral("OGEW"), QStringLiteral("Gewerbe"));
    AdrEditorTest::SuchTabEintrag(basis, QStringLiteral("NBANK"), QStringLiteral("Bank"));
    for (const Qt::Key taste : {Qt::Key_F2, Qt::Key_F3}) {
        // Emptied in each pass, so that F3 has to fill the box itself and does not pass on the
        // result of F2.
        frm->Im1[10]->setBoxText(QString());
        ui().expectWindow(QStringLiteral("Tq4ArrayViewerFrm"), [](QObject& w) {
            auto& liste = static_cast<Tq4ArrayViewerFrm&>(w);
            liste.show();
            EXPECT_EQ(liste.logik().grid().maxRows(), 2);  // group "O" only
            EXPECT_TRUE(liste.windowTitle().startsWith(zk::Txt(15285) + u' ' + zk::Txt(23250)));
            QTest::keyClick(&liste.SS(), Qt::Key_Return);  // the first: sorted by number
            return 1;
        });
        QTest::keyClick(frm->Im1[10], taste);
        // GEW sorts before PRIV and is the first row, the one Enter takes. The group letter is not
        // part of the value.
        EXPECT_EQ(frm->Im1[10]->boxText(), QStringLiteral("GEW")) << taste;
    }
    Schliessen(frm, false);
    ADRV3Cls s;
    ASSERT_TRUE(s.OpenADR(102));
    ASSERT_TRUE(Laden(s, QStringLiteral("ERSTE")));
    EXPECT_EQ(s.KuKa().trimmed(), QStringLiteral("GEW"));
    s.CloseADR();
}

// F2 and F3 in the invoice recipient: the address search, starting on the
// field's match code; the address shown is saved and stays.
TEST_F(Fenster, InvoiceRecipientFromTheAddressSearch) {
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    frm->Im[4]->setBoxText(QStringLiteral("Vor der Suche"));
    frm->SSTab->setCurrentIndex(1);
    for (const Qt::Key taste : {Qt::Key_F2, Qt::Key_F3}) {
        frm->Im1[11]->setBoxText(QStringLiteral("ZWEITE"));
        ui().expectWindow(QStringLiteral("ADRSuchen3Frm"), [](QObject& w) {
            auto& suche = static_cast<ADRSuchen3Frm&>(w);
            suche.show();
            QTest::keyClick(suche.SS[0], Qt::Key_Return);
            return suche.result();
        });
        frm->Im1[11]->setFocus();
        QTest::keyClick(frm->Im1[11], taste);
        EXPECT_FALSE(frm->Im1[11]->boxText().trimmed().isEmpty()) << taste;
        // The search is used for the field only. The window must not move to the address found.
        EXPECT_EQ(frm->LMatch->text(), QStringLiteral("ERSTE"));
        EXPECT_TRUE(frm->Im1[11]->hasFocus());
    }
    // Cancelled: the field keeps its text.
    frm->Im1[11]->setBoxText(QStringLiteral("ZWEITE"));
    ui().expectWindow(QStringLiteral("ADRSuchen3Frm"), [](QObject&) { return 0; });
    QTest::keyClick(frm->Im1[11], Qt::Key_F2);
    EXPECT_EQ(frm->Im1[11]->boxText().trimmed(), QStringLiteral("ZWEITE"));
    {
        // Read while the window is still open. This proves that the name was saved before the
        // search and not only by the "&Ok" further down.
        ADRV3Cls s;
        ASSERT_TRUE(s.OpenADR(102));
        ASSERT_TRUE(Laden(s, QStringLiteral("ERSTE")));
        EXPECT_EQ(s.Nam2(), QStringLiteral("Vor der Suche"));  // saved before the search
        s.CloseADR();
    }
    Schliessen(frm, false);
    ADRV3Cls s;
    ASSERT_TRUE(s.OpenADR(102));
    ASSERT_TRUE(Laden(s, QStringLiteral("ERSTE")));
    EXPECT_EQ(s.ReMatch().trimmed(), QStringLiteral("ZWEITE"));
    s.CloseADR();
}

// F2 and F3 in the birth date of a contact person and in "Kunde seit": the
// date picker starts on the field's date; its date replaces the text, a
// cancelled picker leaves it.
TEST_F(Fenster, DatePickerInTheDateFields) {
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    // Two fields on two tabs. The birth date is tried with both keys, "Kunde seit" with F2 only.
    const struct {
        int tab;
        zk::MaskedLineEdit* feld;
        Qt::Key taste;
    } faelle[] = {{3, frm->Im3[5], Qt::Key_F2}, {3, frm->Im3[5], Qt::Key_F3}, {2, frm->Im2[7], Qt::Key_F2}};
    int tag = 5;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.feld->objectName().toStdString());
        frm->SSTab->setCurrentIndex(f.tab);
        f.feld->setBoxText(QStringLiteral("14.03.2024"));
        // Each case picks another day, 5, 6 and 7 June 2024. The birth date is set twice and ends
        // at 06.06.2024, and "Kunde seit" gets 07.06.2024, as the checks after saving expect.
        const QDate neu(2024, 6, tag++);
        ui().expectWindow(QStringLiteral("DatumSucheFrm"), [neu](QObject& w) {
            auto& picker = static_cast<DatumSucheFrm&>(w);
            picker.show();
            EXPECT_EQ(picker.MonthView->selectedDate(), QDate(2024, 3, 14));
            picker.MonthView->setSelectedDate(neu);
            // In this dialog Cmd[1] accepts, unlike in the address window, where Cmd[1] cancels.
            QTest::mouseClick(picker.Cmd[1], Qt::LeftButton);
            return 1;
        });
        f.feld->setFocus();
        QTest::keyClick(f.feld, f.taste);
        EXPECT_EQ(f.feld->boxText(), neu.toString(QStringLiteral("dd.MM.yyyy")));
        if (f.tab == 3) {
            // Column 7 of the contact grid holds the birth date. The picked date must reach the
            // grid and set the change flag just as typing does, or it would not be saved.
            EXPECT_EQ(frm->logik().SSAnsp.text(7, 1), neu.toString(QStringLiteral("dd.MM.yyyy")));
            EXPECT_TRUE(frm->logik().AnspGeaendert);
        }
        ui().expectWindow(QStringLiteral("DatumSucheFrm"), [](QObject& w) {
            auto& picker = static_cast<DatumSucheFrm&>(w);
            picker.show();
            QTest::keyClick(&picker, Qt::Key_Escape);
            return 0;
        });
        // The second picker is left with Escape, so the date just chosen stays.
        QTest::keyClick(f.feld, f.taste);
        EXPECT_EQ(f.feld->boxText(), neu.toString(QStringLiteral("dd.MM.yyyy")));
    }
    Schliessen(frm, false);
    ADRV3Cls s;
    ASSERT_TRUE(s.OpenADR(102));
    ASSERT_TRUE(Laden(s, QStringLiteral("ERSTE")));
    qint16 n = 0;
    s.GetAnspPers(n);
    EXPECT_EQ(s.apGDat(1), QStringLiteral("06.06.2024"));
    EXPECT_EQ(s.KdSeit(), QStringLiteral("07.06.2024"));
    s.CloseADR();
}

// A click on a cell takes the cell editor there; the cell it left keeps the
// typed text and its dependent columns are looked up.
TEST_F(Fenster, ClicksMoveTheCellEditors) {
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    // cellRect gives coordinates of the viewport, so the click must go to the viewport and not to
    // the grid around it.
    const auto klicken = [](zk::grid::GridWidget* g, int col, int row) {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(col, row).center());
    };
    frm->SSTab->setCurrentIndex(2);
    zk::grid::GridCellEditor& it = frm->It->editor();
    zk::grid::GridModel& bra = frm->logik().SSBra;
    ASSERT_TRUE(it.isVisible());
    QTest::keyClicks(&it, QStringLiteral("000010"));
    // The click leaves row 1 without Enter. The typed number must still be stored, its name looked
    // up and the change flag set.
    klicken(frm->SSBra, 1, 3);
    EXPECT_EQ(bra.text(1, 1), QStringLiteral("000010"));
    EXPECT_EQ(bra.text(2, 1), QStringLiteral("Maurer"));
    EXPECT_TRUE(frm->logik().BraGeaendert);
    EXPECT_EQ(bra.activeRow(), 3);
    // The editor lies exactly on the new cell and shows that cell's content, here nothing.
    EXPECT_EQ(it.geometry().topLeft(), frm->SSBra->cellRect(1, 3).topLeft());
    EXPECT_EQ(it.boxText().trimmed(), QString());
    // The name column takes no editor: the editor stays on its cell.
    klicken(frm->SSBra, 2, 1);
    EXPECT_EQ(bra.activeCol(), 1);
    EXPECT_EQ(bra.activeRow(), 3);
    EXPECT_EQ(it.geometry().topLeft(), frm->SSBra->cellRect(1, 3).topLeft());
    // A number the directory does not know: no name, the number stays.
    klicken(frm->SSBra, 1, 3);
    QTest::keyClicks(&it, QStringLiteral("999"));
    // Leaving row 3 stores 999 although no branch has this number. Only the name stays empty. The
    // editor then loads the number already stored in row 1.
    klicken(frm->SSBra, 1, 1);
    EXPECT_EQ(bra.text(1, 3).trimmed(), QStringLiteral("999"));
    EXPECT_EQ(bra.text(2, 3), QString());
    EXPECT_EQ(it.boxText().trimmed(), QStringLiteral("000010"));

    frm->SSTab->setCurrentIndex(4);
    zk::grid::GridCellEditor& it4 = frm->It4->editor();
    zk::grid::GridModel& wadr = frm->logik().SSwAdr;
    ASSERT_TRUE(it4.isVisible());
    QTest::keyClicks(&it4, QStringLiteral("ZWEITE"));
    // Here column 2 can be edited, unlike in the branch grid. Leaving the match code in column 1
    // looks up the names, leaving the description does not.
    klicken(frm->SSwAdr, 2, 1);
    EXPECT_EQ(wadr.text(3, 1), QStringLiteral("Zweite Bau"));
    EXPECT_EQ(wadr.activeCol(), 2);
    EXPECT_EQ(it4.geometry().topLeft(), frm->SSwAdr->cellRect(2, 1).topLeft());
    QTest::keyClicks(&it4, QStringLiteral("Lager"));
    klicken(frm->SSwAdr, 1, 2);
    EXPECT_EQ(wadr.text(2, 1), QStringLiteral("Lager"));
    EXPECT_EQ(wadr.text(3, 1), QStringLiteral("Zweite Bau"));  // the description left the names alone
    EXPECT_EQ(wadr.activeRow(), 2);
    EXPECT_TRUE(frm->logik().wAdrGeaendert);
    Schliessen(frm, false);
    ADRV3Cls s;
    ASSERT_TRUE(s.OpenADR(102));
    ASSERT_TRUE(Laden(s, QStringLiteral("ERSTE")));
    QList<zk::adr::WeitereAdresse> w(51);
    s.GetwAdr(w);
    EXPECT_EQ(w[1].match.trimmed(), QStringLiteral("ZWEITE"));
    EXPECT_EQ(w[1].bez.trimmed(), QStringLiteral("Lager"));
    QList<zk::adr::AdrBranche> b(61);
    qint16 n = 0;
    s.GetAdrBra(b, n);
    EXPECT_EQ(b[1].nr, QStringLiteral("000010"));
    // The rows are saved at their places: row 2 was left empty, and 999 still comes back as entry
    // 3.
    EXPECT_EQ(b[3].nr.trimmed(), QStringLiteral("999"));
    s.CloseADR();
}

}  // namespace ADRBearbeitenFrmTest

namespace ADRBearbeitenFrmTest {

// Cancels every failure the storage layer reports.
class AbbrechenBeiFehler : public zk::StorageErrorHandler {
public:
    // Cancel makes the storage layer give up the failed operation, so the window has to deal with
    // a save that did not succeed.
    int handle(const zk::StorageError&) override { return zk::ErrAnswer::Cancel; }
};

// Neither moving on nor closing may lose a change that could not be written. Once writing works
// again, the same change is saved.
TEST_F(Fenster, AFailedSaveKeepsTheWindowOnTheAddress) {
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    QPointer<ADRBearbeitenFrm> p(frm);
    frm->Im[3]->setBoxText(QStringLiteral("Geändert"));
    {
        AbbrechenBeiFehler handler;
        // Borrowed only for this block. The handler is declared before the loan and so outlives
        // it.
        const zk::StorageErrorHandlerSlot::Borrow useHandler(handler);
        zk::test::FaultyFileIoScope io;
        // From the first write on, every write fails as if the disk were full.
        io->failFrom(zk::test::FaultyFileIo::Op::Write, 1, ENOSPC);
        // Leaving the address: it stays, with the change.
        ui().expectMessage(QStringLiteral("konnte nicht vollständig gespeichert"));
        frm->Im[3]->setFocus();
        QTest::keyClick(frm->Im[3], Qt::Key_PageDown);
        EXPECT_EQ(frm->LMatch->text(), QStringLiteral("ERSTE"));
        EXPECT_EQ(frm->Im[3]->boxText(), QStringLiteral("Geändert"));
        // Closing: the window stays open.
        ui().expectMessage(QStringLiteral("konnte nicht vollständig gespeichert"));
        QTest::mouseClick(frm->Cmd[0], Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The window is used again below, so the test stops here if it has closed.
        ASSERT_FALSE(p.isNull());
        EXPECT_TRUE(frm->isVisible());
    }
    // The block has ended and writing works again. "&Ok" now saves the change that was still in
    // the box and releases the lock.
    Schliessen(frm, false);
    ADRV3Cls s;
    ASSERT_TRUE(s.OpenADR(102));
    ASSERT_TRUE(Laden(s, QStringLiteral("ERSTE")));
    EXPECT_EQ(s.Nam1(), QStringLiteral("Geändert"));
    EXPECT_EQ(s.LockFlg(), QString());
    s.CloseADR();
}

}  // namespace ADRBearbeitenFrmTest
