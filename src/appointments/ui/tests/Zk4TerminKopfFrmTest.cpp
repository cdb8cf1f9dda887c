// The appointment window over a project: loading at the first activation
// only, the focus states, the keys (Enter, the state boxes' arrows, F2 in
// the country box, Ctrl+Y, Esc in the list and in the window), closing with
// "&Ok", "&Abbrechen", Esc and the close box, refused while the main window
// closes, and the save before the address editor.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "appointments/ui/Zk4TerminKopfFrm.h"
#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/InputSettings.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/Tq4ArrayViewerFrm.h"
#include "richtext/ui/RichTextControl.h"
#include "shell/hooks/MainWindowService.h"
#include "testsupport/Fixture.h"
#include "ui/core/DialogRegistry.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace Zk4TerminKopfFrmTestDetail {

using K = Zk4TerminKopfLogik;

// Gives each test a project of its own with the single appointment T0001. The tests type into a
// window made by fenster() and compare with gespeichert(), which reads the file, so what is on the
// screen and what is stored are checked separately.
class Zk4TerminKopfFrmTest : public zk::test::Fixture {
protected:
    void SetUp() override {
        prefix = path(QStringLiteral("Bau"));
        zk::currentProject().gProjekt = prefix;
        zk::folderSettings().glAdrPf = folder() + QStringLiteral("/");
        zk::folderSettings().glExePf = folder() + QStringLiteral("/");
        // Two countries are enough: AT is the one stored with the appointment, DE the one picked
        // later from the F2 list. The text is written in ANSI, not UTF-8, which matters for the
        // umlaut in "Österreich".
        zk::test::WriteFile(path(QStringLiteral("ADR_Laendercodes.csv")),
                            zk::ToAnsi(QStringLiteral("Code;Austria;Deutschland;ISO 3166 ALPHA-3\r\n"
                                                      "AT;Österreich;Österreich;AUT\r\n"
                                                      "DE;Deutschland;Deutschland;DEU\r\n")));
        QString kopfPfad = prefix + QStringLiteral(".Z5T");
        qint16 kopf = 0;
        qint32 letzter = 0;
        bool ko = false;
        EXPECT_TRUE(BIBModul01::DB_Open(kopfPfad, 100, kopf, letzter, ko));
        QString nr = QStringLiteral("T0001");
        bool ein = false;
        // Both the call and its ein flag must be true; satz receives the record number that the
        // window and the helpers use from here on.
        EXPECT_TRUE(BIBModul01::DB_InsertKey(kopfPfad, nr, 105, kopf, letzter, satz, ein) && ein);
        GLTyp::TerminKopf t;
        // The whole record is written below, over the one made with the key, so the number has to
        // be set in it again.
        t.Nr = nr;
        // "Maier" is the starting value that the tests look for when nothing should have been
        // saved.
        t.TErl = QStringLiteral("Maier");
        t.TTref = QStringLiteral("Einfahrt Hofseite");
        t.LandID = QStringLiteral("AT");
        EXPECT_TRUE(zk::storage::PutRecord(kopf, satz, t.toBytes()).ok());
        // Closed here, so no channel of the set-up is still open on the file when a window starts.
        BIBModul01::DB_Close(kopf, ko);
    }
    // Opens the file on a channel of its own and reads the record by its number. That also works
    // while a window is open, which is how the tests see whether something was written before
    // closing.
    GLTyp::TerminKopf gespeichert() {
        QString kopfPfad = prefix + QStringLiteral(".Z5T");
        qint16 kopf = 0;
        qint32 letzter = 0;
        bool ko = false;
        EXPECT_TRUE(BIBModul01::DB_Open(kopfPfad, 100, kopf, letzter, ko));
        QByteArray b;
        EXPECT_TRUE(zk::storage::GetRecord(kopf, satz, b).ok());
        BIBModul01::DB_Close(kopf, ko);
        return GLTyp::TerminKopf::fromBytes(b);
    }
    // Takes the place of the list that normally opens the window: the record number goes in before
    // the load, and the activation is called by hand because the fields are read only there. The
    // window is not shown; tests that need the keyboard focus do that themselves.
    std::unique_ptr<Zk4TerminKopfFrm> fenster() {
        auto f = std::make_unique<Zk4TerminKopfFrm>();
        f->pCurrSaNr = satz;
        EXPECT_TRUE(f->Form_Load());
        f->Form_Activate();
        return f;
    }
    QString prefix;
    // The record number of T0001, set in SetUp.
    qint32 satz = 0;
    zk::DialogRegistryScope dialogs_;
};

TEST_F(Zk4TerminKopfFrmTest, ShowsTheAppointmentAndKeepsTypedInputOverAnActivation) {
    auto f = fenster();
    EXPECT_EQ(f->frm[0]->title(), QStringLiteral("Termin  T0001"));
    EXPECT_EQ(f->Im[K::ImTErl]->boxText().trimmed(), QStringLiteral("Maier"));
    EXPECT_EQ(f->L18->text(), QStringLiteral("Österreich"));
    // The meeting point at its full width of 50: shown from its beginning.
    EXPECT_EQ(f->Im[K::ImTTref]->boxText().size(), 50);
    // "Einfahrt Hofseite" has 17 characters, the other 33 are blanks. With the cursor behind them
    // a narrow box could scroll to the blank end and hide the text.
    EXPECT_EQ(f->Im[K::ImTTref]->cursorPosition(), 0);
    f->Im[K::ImTErl]->setBoxText(QStringLiteral("getippt"));
    // If the second activation read the record again, the box would be back at "Maier".
    f->Form_Activate();
    EXPECT_EQ(f->Im[K::ImTErl]->boxText(), QStringLiteral("getippt")) << "not read again";
}

TEST_F(Zk4TerminKopfFrmTest, ClosingSavesUnlessCancelled) {
    struct Fall {
        const char* name;
        int knopf;  // -1: the close box
        const char* erlediger;
    };
    // Each case types "Neu": the first two ways of closing must store it, "Abbrechen" must leave
    // "Maier" in the file.
    const Fall faelle[] = {{"Ok", 0, "Neu"}, {"close box", -1, "Neu"}, {"Abbrechen", 1, "Maier"}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        {
            // The block ends the window's life before the file is read, so the check sees the
            // state after closing is fully done.
            auto f = fenster();
            f->Im[K::ImTErl]->setBoxText(QStringLiteral("Neu"));
            f->Txt->setPlainText(QStringLiteral("Notiz"));
            if (fall.knopf >= 0)
                f->Cmd_Click(fall.knopf);
            else
                f->close();
        }
        EXPECT_EQ(gespeichert().TErl.trimmed(), QString::fromLatin1(fall.erlediger));
        // "Abbrechen" has written nothing, so there is nothing to put back.
        if (fall.knopf == 1) continue;
        // Back as it was for the next case.
        GLTyp::TerminKopf t = gespeichert();
        // The record was read whole, so only this field changes. Without the reset the file would
        // still hold "Neu" from the case before, and the "Maier" expected after "Abbrechen" would
        // prove nothing.
        t.TErl = QStringLiteral("Maier");
        QString kopfPfad = prefix + QStringLiteral(".Z5T");
        qint16 kopf = 0;
        qint32 letzter = 0;
        bool ko = false;
        // ASSERT and not EXPECT, since the following case is worthless if the record could not be
        // put back.
        ASSERT_TRUE(BIBModul01::DB_Open(kopfPfad, 100, kopf, letzter, ko));
        ASSERT_TRUE(zk::storage::PutRecord(kopf, satz, t.toBytes()).ok());
        BIBModul01::DB_Close(kopf, ko);
    }
}

TEST_F(Zk4TerminKopfFrmTest, TheAddressEditorGetsTheSavedAppointment) {
    QString start;
    // A bare QObject takes the editor's place; the test is about the moment of saving, not about
    // the editor.
    zk::DialogRegistry::current().add(QStringLiteral("ADRBearbeitenFrm"), [&start] {
        auto o = std::make_unique<QObject>();
        o->setProperty("StartMatch", QString());
        return o;
    });
    auto f = fenster();
    f->Im[K::ImKdNr]->setBoxText(QStringLiteral("HUBER"));
    f->Im[K::ImTErl]->setBoxText(QStringLiteral("Vorher"));
    f->werkzeug(QStringLiteral("ID_ADR"));
    // The window is still open here, so the value can only come from the save made on the way to
    // the editor.
    EXPECT_EQ(gespeichert().TErl.trimmed(), QStringLiteral("Vorher")) << "written before the editor opens";
    // "Abbrechen" drops what is typed after the last save; it does not undo that save, so the file
    // does not go back to "Maier".
    f->Cmd_Click(1);
    EXPECT_EQ(gespeichert().TErl.trimmed(), QStringLiteral("Vorher")) << "kept after Abbrechen";
}

TEST_F(Zk4TerminKopfFrmTest, FocusStatesAndTheCountryClearedByCtrlY) {
    auto f = fenster();
    f->show();
    // Only the active window gives its controls the keyboard focus, which the setFocus call
    // further down relies on.
    QApplication::setActiveWindow(f.get());
    // The state is asked for by handing in the control, so these checks do not depend on where the
    // focus really is.
    f->ToolbarStatus(f->Im[K::ImKdNr]);
    EXPECT_TRUE(f->menBA[0]->isEnabled());
    EXPECT_TRUE(f->menBA[1]->isEnabled());
    // In the text box the first item searches for text blocks instead, and the second has nothing
    // to offer.
    f->ToolbarStatus(f->Txt);
    EXPECT_TRUE(f->menBA[0]->isEnabled());
    EXPECT_FALSE(f->menBA[1]->isEnabled());
    EXPECT_TRUE(f->menBA[0]->text().startsWith(QStringLiteral("Textbausteine nach &Nummern suchen")));
    f->ToolbarStatus(f->Im[K::ImZHd]);
    EXPECT_FALSE(f->menBA[0]->isEnabled()) << "F2 belongs to the contact box there";
    f->Im[K::ImLand]->setFocus();
    // The key has to clear two things: the code in the box and the country name shown for it in
    // L18.
    QTest::keyClick(f->Im[K::ImLand], Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(f->Im[K::ImLand]->boxText().trimmed().isEmpty());
    EXPECT_TRUE(f->L18->text().isEmpty());
    // Closed with "Abbrechen", so the cleared country is not saved.
    f->Cmd_Click(1);
}

TEST_F(Zk4TerminKopfFrmTest, KeysMoveOnOpenTheListsAndEscClosesOnlyOutsideTheList) {
    // The Esc steps at the end need this setting, which lets Esc close a child window.
    zk::inputSettings().MdiChildEscUnload = true;
    auto f = fenster();
    f->show();
    QApplication::setActiveWindow(f.get());
    // Every focus check below would fail in an inactive window, so the test stops here if the
    // activation does not come.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    // Enter in a box: on to the next control, the text kept.
    f->Im[K::ImTDauer]->setFocus();
    QTest::keyClicks(f->Im[K::ImTDauer], QStringLiteral("2 Std"));
    QTest::keyClick(f->Im[K::ImTDauer], Qt::Key_Return);
    QCoreApplication::processEvents();  // the sent Tab goes after the key
    EXPECT_TRUE(f->Im[K::ImTErl]->hasFocus()) << qPrintable(QApplication::focusWidget()->objectName());
    EXPECT_EQ(f->Im[K::ImTDauer]->boxText().trimmed(), QStringLiteral("2 Std"));
    // Down in a closed state box: the next field, the state unchanged.
    f->Cmb1[0]->setFocus();
    // A combo box by itself answers Down with its next entry. The remembered index shows that the
    // window took the key for moving on instead.
    const int zustand = f->Cmb1[0]->currentIndex();
    QTest::keyClick(f->Cmb1[0], Qt::Key_Down);
    QCoreApplication::processEvents();
    EXPECT_EQ(f->Cmb1[0]->currentIndex(), zustand);
    EXPECT_TRUE(f->Cmb1[1]->hasFocus()) << qPrintable(QApplication::focusWidget()->objectName());
    QTest::keyClick(f->Cmb1[1], Qt::Key_Up);
    QCoreApplication::processEvents();
    EXPECT_TRUE(f->Cmb1[0]->hasFocus()) << qPrintable(QApplication::focusWidget()->objectName());
    // F2 in the country box: the country list; "d" and Enter take Germany.
    f->Im[K::ImLand]->setFocus();
    // Announced before F2 is sent, because the list opens while that key is still being handled;
    // the handler then acts as the user. "d" fits only one of the two countries.
    ui().expectWindow(QStringLiteral("Tq4ArrayViewerFrm"), [](QObject& o) {
        auto& frm = static_cast<Tq4ArrayViewerFrm&>(o);
        frm.show();
        QTest::keyClicks(&frm.SS(), QStringLiteral("d"));
        QTest::keyClick(&frm.SS(), Qt::Key_Return);
        return 1;
    });
    QTest::keyClick(f->Im[K::ImLand], Qt::Key_F2);
    ui().verifyAllUsed();
    // The box takes the code, L18 the name that belongs to it.
    EXPECT_EQ(f->Im[K::ImLand]->boxText().trimmed(), QStringLiteral("DE"));
    EXPECT_EQ(f->L18->text(), QStringLiteral("Deutschland"));
    EXPECT_TRUE(f->Im[K::ImLand]->hasFocus());
    // Esc in the contact-person list goes back to the contact box; the window stays.
    f->List->addItem(QStringLiteral("Frau Huber"));
    f->List->setVisible(true);
    f->List->setFocus();
    QTest::keyClick(f->List, Qt::Key_Escape);
    EXPECT_TRUE(f->offen());
    EXPECT_TRUE(f->Im[K::ImZHd]->hasFocus());
    EXPECT_TRUE(f->Im[K::ImZHd]->boxText().trimmed().isEmpty()) << "nothing taken";
    // Esc in a box closes the window and saves.
    QTest::keyClick(f->Im[K::ImZHd], Qt::Key_Escape);
    EXPECT_FALSE(f->offen());
    // The duration typed at the start of the test is stored in TLaenge; the Esc therefore saved
    // the boxes as "&Ok" would.
    EXPECT_EQ(gespeichert().TLaenge.trimmed(), QStringLiteral("2 Std"));
    EXPECT_EQ(gespeichert().LandID, QStringLiteral("DE"));
}

// The main window on its way out: the appointment window stays open with
// what was typed, says why, and writes nothing.
class MainWindowClosing : public zk::MainWindowService {
public:
    // Answers yes for as long as the service is in place, which the test limits to one block.
    bool hauptfensterSchliesst() const override { return true; }
};

TEST_F(Zk4TerminKopfFrmTest, RefusedWhileTheMainWindowCloses) {
    auto f = fenster();
    f->Im[K::ImTErl]->setBoxText(QStringLiteral("Neu"));
    {
        // The service is in force only until the end of this block, so the same window can be
        // closed normally further down.
        zk::MainWindowServiceSlot::Scope<MainWindowClosing> schliessend;
        // The message has to be announced before close(), which shows it while it runs.
        ui().expectMessage(QStringLiteral("Fenster ´Terminkopfdaten´ ist noch offen"));
        EXPECT_FALSE(f->close());
        ui().verifyAllUsed();
    }
    EXPECT_TRUE(f->offen());
    EXPECT_EQ(f->Im[K::ImTErl]->boxText(), QStringLiteral("Neu"));
    EXPECT_EQ(gespeichert().TErl.trimmed(), QStringLiteral("Maier")) << "nothing written";
    // Closed by itself afterwards, it saves as ever.
    f->Cmd_Click(0);
    // The refusal has left the window fully usable: the text typed before it is still there and is
    // now written.
    EXPECT_FALSE(f->offen());
    EXPECT_EQ(gespeichert().TErl.trimmed(), QStringLiteral("Neu"));
}

}  // namespace Zk4TerminKopfFrmTestDetail
