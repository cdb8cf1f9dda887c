// The address management window as a user reaches and works it in the
// running program: Extras -> "&Adressverwaltung" on a folder of three
// addresses, paging past an address another user holds, editing an address,
// a new contact person with the telephone dialog, its assignments and note,
// a branch, "&Ok" and what the files then hold; then the window opened as a
// document window opens it, through the dialog registry, and left with
// "&Abbrechen".
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "addresseditor/core/tests/AdrEditorFixture.h"
#include "addresseditor/ui/ADRBearbeitenFrm.h"
#include "addresseditor/ui/ADRTelNrFrm.h"
#include "addresseditor/ui/ADRZuOrdFrm.h"
#include "base/core/AppHelper.h"
#include "base/core/FolderSettings.h"
#include "base/core/ModalParameters.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/GridWidget.h"
#include "quickmenu/core/QuickMenueCls.h"
#include "shell/core/tests/RecordingPrograms.h"
#include "shell/core/tests/ShellFixture.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/ui/MDIMain.h"
#include "shell/ui/StatusBarUI.h"
#include "shell/ui/tests/SpaetAktiviert.h"
#include "ui/core/DialogRegistry.h"
#include "ui/widgets/MaskedLineEdit.h"
#include "ui/widgets/QtInteraction.h"

namespace AdressverwaltungTestDetail {

using AdrEditorTest::Laden;
using AdrEditorTest::SperreAufDisk;

class Adressverwaltung : public zk::test::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        User(zk::programIdentity().gCommonKey, QStringLiteral("glUsr"), QStringLiteral("TST"));
        zk::folderSettings().glExePf = path(QStringLiteral("share/"));
        User(QuickMenueCls::RegistryKey(), QStringLiteral("QMStyle"), zk::kQMStilKlassisch);
        ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("share/quickmenu/icons"))));
        zk::test::WriteFile(path(QStringLiteral("share/quickmenu/icons/QM_ADR_Bearb.svg")),
                            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\">"
                            "<rect width=\"16\" height=\"16\" fill=\"blue\"/></svg>");
    }
    // The main window, loaded, with the address folder of the window's tests.
    std::unique_ptr<MDIMain> Hauptfenster() {
        auto w = std::make_unique<MDIMain>();
        EXPECT_TRUE(w->Form_Load());
        EXPECT_TRUE(QDir().mkpath(path(QStringLiteral("adr"))));
        zk::folderSettings().glAdrPf = path(QStringLiteral("adr/"));
        AdrEditorTest::Adressordner();
        w->show();
        QApplication::setActiveWindow(w.get());
        return w;
    }
    static ADRBearbeitenFrm* Offenes(MDIMain& w) {
        const QList<QMdiSubWindow*> fenster = w.mdiArea()->subWindowList();
        return fenster.size() == 1 ? qobject_cast<ADRBearbeitenFrm*>(fenster.first()->widget()) : nullptr;
    }
    static void Klicken(zk::grid::GridWidget* g, int col, int row) {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(col, row).center());
    }
    static void Tab(ADRBearbeitenFrm& frm, int tab) {
        QTabBar* leiste = frm.SSTab->tabBar();
        QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->tabRect(tab).center());
        ASSERT_EQ(frm.SSTab->currentIndex(), tab);
    }
    zk::ShellCommandsScope commands_;
    zk::test::RecordingProgramsScope programs_;
    zk::DialogRegistryScope dialogs_;
};

TEST_F(Adressverwaltung, FromTheExtrasMenuEditAndSaveThenOpenedByADocumentWindowAndCancelled) {
    auto w = Hauptfenster();
    QAction* eintrag = w->entry(QStringLiteral("menEX"), 0);
    ASSERT_TRUE(eintrag->isEnabled());
    eintrag->trigger();
    ADRBearbeitenFrm* frm = Offenes(*w);
    ASSERT_NE(frm, nullptr);
    EXPECT_FALSE(frm->windowIcon().isNull());  // its own symbol
    EXPECT_NE(frm->windowIcon().cacheKey(), w->windowIcon().cacheKey());
    EXPECT_EQ(frm->LMatch->text(), QStringLiteral("ERSTE"));
    EXPECT_EQ(SperreAufDisk(QStringLiteral("ERSTE")), QStringLiteral("TST"));

    // PageDown: the next address; the address another user holds is read-only.
    frm->Im[3]->setFocus();
    QTest::keyClick(frm->Im[3], Qt::Key_PageDown);
    EXPECT_EQ(frm->LMatch->text(), QStringLiteral("MUE"));
    EXPECT_EQ(SperreAufDisk(QStringLiteral("ERSTE")), QString());
    EXPECT_TRUE(frm->Im[3]->isReadOnly());
    EXPECT_EQ(w->statusBarUI()->caption(QStringLiteral("KOMMENT")),
              zk::AppHelper::FillPlaceholders(zk::Txt(26210), {QStringLiteral("MUE")}));
    QTest::keyClick(frm->Im[3], Qt::Key_PageUp);
    EXPECT_EQ(frm->LMatch->text(), QStringLiteral("ERSTE"));
    EXPECT_FALSE(frm->Im[3]->isReadOnly());
    EXPECT_EQ(SperreAufDisk(QStringLiteral("ERSTE")), QStringLiteral("TST"));
    frm->Im[3]->selectAll();
    QTest::keyClicks(frm->Im[3], QStringLiteral("Neuer Name"));

    // Tab 3: an empty row, a surname, the telephone dialog, the assignments, the note.
    Tab(*frm, 3);
    Klicken(frm->SSAnsp, 1, 2);
    EXPECT_EQ(frm->logik().SSAnsp.activeRow(), 2);
    frm->Im3[2]->setFocus();
    QTest::keyClicks(frm->Im3[2], QStringLiteral("Huber"));
    ui().expectWindow(QStringLiteral("ADRTelNrFrm"), [](QObject& o) {
        auto& t = static_cast<ADRTelNrFrm&>(o);
        t.show();
        for (int i = 0; i < 3; ++i) t.Im[i]->clear();
        QTest::keyClicks(t.Im[0], QStringLiteral("43"));
        QTest::keyClicks(t.Im[1], QStringLiteral("662"));
        QTest::keyClicks(t.Im[2], QStringLiteral("123456"));
        QTest::mouseClick(t.Cmd[0], Qt::LeftButton);
        return 1;
    });
    frm->Im3[6]->setFocus();
    QTest::keyClick(frm->Im3[6], Qt::Key_F9);
    EXPECT_EQ(frm->Im3[6]->boxText(), QStringLiteral("+43 (662) 123456"));
    ui().expectWindow(QStringLiteral("ADRZuOrdFrm"), [](QObject& o) {
        auto& z = static_cast<ADRZuOrdFrm&>(o);
        z.Zeilen[0]->setCurrentText(QStringLiteral("Einkauf"));
        QTest::mouseClick(z.Cmd[0], Qt::LeftButton);
        return 1;
    });
    QTest::mouseClick(frm->CmdAnspZuo, Qt::LeftButton);
    ui().expectWindow(QStringLiteral("TextFrm"), [](QObject&) {
        zk::modalParameters().gParameter[1] = QStringLiteral("Nur vormittags");
        zk::modalParameters().gParameter[2] = -1;
        return 1;
    });
    QTest::mouseClick(frm->CmdAnspAnm, Qt::LeftButton);

    // Tab 2: a branch number and Enter.
    Tab(*frm, 2);
    zk::grid::GridCellEditor& it = frm->It->editor();
    ASSERT_TRUE(it.isVisible());
    QTest::keyClicks(&it, QStringLiteral("000010"));
    QTest::keyClick(&it, Qt::Key_Return);
    EXPECT_EQ(frm->logik().SSBra.text(2, 1), QStringLiteral("Maurer"));

    QTest::mouseClick(frm->Cmd[0], Qt::LeftButton);  // "&Ok"
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w->mdiArea()->subWindowList().isEmpty());
    {
        ADRV3Cls s;
        ASSERT_TRUE(s.OpenADR(102));
        s.BRAVerzInit();
        ASSERT_TRUE(Laden(s, QStringLiteral("ERSTE")));
        EXPECT_EQ(s.Nam1(), QStringLiteral("Neuer Name"));
        EXPECT_EQ(s.LockFlg(), QString());
        qint16 n = 0;
        s.GetAnspPers(n);  // chain "A"
        ASSERT_EQ(n, 2);
        EXPECT_EQ(s.apNam2(1), QStringLiteral("Maier"));
        EXPECT_EQ(s.apNam2(2), QStringLiteral("Huber"));
        EXPECT_EQ(s.apTel1(2), QStringLiteral("+43 (662) 123456"));
        EXPECT_EQ(s.apZuo(2, 1), 2);
        qint32 kopf = s.apzAnm(2);
        ASSERT_GT(kopf, 0);
        QString notiz;
        ASSERT_TRUE(s.apAnmTxt(1, kopf, notiz));
        EXPECT_EQ(notiz, QStringLiteral("Nur vormittags"));
        QList<zk::adr::AdrBranche> bra(61);
        s.GetAdrBra(bra, n);  // chain "b"
        ASSERT_EQ(n, 1);
        EXPECT_EQ(bra[1].nr, QStringLiteral("000010"));
        s.CloseADR();
    }
    EXPECT_EQ(SperreAufDisk(QStringLiteral("ERSTE")), QString());
    EXPECT_TRUE(zk::test::ReadFile(path(QStringLiteral("adr/STAMM___.ADR"))).contains("Neuer Name"));

    // A document window opens it on its address and leaves it with "&Abbrechen".
    const QByteArray vorher = zk::test::ReadFile(path(QStringLiteral("adr/STAMM___.ADR")));
    std::unique_ptr<QObject> aufruf =
        zk::DialogRegistry::current().create(QStringLiteral("ADRBearbeitenFrm"));
    ASSERT_NE(aufruf, nullptr);
    QSignalSpy zu(aufruf.get(), SIGNAL(OnFormUnload()));
    aufruf->setProperty("StartMatch", QStringLiteral("ZWEITE"));
    ASSERT_TRUE(QMetaObject::invokeMethod(aufruf.get(), "Form_Open"));
    frm = Offenes(*w);
    ASSERT_NE(frm, nullptr);
    QApplication::setActiveWindow(frm);
    EXPECT_EQ(frm->LMatch->text(), QStringLiteral("ZWEITE"));
    EXPECT_EQ(frm->SSPanWarning->text(), QStringLiteral(" Achtung: Vorkasse"));
    EXPECT_EQ(SperreAufDisk(QStringLiteral("ZWEITE")), QStringLiteral("TST"));
    frm->Im[3]->setFocus();
    frm->Im[3]->selectAll();
    QTest::keyClicks(frm->Im[3], QStringLiteral("Verworfen"));
    QTest::mouseClick(frm->Cmd[1], Qt::LeftButton);  // "&Abbrechen"
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w->mdiArea()->subWindowList().isEmpty());
    EXPECT_EQ(zu.count(), 1);
    EXPECT_EQ(SperreAufDisk(QStringLiteral("ZWEITE")), QString());
    // The record as it was but for its lock mark, which is taken and given back.
    EXPECT_EQ(zk::test::ReadFile(path(QStringLiteral("adr/STAMM___.ADR"))), vorher);
    ADRV3Cls s;
    ASSERT_TRUE(s.OpenADR(102));
    ASSERT_TRUE(Laden(s, QStringLiteral("ZWEITE")));
    EXPECT_EQ(s.Nam1(), QStringLiteral("Zweite Bau"));
    s.CloseADR();
}

// The first address of an empty register: the address window asks for its
// match code before it opens. A window manager that activates the window
// clicked late gives the main window the activation after the box came up;
// what the user types at once, without a click, still lands in the box.
TEST_F(Adressverwaltung, TheFirstAddressOfAnEmptyRegisterTakesTheMatchCodeTypedAtOnce) {
    auto w = std::make_unique<MDIMain>();
    ASSERT_TRUE(w->Form_Load());
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("adr"))));
    zk::folderSettings().glAdrPf = path(QStringLiteral("adr/"));
    AdrEditorTest::Laendertabelle(zk::folderSettings().glAdrPf);
    w->show();
    QApplication::setActiveWindow(w.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    const zk::InteractionSlot::Scope<zk::QtInteraction> echt;
    QString getippt;
    SpaetAktiviert::Tippen(
        *w, QStringLiteral("MUSTER"), [](const QWidget& f) { return f.objectName(); }, getippt);
    w->entry(QStringLiteral("menEX"), 0)->trigger();  // "&Adressverwaltung"
    EXPECT_EQ(getippt, QStringLiteral("Tq4SatzNewFrm"));
    ADRBearbeitenFrm* frm = Offenes(*w);
    ASSERT_NE(frm, nullptr);
    EXPECT_EQ(frm->LMatch->text(), QStringLiteral("MUSTER"));
}

}  // namespace AdressverwaltungTestDetail
