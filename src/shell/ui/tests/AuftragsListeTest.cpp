// Bearbeiten -> "Aufträ&ge" on a project with two quotes and one order whose
// every chain is filled: the order list makes an order from a quote
// (Shift+F4 through the copy-source dialog), copies and deletes orders,
// opens the order header window (a stand-in) and fills the active row again
// when it unloads, and refreshes the row after the position editor.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include "base/core/CurrentProject.h"
#include "base/core/ProgramIdentity.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/tests/UebernahmeTestSupport.h"
#include "grid/core/GridModel.h"
#include "grid/ui/GridWidget.h"
#include "pricelist/core/PreislisteDatei.h"
#include "quotes/ui/Zk4AuftragsListeFrm.h"
#include "quotes/ui/Zk4ReAnbotCopyFrm.h"
#include "shell/core/tests/RecordingPrograms.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/ui/MDIMain.h"
#include "shell/ui/tests/DokumentListenFixture.h"
#include "ui/core/DialogRegistry.h"
#include "ui/dialogs/Tq4InputBoxFrm.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace AuftragsListeTestDetail {

const UebernahmeTest::Art& Auftraege() { return UebernahmeTest::Arten().at(2); }

class AuftragsListeTest : public zk::test::DokumentListenFixture {
protected:
    void SetUp() override {
        ProjektMitAnboten({{"0010", 2}, {"0020", 3}});
        DokumenteAnlegen(Auftraege(), {{"A-01", 1}});
        ProjektAnmelden();
    }
    // Stand-ins of the order header window and the position editor, in
    // place of what the main window installed, while the answer lives.
    struct Platzhalter {
        std::unique_ptr<zk::test::FensterPlatzhalter<zk::fenster::AuftragsKopf>> kopf;
        std::unique_ptr<zk::test::PositionenPlatzhalter> positionen;
    };
    [[nodiscard]] Platzhalter platzhalter() {
        return {DokumentListenFixture::platzhalter<zk::fenster::AuftragsKopf>(kKopfFenster, kopf),
                positionenPlatzhalter(editor)};
    }
    static inline const QString kKopfFenster = QStringLiteral("Zk4AuftragsKopfFrm");
    QStringList auftraege() { return nummern<GLTyp::AuftragKopf>(".Z5G"); }
    GLTyp::AuftragKopf auftrag(const QString& nr) { return kopfVon<GLTyp::AuftragKopf>(".Z5G", nr); }
    GLTyp::AnbotKopf anbot(const QString& nr) { return kopfVon<GLTyp::AnbotKopf>(".Z5A", nr); }
    // Writes `titel` into the order at record `satz` behind the list's back.
    void titelAendern(qint32 satz, const QString& titel) {
        UebernahmeTest::Projekt g(prefix, Auftraege());
        GLTyp::AuftragKopf k = GLTyp::AuftragKopf::fromBytes(g.satz(satz));
        k.Tit = titel;
        ASSERT_TRUE(zk::storage::PutRecord(g.kopf, satz, k.toBytes()).ok());
    }

    QPointer<QWidget> editor;
};

TEST_F(AuftragsListeTest, TheOrderListThroughTheMainMenu) {
    MDIMain w;
    ASSERT_TRUE(w.Form_Load());
    w.show();
    const auto positionen = platzhalter();
    preisliste();
    QAction* auftraegeEintrag = w.entry(QStringLiteral("menBA"), 1);
    ASSERT_EQ(auftraegeEintrag->text(), QStringLiteral("Aufträ&ge"));
    ASSERT_TRUE(auftraegeEintrag->isEnabled());
    auftraegeEintrag->trigger();
    ASSERT_EQ(w.mdiArea()->subWindowList().size(), 1);
    auto* liste = qobject_cast<Zk4AuftragsListeFrm*>(w.mdiArea()->subWindowList().first()->widget());
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->windowTitle(), QStringLiteral("Auftragsliste"));
    ASSERT_EQ(liste->SS().maxRows(), 1);
    EXPECT_EQ(liste->SS().text(1, 1), QStringLiteral("A-01"));
    EXPECT_TRUE(liste->SS().colHidden(12));
    zk::grid::GridWidget* ss = liste->SSFeld;
    ss->setFocus();

    // Shift+F4: the copy-source dialog over the project's quotes; "002" typed
    // picks quote 0020, Ok makes the order under the proposed number.
    QString vorschlag;
    ui().expectWindow(QStringLiteral("Zk4ReAnbotCopyFrm"), [&vorschlag](QObject& o) {
        auto& f = static_cast<Zk4ReAnbotCopyFrm&>(o);
        f.show();
        vorschlag = f.Im->boxText();
        f.SS->setFocus();
        QTest::keyClicks(f.SS, QStringLiteral("002"));
        QTest::mouseClick(f.Cmd[0], Qt::LeftButton);
        return 1;
    });
    QTest::keyClick(ss, Qt::Key_F4, Qt::ShiftModifier);
    ui().verifyAllUsed();
    EXPECT_EQ(vorschlag, QStringLiteral("A-02"));
    ASSERT_EQ(auftraege(), (QStringList{"A-01", "A-02"}));
    EXPECT_EQ(anbot(QStringLiteral("0020")).Stat, 1) << "the quote is marked as ordered";
    EXPECT_EQ(anbot(QStringLiteral("0010")).Stat, 0);
    const GLTyp::AuftragKopf neu = auftrag(QStringLiteral("A-02"));
    {
        UebernahmeTest::Projekt g(prefix, Auftraege());
        const QString k10 = BIBModul01::PadRight(QStringLiteral("A-02"), 10);
        EXPECT_EQ(g.lesen(neu.PtrTxD, "d", 139, k10).value(0).left(30),
                  QStringLiteral("Auf der Basis des Anbotes 0020"));
        QList<GLTyp::PosSatz> pos(10);
        QList<qint32> bloecke{0, neu.PtrPos};
        qint16 n = 0;
        ASSERT_TRUE(
            modZk4_01::PositionenLesenSchreiben(1, "G", k10, g.folge, g.hoechster, pos, bloecke, n).ok);
        ASSERT_EQ(n, 3);
        const QString t14(14, QLatin1Char(' '));
        for (int i = 1; i <= n; ++i) {
            SCOPED_TRACE(i);
            EXPECT_FALSE(g.lesen(pos[i].PtrTx, "t", 135, t14).isEmpty());
            EXPECT_FALSE(g.lesen(pos[i].PtrMg, "m", 149, {}).isEmpty());
            EXPECT_FALSE(g.lesen(pos[i].PtrEp, "p", 149, {}).isEmpty());
        }
    }
    ASSERT_EQ(liste->SS().maxRows(), 2);
    EXPECT_EQ(liste->SS().text(1, liste->SS().activeRow()), QStringLiteral("A-02"));
    EXPECT_TRUE(geoeffnet.isEmpty()) << "the order from a quote opens no window";

    // F4: a copy of the active order; Alt+Insert: a new one, no window opened.
    ss->setFocus();
    nummerEingeben(QStringLiteral("A-03"), QStringLiteral("A-03"), QStringLiteral("Auftrag 'A-02' kopieren"));
    QTest::keyClick(ss, Qt::Key_F4);
    EXPECT_EQ(auftraege(), (QStringList{"A-01", "A-02", "A-03"}));
    EXPECT_NE(auftrag(QStringLiteral("A-03")).PtrPos, neu.PtrPos);
    ss->setFocus();
    nummerEingeben(QStringLiteral("A-00"), QStringLiteral("A-04"), QStringLiteral("Auftrag anlegen"));
    QTest::keyClick(ss, Qt::Key_Insert, Qt::AltModifier);
    ui().verifyAllUsed();
    EXPECT_EQ(auftraege(), (QStringList{"A-00", "A-01", "A-02", "A-03"}));
    EXPECT_EQ(liste->SS().text(1, liste->SS().activeRow()), QStringLiteral("A-00"));
    EXPECT_TRUE(geoeffnet.isEmpty()) << "creating an order opens no window";

    // Shift+F9: the header window on the active order, the list hidden; on
    // its unload the active row shows what was saved there.
    liste->ZeileAktivieren(zeileVon(*liste, QStringLiteral("A-01")));
    ss->setFocus();
    QTest::keyClick(ss, Qt::Key_F9, Qt::ShiftModifier);
    ASSERT_EQ(geoeffnet, QStringList{kKopfFenster});
    ASSERT_TRUE(kopf);
    EXPECT_EQ(kopf->property("pCurrSaNr").toInt(), 7);
    EXPECT_EQ(kopf->property("pBackForm").value<QWidget*>(), liste);
    EXPECT_FALSE(liste->isVisible());
    EXPECT_EQ(liste->AnzahlVorher(), 9);
    titelAendern(7, QStringLiteral("Neuer Titel"));
    platzhalterEntladen(kopf);
    EXPECT_TRUE(liste->isVisible());
    EXPECT_EQ(liste->SS().text(2, zeileVon(*liste, QStringLiteral("A-01"))), QStringLiteral("Neuer Titel"));

    // F9: the position editor for the order kind; the row is filled again
    // when the list is active after it.
    w.mdiArea()->setActiveSubWindow(w.mdiArea()->subWindowList().first());
    ss->setFocus();
    QTest::keyClick(ss, Qt::Key_F9);
    ASSERT_EQ(geoeffnet.size(), 2);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->property("pAktion").toInt(), 6);
    EXPECT_EQ(editor->property("pCurrSaNr").toInt(), 7);
    titelAendern(7, QStringLiteral("Nach dem Editor"));
    if (auto* rahmen = qobject_cast<QMdiSubWindow*>(editor->parentWidget()))
        delete rahmen;
    else
        delete editor.data();
    liste->show();
    QEvent aktiv(QEvent::WindowActivate);
    QApplication::sendEvent(liste, &aktiv);
    EXPECT_EQ(liste->SS().text(2, zeileVon(*liste, QStringLiteral("A-01"))),
              QStringLiteral("Nach dem Editor"));

    // Alt+Delete over two marked rows.
    zk::grid::GridModel& g = liste->SS();
    for (int r : g.markedRows()) g.setMarked(r, false);
    g.setMarked(zeileVon(*liste, QStringLiteral("A-00")), true);
    g.setMarked(zeileVon(*liste, QStringLiteral("A-03")), true);
    ui().expectMessage(QStringLiteral("Wollen Sie die markierten Aufträge wirklich löschen?"),
                       zk::MsgAnswer::vbYes);
    ss->setFocus();
    QTest::keyClick(ss, Qt::Key_Delete, Qt::AltModifier);
    ui().verifyAllUsed();
    EXPECT_EQ(auftraege(), (QStringList{"A-01", "A-02"}));
    EXPECT_EQ(g.maxRows(), 2);
    EXPECT_EQ(anbot(QStringLiteral("0020")).Stat, 1) << "deleting orders leaves the quotes' status";

    // Closing the list closes its files.
    SchliessenSchliesstDateien(w, *liste);
}

// The header window unloads after another user added an order: the whole
// list is loaded again.
TEST_F(AuftragsListeTest, TheHeaderWindowsUnloadAfterAnotherUsersInsertLoadsTheList) {
    MDIMain w;
    ASSERT_TRUE(w.Form_Load());
    w.show();
    const auto positionen = platzhalter();
    w.entry(QStringLiteral("menBA"), 1)->trigger();
    ASSERT_EQ(w.mdiArea()->subWindowList().size(), 1);
    auto* liste = qobject_cast<Zk4AuftragsListeFrm*>(w.mdiArea()->subWindowList().first()->widget());
    ASSERT_NE(liste, nullptr);
    liste->menBA_Click(4);
    ASSERT_TRUE(kopf);
    {
        UebernahmeTest::Projekt g(prefix, Auftraege());
        g.dokument(QStringLiteral("A-00"), 1, "");
    }
    platzhalterEntladen(kopf);
    ASSERT_EQ(liste->SS().maxRows(), 2);
    EXPECT_EQ(liste->SS().text(1, 1), QStringLiteral("A-00"));
    EXPECT_EQ(liste->SS().text(1, 2), QStringLiteral("A-01"));
}

// A project with quotes and no order yet: the list's gate makes the first
// order, 0001, and the first quote taken over goes into it, so the list
// holds one order and no empty one before it.
class AuftragsListeErsterAuftragTest : public AuftragsListeTest {
protected:
    void SetUp() override {
        ProjektMitAnboten({{"0010", 2}, {"0020", 3}});
        ProjektAnmelden();
    }
};

TEST_F(AuftragsListeErsterAuftragTest, TheFirstQuoteTakenOverFillsTheGatesOrder) {
    MDIMain w;
    ASSERT_TRUE(w.Form_Load());
    w.show();
    preisliste();
    ui().expectMessage(QStringLiteral("Zu diesem Projekt gibt es noch keinen Auftrag,"), zk::MsgAnswer::vbOK);
    nummerEingeben(QStringLiteral("0001"), QStringLiteral("0001"));
    w.entry(QStringLiteral("menBA"), 1)->trigger();
    ui().verifyAllUsed();
    ASSERT_EQ(w.mdiArea()->subWindowList().size(), 1);
    auto* liste = qobject_cast<Zk4AuftragsListeFrm*>(w.mdiArea()->subWindowList().first()->widget());
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(liste->SS().maxRows(), 1);

    QString vorschlag;
    ui().expectWindow(QStringLiteral("Zk4ReAnbotCopyFrm"), [&vorschlag](QObject& o) {
        auto& f = static_cast<Zk4ReAnbotCopyFrm&>(o);
        f.show();
        vorschlag = f.Im->boxText();
        f.SS->setFocus();
        QTest::keyClicks(f.SS, QStringLiteral("002"));
        QTest::mouseClick(f.Cmd[0], Qt::LeftButton);
        return 1;
    });
    liste->SSFeld->setFocus();
    QTest::keyClick(liste->SSFeld, Qt::Key_F4, Qt::ShiftModifier);
    ui().verifyAllUsed();
    EXPECT_EQ(vorschlag, QStringLiteral("0001"));
    EXPECT_EQ(auftraege(), QStringList{"0001"});
    EXPECT_EQ(anbot(QStringLiteral("0020")).Stat, 1);
    EXPECT_FALSE(auftrag(QStringLiteral("0001")).PtrPos == 0) << "the quote's positions";
    ASSERT_EQ(liste->SS().maxRows(), 1);
    EXPECT_EQ(liste->SS().text(1, 1), QStringLiteral("0001"));
    SchliessenSchliesstDateien(w, *liste);
}

}  // namespace AuftragsListeTestDetail
