// The customer module editor as a user in the maker-internal mode runs it:
// Extras -> "&Adressverwaltung", F8 on an address without a customer record,
// the question, the editor with its empty rows; a module line typed and
// saved; a block of dates; the module list exported as a workbook; a data
// check leading to another customer; closing back to the address editor;
// and a customer another desk holds.
#include <poll.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include "addresseditor/core/tests/AdrEditorFixture.h"
#include "addresseditor/ui/ADRBearbeitenFrm.h"
#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/workbook/Workbook.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/Tq4ArrayViewerFrm.h"
#include "internal/core/Liz2004Cls.h"
#include "internal/core/tests/LizenzTestSupport.h"
#include "internal/ui/LiModFilterFrm.h"
#include "internal/ui/Liz2004ExpFrm.h"
#include "internal/ui/LizVerwFrm.h"
#include "pricelist/ui/Zk4PrLiSucheFrm.h"
#include "printengine/core/PrintOutput.h"
#include "quickmenu/core/QuickMenueCls.h"
#include "shell/core/tests/RecordingPrograms.h"
#include "shell/core/tests/ShellFixture.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/ui/MDIMain.h"
#include "testsupport/OtherProgram.h"
#include "ui/core/DialogRegistry.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace LizenzVerwaltungTestDetail {

using LizenzTest::Modul;

// Starts a main window with customers and price list in a temporary tree and finds the two windows
// under test in it. The tests call hauptfenster() first, then adressen(), then press F8, and fetch
// the editor with editor().
class LizenzFenster : public zk::test::ShellFixture {
protected:
    // The user code TST set here is what the tests later expect in the lock of a record and as the
    // last editor of a row.
    void SetUp() override {
        ShellFixture::SetUp();
        User(zk::programIdentity().gCommonKey, QStringLiteral("glUsr"), QStringLiteral("TST"));
        zk::folderSettings().glExePf = path(QStringLiteral("share/"));
        User(QuickMenueCls::RegistryKey(), QStringLiteral("QMStyle"), zk::kQMStilKlassisch);
    }
    // The main window in the maker-internal mode with the address folder of
    // the address editor's tests and customers MUE and ZWEITE.
    std::unique_ptr<MDIMain> hauptfenster() {
        // The folders and the project are set after Form_Load, so they stand whatever loading has
        // put there. The checks are EXPECT because a fatal gtest assertion cannot be used in a
        // function that returns a value.
        auto w = std::make_unique<MDIMain>();
        EXPECT_TRUE(w->Form_Load());
        Machine(zk::programIdentity().gProgramKey, QStringLiteral("VelmarLVW"), QStringLiteral("VLW-INTERN"));
        EXPECT_TRUE(QDir().mkpath(path(QStringLiteral("adr"))));
        // Folder settings carry their trailing slash, since file names are appended to them
        // directly.
        zk::folderSettings().glAdrPf = path(QStringLiteral("adr/"));
        zk::folderSettings().glExpPf = path(QStringLiteral("adr/"));
        AdrEditorTest::Adressordner();
        // ERSTE is left out of these customers: F8 on that address has to ask before it creates a
        // record, while F8 on ZWEITE opens the editor straight away.
        LizenzTest::Anlegen(
            zk::folderSettings().glAdrPf, path(QStringLiteral("PL")),
            {{QStringLiteral("MUE"), {Modul("WS01", 0, 0), Modul("WS04", 1, 0)}},
             {QStringLiteral("ZWEITE"), {Modul("WS01", 1, 0), Modul("WS04", 0, 0), Modul("WS05", 2, 0)}}},
            {PlTest::Artikel(QStringLiteral("WS01"), QStringLiteral("Grundmodul"), 100),
             PlTest::Artikel(QStringLiteral("WS04"), QStringLiteral("Kalkulation"), 50),
             PlTest::Artikel(QStringLiteral("WS05"), QStringLiteral("Ausschreibung"), 70)});
        zk::currentProject().gProjekt = path(QStringLiteral("PRJ"));
        LizenzTest::Rechnungen({});  // the open amounts of the module table
        w->show();
        // Without an active window QApplication::focusWidget() has nothing to report, and the
        // focus checks of the tests would fail.
        QApplication::setActiveWindow(w.get());
        return w;
    }
    // Triggers the menu entry and then looks through the child windows; null means that the entry
    // opened no address editor.
    ADRBearbeitenFrm* adressen(MDIMain& w) {
        w.entry(QStringLiteral("menEX"), 0)->trigger();
        for (QMdiSubWindow* s : w.mdiArea()->subWindowList())
            if (auto* f = qobject_cast<ADRBearbeitenFrm*>(s->widget())) return f;
        return nullptr;
    }
    // Looks the editor up without opening it, so null after F8 tells that no editor came up.
    LizVerwFrm* editor(MDIMain& w) {
        for (QMdiSubWindow* s : w.mdiArea()->subWindowList())
            if (auto* f = qobject_cast<LizVerwFrm*>(s->widget())) return f;
        return nullptr;
    }
    // Reads through an object of its own, so the result is what stands in the files and not what
    // the editor holds in memory. The row i counts from 1, and it is copied before the files are
    // closed.
    static GLTyp::LizZeileSatz Gespeichert(const char* match, int i) {
        Liz2004Cls liz;
        EXPECT_TRUE(liz.OpenLizenz());
        qint32 n = liz.LizSatzNrvonMatch(QString::fromLatin1(match));
        EXPECT_TRUE(liz.GetLizenz(n));
        const GLTyp::LizZeileSatz z = liz.zeile(i);
        liz.CloseLizenz();
        return z;
    }
    // The closing Return makes the field take the text over, as a user would do it.
    static void Tippen(QWidget* feld, const QString& text) {
        feld->setFocus();
        QTest::keyClicks(feld, text);
        QTest::keyClick(feld, Qt::Key_Return);
    }
    // These scopes are members, so they are there before SetUp runs and outlast the main window,
    // which is a local variable of each test.
    zk::ShellCommandsScope commands_;
    zk::test::RecordingProgramsScope programs_;
    zk::DialogRegistryScope dialogs_;
};

// One long session whose steps build on each other: the row saved for ERSTE, the move to ZWEITE
// through the check, the dates entered there and the return to the address editor. A failure early
// on therefore tends to cause later ones.
TEST_F(LizenzFenster, F8CreatesTheCustomerAndTheEditorSavesChecksAndExports) {
    auto w = hauptfenster();
    ADRBearbeitenFrm* adr = adressen(*w);
    ASSERT_NE(adr, nullptr);
    ASSERT_EQ(adr->LMatch->text().trimmed(), QStringLiteral("ERSTE"));
    // Questions and windows have to be announced before the key that raises them, because keyClick
    // returns only after the handler has run.
    ui().expectMessage(QStringLiteral("Wollen Sie Lizenzinformationen anlegen?"), zk::MsgAnswer::vbYes);
    adr->Im[3]->setFocus();
    QTest::keyClick(adr->Im[3], Qt::Key_F8);
    LizVerwFrm* frm = editor(*w);
    ASSERT_NE(frm, nullptr);
    EXPECT_FALSE(adr->isEnabled());
    EXPECT_EQ(frm->windowTitle(), QStringLiteral("Lizenzinformation - Preisliste "));
    // The grid offers its 250 rows at once, but for a new customer none of them counts as
    // occupied.
    EXPECT_EQ(frm->logik().SS.maxRows(), 250);
    EXPECT_EQ(frm->logik().LetzteBelegteZeile(), 0);
    const qint32 satz = frm->logik().AktSaNr;

    // A detail field takes the lock, written at once.
    frm->Im2[0]->setFocus();
    // Read from the file while the editor is still open, so the lock must already be on disk. The
    // user code fills six bytes, padded with blanks: "TST" and three spaces.
    EXPECT_EQ(LizenzTest::KopfBytes(satz).mid(54, 6), QByteArray("TST   "));
    // The lambda plays the user in the lookup window: it types the article number, confirms with
    // Return and hands the window's own result back to the caller.
    ui().expectWindow(QStringLiteral("Zk4PrLiSucheFrm"), [](QObject& o) {
        auto& f = static_cast<Zk4PrLiSucheFrm&>(o);
        f.show();
        f.SS[0]->setFocus();
        QTest::keyClicks(f.SS[0], QStringLiteral("WS04"));
        QTest::keyClick(f.SS[0], Qt::Key_Return);
        return f.result();
    });
    QTest::keyClick(frm->Im2[0], Qt::Key_F2);
    EXPECT_EQ(frm->Im2[0]->text().trimmed(), QStringLiteral("WS04"));
    EXPECT_EQ(frm->L2[7]->text().trimmed(), QStringLiteral("Kalkulation"));
    QTest::keyClick(frm->Im2[0], Qt::Key_Return);
    Tippen(frm->Im2[1], QStringLiteral("3"));
    // Im2[3] opens up just after an "F" has been entered in Im2[2]. It is checked before and
    // after, and the lower-case f typed in between must arrive as a capital.
    EXPECT_FALSE(frm->Im2[3]->isEnabled());
    frm->Im2[2]->setFocus();
    QTest::keyClicks(frm->Im2[2], QStringLiteral("f"));
    EXPECT_EQ(frm->Im2[2]->text(), QStringLiteral("F"));
    QTest::keyClick(frm->Im2[2], Qt::Key_Return);
    EXPECT_TRUE(frm->Im2[3]->isEnabled());
    // Return can move the focus here only if the field was enabled before the focus moved on.
    EXPECT_EQ(QApplication::focusWidget(), frm->Im2[3]);
    QTest::keyClick(frm->Im2[3], Qt::Key_Escape);
    // Grid texts are addressed by column, then row: this is column 2 of row 1, filled from the
    // detail field.
    EXPECT_EQ(frm->logik().SS.text(2, 1), QStringLiteral("3"));
    frm->Befehl(QStringLiteral("ID_SAVE"));
    const GLTyp::LizZeileSatz z = Gespeichert("ERSTE", 1);
    EXPECT_EQ(z.ModulNr.trimmed(), QStringLiteral("WS04"));
    EXPECT_EQ(z.Mg, 3.0);
    EXPECT_EQ(z.LizTyp, QStringLiteral("F"));
    EXPECT_EQ(z.LastEditU.trimmed(), QStringLiteral("TST"));
    EXPECT_TRUE(LizenzTest::KopfBytes(satz).mid(54, 6).trimmed().isEmpty()) << "freed after saving";

    // "Fehlende Mengen": two findings, the pick list, the second chosen.
    ui().expectMessage(QStringLiteral("Soll die Liste gedruckt werden?"), zk::MsgAnswer::vbNo);
    // Chooses row 2 of the findings with the first button. The editor must then have moved to
    // ZWEITE, the customer of that finding.
    ui().expectWindow(QStringLiteral("Tq4ArrayViewerFrm"), [](QObject& o) {
        auto& v = static_cast<Tq4ArrayViewerFrm&>(o);
        EXPECT_TRUE(v.logik().caption().startsWith(QLatin1String("Fehlende Mengen")));
        v.logik().grid().setActiveCell(1, 2);
        v.Cmd(0).click();
        return 1;
    });
    frm->Befehl(QStringLiteral("mnuTests(4)"));
    EXPECT_EQ(frm->Im[0]->text().trimmed(), QStringLiteral("ZWEITE"));

    // A block of "W ab" over rows 1 to 3.
    QApplication::setActiveWindow(w.get());
    zk::grid::GridWidget* ss = frm->SS;
    // The Qt model counts from 0 while the grid's own calls count from 1 with the column first.
    // Model rows 0 to 2 in column 10 are thus grid rows 1 to 3 in column 11, and cellRect(11, 3)
    // is the block's last cell.
    const QModelIndex a = ss->model()->index(0, 10), b = ss->model()->index(2, 10);
    ss->selectionModel()->select(QItemSelection(a, b), QItemSelectionModel::ClearAndSelect);
    QTest::mouseRelease(ss->viewport(), Qt::LeftButton, {}, ss->cellRect(11, 3).center());
    QCoreApplication::processEvents();  // the window checks the block once the release is through
    ASSERT_TRUE(frm->logik().BlockEdit);
    ASSERT_EQ(QApplication::focusWidget(), frm->Im2[8]);
    // Typed as bare digits; the field puts in the points, so the grid shows 01.02.2024.
    QTest::keyClicks(frm->Im2[8], QStringLiteral("01022024"));
    QTest::keyClick(frm->Im2[8], Qt::Key_Escape);
    EXPECT_FALSE(frm->logik().BlockEdit);
    // One entry must reach each row of the block, together with the user code in column 23.
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(frm->logik().SS.text(11, r), QStringLiteral("01.02.2024")) << r;
        EXPECT_EQ(frm->logik().SS.text(23, r), QStringLiteral("TST")) << r;
    }

    // "Modulliste": the filter, "&Export", the options, a workbook.
    const QString datei = path(QStringLiteral("adr/module"));
    ui().expectWindow(QStringLiteral("LiModFilterFrm"), [](QObject& o) {
        auto& f = static_cast<LiModFilterFrm&>(o);
        f.show();
        QTest::mouseClick(f.C1[2], Qt::LeftButton);
        return f.result();
    });
    // The name is entered with ".xls", yet the workbook is expected under ".xlsx". The lambda may
    // hold datei by reference because it runs inside the Befehl call below.
    ui().expectWindow(QStringLiteral("Liz2004ExpFrm"), [&](QObject& o) {
        auto& f = static_cast<Liz2004ExpFrm&>(o);
        f.show();
        f.TqTextBox1[2]->setText(datei + QStringLiteral(".xls"));
        QTest::mouseClick(f.Command1, Qt::LeftButton);
        return f.result();
    });
    frm->Befehl(QStringLiteral("mnuPrint(3)"));
    ASSERT_TRUE(QFile::exists(datei + QStringLiteral(".xlsx")));
    zk::workbook::Workbook buch;
    ASSERT_TRUE(zk::workbook::ReadWorkbook(datei + QStringLiteral(".xlsx"), buch).ok());
    ASSERT_EQ(buch.sheets.size(), 1u);
    EXPECT_EQ(buch.sheets.front().name, QStringLiteral("Lizenzen"));
    // Row 0 of the sheet holds the headings, so the customers are collected from row 1 on.
    QStringList kunden;
    for (size_t r = 1; r < buch.sheets.front().rows.size(); ++r)
        kunden << buch.sheets.front().cell(int(r), 0).toString().trimmed();
    EXPECT_TRUE(kunden.contains(QStringLiteral("ZWEITE"))) << kunden.join(u',').toStdString();
    // The export must leave no copied rows behind in the editor.
    EXPECT_EQ(frm->logik().kopierteZeilen(), 0);

    // Closing: the address editor takes up the customer shown last.
    frm->parentWidget()->close();
    // The address editor was disabled when the customer editor opened and has to be usable again
    // once that is closed.
    EXPECT_TRUE(adr->isEnabled());
    EXPECT_EQ(adr->LMatch->text().trimmed(), QStringLiteral("ZWEITE"));
    // No ID_SAVE was sent after the block of dates, so the editor itself must have written them by
    // the time it is closed.
    EXPECT_EQ(Gespeichert("ZWEITE", 1).WAb, BIBModul01::DateToNum(QStringLiteral("01.02.2024")));
}

// A forked process locks ZWEITE as BERT and stays alive while this process tries to edit the same
// customer. The proof is a byte comparison of both customer files before and after.
TEST_F(LizenzFenster, ACustomerAnotherDeskHoldsIsShownButNeverWritten) {
    auto w = hauptfenster();
    const QString ordner = zk::folderSettings().glAdrPf;
    const QString preisliste = zk::currentProject().gPreisliste;
    zk::test::ForkedDesk desk([&](int stop, int started) {
        zk::test::OtherProgram other;
        zk::programIdentity().glUsr = QStringLiteral("BERT");
        Liz2004Cls liz;
        qint32 n = 0;
        // The chain stops at the first failure, and the child then leaves with code 1 without
        // sending its start byte.
        const bool ok = liz.OpenLizenz() && (n = liz.LizSatzNrvonMatch(QStringLiteral("ZWEITE"))) > 0 &&
                        liz.GetLizenz(n) && liz.TableLock(QStringLiteral("BERT"));
        if (!ok) _exit(1);
        // The lock stands in the record itself, so it still holds after the child has closed its
        // files.
        liz.CloseLizenz();
        const char c = 1;
        (void)!write(started, &c, 1);
        // Waits for the parent's stop signal, at most 20 seconds, so the child does not linger if
        // the signal fails to come.
        pollfd p{stop, POLLIN, 0};
        (void)poll(&p, 1, 20000);
        // _exit skips destructors and exit handlers, which would otherwise work on the Qt and
        // gtest state inherited from the parent.
        _exit(0);
    });
    ASSERT_TRUE(desk.started());
    // Taken after the child has started, because its lock is already part of the content. The
    // later comparison thus also shows that closing the editor leaves BERT's lock in place.
    const QByteArray vorher = zk::test::ReadFile(ordner + QStringLiteral("STAMM___.LIV")) +
                              zk::test::ReadFile(ordner + QStringLiteral("STAMM___.LIF"));
    ADRBearbeitenFrm* adr = adressen(*w);
    ASSERT_NE(adr, nullptr);
    adr->Befehl(QStringLiteral("ID_Last"));
    ASSERT_EQ(adr->LMatch->text().trimmed(), QStringLiteral("ZWEITE"));
    adr->Im[3]->setFocus();
    QTest::keyClick(adr->Im[3], Qt::Key_F8);
    LizVerwFrm* frm = editor(*w);
    ASSERT_NE(frm, nullptr);
    // Entering a detail field is what tries to take the lock, so the warning is due at setFocus,
    // not at F8.
    ui().expectMessage(QStringLiteral("Achtung: dieser Datensatz wird gerade von BERT Bearbeitet"));
    frm->Im2[1]->setFocus();
    QCoreApplication::processEvents();  // the focus the window sends back once the field is entered
    EXPECT_NE(QApplication::focusWidget(), frm->Im2[1]);
    frm->parentWidget()->close();
    EXPECT_EQ(desk.stop(), 0);
    EXPECT_EQ(zk::test::ReadFile(ordner + QStringLiteral("STAMM___.LIV")) +
                  zk::test::ReadFile(ordner + QStringLiteral("STAMM___.LIF")),
              vorher);
    (void)preisliste;
}

// The main window's close is refused as long as the customer editor is open, and the refusal must
// leave both windows as they were.
TEST_F(LizenzFenster, TheMainWindowStaysOpenWhileTheEditorIs) {
    auto w = hauptfenster();
    ADRBearbeitenFrm* adr = adressen(*w);
    ASSERT_NE(adr, nullptr);
    adr->Befehl(QStringLiteral("ID_Last"));
    adr->Im[3]->setFocus();
    QTest::keyClick(adr->Im[3], Qt::Key_F8);
    LizVerwFrm* frm = editor(*w);
    ASSERT_NE(frm, nullptr);
    ui().expectMessage(QStringLiteral("Bitte schließen Sie zuerst die Lizenzverwaltung."));
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(editor(*w), frm);
    // Once the editor is closed through its frame, the address editor must be released, just as
    // after a normal session.
    frm->parentWidget()->close();
    EXPECT_TRUE(adr->isEnabled());
}

}  // namespace LizenzVerwaltungTestDetail
