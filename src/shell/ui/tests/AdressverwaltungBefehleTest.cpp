// The commands of the address management window as a user runs them in the
// running program: Extras -> "&Adressverwaltung", F2 and a pick in the search
// dialog, "ID_Next" and "ID_Last", Ctrl+K, Bearbeiten -> "&Neue Adresse
// anlegen" with "NEU01", F4 on the address tab, Alt+Delete answered Yes, and
// what the files hold afterwards.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "addresseditor/core/tests/AdrEditorFixture.h"
#include "addresseditor/ui/ADRBearbeitenFrm.h"
#include "addresses/ui/ADRSuchen3Frm.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/ToolbarBuilder.h"
#include "quickmenu/core/QuickMenueCls.h"
#include "shell/core/tests/RecordingPrograms.h"
#include "shell/core/tests/ShellFixture.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/ui/MDIMain.h"
#include "ui/core/DialogRegistry.h"
#include "ui/dialogs/Tq4SatzNewFrm.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace AdressverwaltungBefehleTestDetail {

using AdrEditorTest::Laden;
using AdrEditorTest::SperreAufDisk;

class AdressBefehle : public zk::test::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        User(zk::programIdentity().gCommonKey, QStringLiteral("glUsr"), QStringLiteral("TST"));
        zk::folderSettings().glExePf = path(QStringLiteral("share/"));
        User(QuickMenueCls::RegistryKey(), QStringLiteral("QMStyle"), zk::kQMStilKlassisch);
    }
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
    // The main window active again (a dialog shown offscreen leaves none active), the focus in Name.
    static void Fokus(MDIMain& w, ADRBearbeitenFrm& frm) {
        QApplication::setActiveWindow(&w);
        frm.Im[3]->setFocus();
    }
    static void Klick(ADRBearbeitenFrm& frm, const char* key) {
        QTest::mouseClick(frm.ToBa1->widgetForAction(frm.aktionen.value(QString::fromLatin1(key))),
                          Qt::LeftButton);
    }
    zk::ShellCommandsScope commands_;
    zk::test::RecordingProgramsScope programs_;
    zk::DialogRegistryScope dialogs_;
};

TEST_F(AdressBefehle, SearchMoveCopyToTheClipboardCreateCopyAndDeleteAddresses) {
    auto w = Hauptfenster();
    w->entry(QStringLiteral("menEX"), 0)->trigger();
    ADRBearbeitenFrm* frm = Offenes(*w);
    ASSERT_NE(frm, nullptr);
    QApplication::setActiveWindow(frm);
    ASSERT_NE(frm->MenuLeiste, nullptr);
    EXPECT_FALSE(frm->MenuLeiste->actions().isEmpty());
    EXPECT_EQ(frm->LMatch->text(), QStringLiteral("ERSTE"));

    // F2: the search dialog on the match code shown; a pick shows that address, locked.
    ui().expectWindow(QStringLiteral("ADRSuchen3Frm"), [](QObject& o) {
        auto& suche = static_cast<ADRSuchen3Frm&>(o);
        EXPECT_EQ(suche.pF2F3Key, 113);
        suche.show();
        QTest::keyClick(suche.SS[0], Qt::Key_Down);
        QTest::keyClick(suche.SS[0], Qt::Key_Down);
        QTest::keyClick(suche.SS[0], Qt::Key_Return);
        return suche.result();
    });
    frm->Im[3]->setFocus();
    QTest::keyClick(frm->Im[3], Qt::Key_F2);
    EXPECT_EQ(frm->LMatch->text(), QStringLiteral("ZWEITE"));
    EXPECT_EQ(SperreAufDisk(QStringLiteral("ZWEITE")), QStringLiteral("TST"));
    EXPECT_EQ(SperreAufDisk(QStringLiteral("ERSTE")), QString());

    // "ID_First", "ID_Next" (the address another user holds, read-only), "ID_Last".
    Klick(*frm, "ID_First");
    Klick(*frm, "ID_Next");
    EXPECT_EQ(frm->LMatch->text(), QStringLiteral("MUE"));
    EXPECT_FALSE(frm->aktionen.value(QStringLiteral("ID_Del"))->isEnabled());
    Klick(*frm, "ID_Last");
    EXPECT_EQ(frm->LMatch->text(), QStringLiteral("ZWEITE"));
    EXPECT_TRUE(frm->aktionen.value(QStringLiteral("ID_Del"))->isEnabled());

    // Ctrl+K: the address on the clipboard, the country line for an address without a code.
    Fokus(*w, *frm);
    QTest::keyClick(frm->Im[3], Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("\r\nZweite Bau\r\n\r\n\r\n\r\n\r\n \r\n"));

    // Bearbeiten -> "&Neue Adresse anlegen": "NEU01" at its sorted place, shown and locked.
    ui().expectWindow(QStringLiteral("Tq4SatzNewFrm"), [](QObject& o) {
        auto& neu = static_cast<Tq4SatzNewFrm&>(o);
        neu.show();
        QTest::keyClicks(neu.E1, QStringLiteral("NEU01"));
        QTest::mouseClick(neu.Cmd1[0], Qt::LeftButton);
        return neu.result();
    });
    frm->aktionen.value(QStringLiteral("menB(0)"))->trigger();
    EXPECT_EQ(frm->LMatch->text(), QStringLiteral("NEU01"));
    EXPECT_EQ(frm->logik().AktSatzNr, 5);
    EXPECT_EQ(SperreAufDisk(QStringLiteral("NEU01")), QStringLiteral("TST"));
    EXPECT_EQ(SperreAufDisk(QStringLiteral("ZWEITE")), QString());

    // F4 on tab 0 of "ZWEITE": a copy with its branch, further address and contact.
    Klick(*frm, "ID_Last");
    ASSERT_EQ(frm->LMatch->text(), QStringLiteral("ZWEITE"));
    ui().expectWindow(QStringLiteral("Tq4SatzNewFrm"), [](QObject& o) {
        auto& neu = static_cast<Tq4SatzNewFrm&>(o);
        neu.show();
        neu.E1->selectAll();
        QTest::keyClicks(neu.E1, QStringLiteral("ZKOPIE"));
        QTest::mouseClick(neu.Cmd1[0], Qt::LeftButton);
        return neu.result();
    });
    Fokus(*w, *frm);
    QTest::keyClick(frm->Im[3], Qt::Key_F4);
    EXPECT_EQ(frm->LMatch->text(), QStringLiteral("ZKOPIE"));
    EXPECT_EQ(SperreAufDisk(QStringLiteral("ZKOPIE")), QStringLiteral("TST"));
    {
        ADRV3Cls s;
        ASSERT_TRUE(s.OpenADR(102));
        ASSERT_TRUE(Laden(s, QStringLiteral("ZKOPIE")));
        EXPECT_EQ(s.Nam1(), QStringLiteral("Zweite Bau"));
        EXPECT_EQ(s.AnmTxt(), QStringLiteral("{[Achtung]Vorkasse}"));
        qint16 n = 0;
        QList<zk::adr::AdrBranche> bra(61);
        s.GetAdrBra(bra, n);
        ASSERT_EQ(n, 1);
        EXPECT_EQ(bra[1].nr, QStringLiteral("000010"));
        s.CloseADR();
    }

    // Alt+Delete, Yes: the copy is gone, the address after it is shown.
    ui().expectMessage(zk::Txt(5225), zk::MsgAnswer::vbYes);
    Fokus(*w, *frm);
    QTest::keyClick(frm->Im[3], Qt::Key_Delete, Qt::AltModifier);
    EXPECT_EQ(frm->LMatch->text(), QStringLiteral("ZWEITE"));
    EXPECT_EQ(SperreAufDisk(QStringLiteral("ZWEITE")), QStringLiteral("TST"));
    {
        ADRV3Cls s;
        ASSERT_TRUE(s.OpenADR(102));
        EXPECT_FALSE(Laden(s, QStringLiteral("ZKOPIE")));
        EXPECT_EQ(s.Ind(), 6);
        s.CloseADR();
    }
    QTest::mouseClick(frm->Cmd[0], Qt::LeftButton);  // "&Ok"
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w->mdiArea()->subWindowList().isEmpty());
    EXPECT_EQ(SperreAufDisk(QStringLiteral("ZWEITE")), QString());
}

}  // namespace AdressverwaltungBefehleTestDetail
