// Bearbeiten -> "&Bestellungen" on a project with two quotes and no purchase
// order: the first purchase order after the question, a new one whose header
// window (a stand-in) opens while the list hides, a copy, a quote copied
// through the copy-source dialog, and a delete over three marked rows of
// which one is write-protected and one hidden. Then the entries of the
// windows still to come, the address editor, the caption sort and the files
// closed.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "base/core/CurrentProject.h"
#include "base/core/PrintSettings.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/tests/UebernahmeTestSupport.h"
#include "documents/ui/Zk4LueckenSerachCls.h"
#include "grid/core/GridModel.h"
#include "grid/core/GridTypes.h"
#include "grid/ui/GridWidget.h"
#include "purchaseorders/ui/Zk4BestListeFrm.h"
#include "quotes/ui/Zk4ReAnbotCopyFrm.h"
#include "shell/ui/MDIMain.h"
#include "shell/ui/tests/BestellListeAttrappen.h"
#include "shell/ui/tests/DokumentListenFixture.h"
#include "ui/core/DialogRegistry.h"

namespace BestellungsListeTestDetail {

const UebernahmeTest::Art& Bestellungen() { return UebernahmeTest::Arten().at(3); }

class BestellungsListeTest : public zk::test::DokumentListenFixture {
protected:
    void SetUp() override {
        ProjektMitAnboten({{"0010", 2}, {"0020", 3}});
        ProjektAnmelden();
    }
    // A stand-in of the header window, in place of what the main window installed, while the answer lives.
    [[nodiscard]] auto platzhalter() {
        return DokumentListenFixture::platzhalter<zk::fenster::BestellKopf>(kKopfFenster, kopf);
    }
    static inline const QString kKopfFenster = QStringLiteral("Zk4BestKopfFrm");
    Zk4BestListeFrm* oeffnen(MDIMain& w) {
        QAction* eintrag = w.entry(QStringLiteral("menBA"), 3);
        EXPECT_EQ(eintrag->text(), QStringLiteral("&Bestellungen"));
        EXPECT_TRUE(eintrag->isEnabled());
        eintrag->trigger();
        if (w.mdiArea()->subWindowList().size() != 1) return nullptr;
        return qobject_cast<Zk4BestListeFrm*>(w.mdiArea()->subWindowList().first()->widget());
    }
    QStringList bestellungen() { return nummern<GLTyp::BestellungKopf>(".Z5B"); }
    GLTyp::BestellungKopf bestellung(const QString& nr) { return kopfVon<GLTyp::BestellungKopf>(".Z5B", nr); }
    GLTyp::AnbotKopf anbot(const QString& nr) { return kopfVon<GLTyp::AnbotKopf>(".Z5A", nr); }
    // Changes the purchase order `nr` behind the list's back.
    void aendern(const QString& nr, const std::function<void(GLTyp::BestellungKopf&)>& f) {
        UebernahmeTest::Projekt b(prefix, Bestellungen());
        const qint32 s = b.suchen(nr);
        ASSERT_GT(s, 5);
        GLTyp::BestellungKopf k = GLTyp::BestellungKopf::fromBytes(b.satz(s));
        f(k);
        ASSERT_TRUE(zk::storage::PutRecord(b.kopf, s, k.toBytes()).ok());
    }
};

TEST_F(BestellungsListeTest, ThePurchaseOrderListThroughTheMainMenu) {
    MDIMain w;
    ASSERT_TRUE(w.Form_Load());
    w.show();
    const auto kopfPlatz = platzhalter();
    preisliste();

    // An empty project: the question for the first purchase order.
    ui().expectMessage(QStringLiteral("Zu diesem Projekt gibt es noch keine Bestellung,"),
                       zk::MsgAnswer::vbOK);
    nummerEingeben(QStringLiteral("B-001"), QStringLiteral("0001"));
    Zk4BestListeFrm* liste = oeffnen(w);
    ui().verifyAllUsed();
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->windowTitle(), QStringLiteral("Bestellungen"));
    ASSERT_EQ(liste->SS().maxRows(), 1);
    EXPECT_EQ(liste->SS().text(1, 1), QStringLiteral("B-001"));
    EXPECT_TRUE(liste->SS().colHidden(14));
    zk::grid::GridWidget* ss = liste->SSFeld;

    // Alt+Insert (the still empty first purchase order proposed, another
    // number typed): the header window on the new purchase order, the list
    // hidden; shown again it shows what was saved there.
    ss->setFocus();
    nummerEingeben(QStringLiteral("B-002"), QStringLiteral("B-001"), QStringLiteral("Bestellung anlegen"));
    QTest::keyClick(ss, Qt::Key_Insert, Qt::AltModifier);
    ui().verifyAllUsed();
    EXPECT_EQ(bestellungen(), (QStringList{"B-001", "B-002"}));
    ASSERT_EQ(geoeffnet, QStringList{kKopfFenster});
    ASSERT_TRUE(kopf);
    EXPECT_EQ(kopf->property("pCurrSaNr").toInt(), 7);
    EXPECT_EQ(kopf->property("pBackForm").value<QWidget*>(), liste);
    EXPECT_FALSE(liste->isVisible());
    aendern(QStringLiteral("B-002"), [](GLTyp::BestellungKopf& k) { k.Tit = QStringLiteral("Fenster"); });
    platzhalterEntladen(kopf);
    EXPECT_TRUE(liste->isVisible());
    EXPECT_EQ(liste->SS().text(2, liste->SS().activeRow()), QStringLiteral("Fenster"));
    EXPECT_EQ(liste->SS().text(1, liste->SS().activeRow()), QStringLiteral("B-002"));

    // F4: a copy of the active purchase order, its row the active one.
    w.mdiArea()->setActiveSubWindow(w.mdiArea()->subWindowList().first());
    ss->setFocus();
    nummerEingeben(QStringLiteral("B-003"), QStringLiteral("B-003"),
                   QStringLiteral("Bestellung ´B-002´ kopieren"));
    QTest::keyClick(ss, Qt::Key_F4);
    ui().verifyAllUsed();
    EXPECT_EQ(bestellungen(), (QStringList{"B-001", "B-002", "B-003"}));
    EXPECT_EQ(bestellung(QStringLiteral("B-003")).Tit.trimmed(), QStringLiteral("Fenster"));
    EXPECT_EQ(liste->SS().text(1, liste->SS().activeRow()), QStringLiteral("B-003"));

    // Shift+F4: the copy-source dialog over the project's quotes; "002"
    // picks quote 0020, Ok makes the purchase order under the proposal.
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
    ss->setFocus();
    QTest::keyClick(ss, Qt::Key_F4, Qt::ShiftModifier);
    ui().verifyAllUsed();
    EXPECT_EQ(vorschlag, QStringLiteral("B-004"));
    ASSERT_EQ(bestellungen(), (QStringList{"B-001", "B-002", "B-003", "B-004"}));
    EXPECT_EQ(anbot(QStringLiteral("0020")).Stat, 1) << "the quote is marked";
    EXPECT_EQ(anbot(QStringLiteral("0010")).Stat, 0);
    const GLTyp::BestellungKopf ausAnbot = bestellung(QStringLiteral("B-004"));
    EXPECT_EQ(ausAnbot.KdNr.trimmed(), QStringLiteral("HUBER"));
    EXPECT_EQ(ausAnbot.PtrTxI, 0) << "no header texts from the quote";
    {
        UebernahmeTest::Projekt b(prefix, Bestellungen());
        QList<GLTyp::PosSatz> pos(10);
        QList<qint32> bloecke{0, ausAnbot.PtrPos};
        qint16 n = 0;
        ASSERT_TRUE(
            modZk4_01::PositionenLesenSchreiben(1, "B", ausAnbot.Nr, b.folge, b.hoechster, pos, bloecke, n)
                .ok);
        EXPECT_EQ(n, 3);
    }
    EXPECT_EQ(liste->SS().text(1, liste->SS().activeRow()), QStringLiteral("B-004"));
    EXPECT_EQ(geoeffnet.size(), 1) << "neither the copy nor the quote copy opens a window";

    // Alt+Delete over three marked rows: B-001 write-protected, B-003 hidden
    // by "&Zeilen ein/aus", B-004 free. Only B-004 goes; one message for B-001.
    aendern(QStringLiteral("B-001"), [](GLTyp::BestellungKopf& k) { k.Lock = QStringLiteral("******"); });
    zk::grid::GridModel& g = liste->SS();
    for (int r : g.markedRows()) g.setMarked(r, false);
    for (const char* nr : {"B-001", "B-003", "B-004"})
        g.setMarked(zeileVon(*liste, QString::fromLatin1(nr)), true);
    g.setRowHidden(zeileVon(*liste, QStringLiteral("B-003")), true);
    ui().expectMessage(QStringLiteral("Wollen Sie die markierten Bestellungen wirklich löschen?"),
                       zk::MsgAnswer::vbYes);
    ui().expectMessage(QStringLiteral("Satz ist schreibgeschützt!"));
    ss->setFocus();
    QTest::keyClick(ss, Qt::Key_Delete, Qt::AltModifier);
    ui().verifyAllUsed();
    EXPECT_EQ(bestellungen(), (QStringList{"B-001", "B-002", "B-003"}));
    EXPECT_EQ(g.maxRows(), 3);
    EXPECT_EQ(anbot(QStringLiteral("0020")).Stat, 1) << "deleting purchase orders leaves the quotes";

    // Closing the list closes its files.
    SchliessenSchliesstDateien(w, *liste);
}

// The windows of later parts: their entries wait for them; with stand-ins
// the print dialog and the sums window get the purchase-order kind and the grid.
TEST_F(BestellungsListeTest, PrintAndStatisticsEntriesWaitForTheirWindows) {
    {
        UebernahmeTest::Projekt b(prefix, Bestellungen());
        b.dokument(QStringLiteral("B-1"), 1, "");
    }
    MDIMain w;
    ASSERT_TRUE(w.Form_Load());
    w.show();
    preisliste();
    zk::DialogRegistry& dialoge = zk::DialogRegistry::current();
    dialoge.remove(QStringLiteral("Zk4AnReDruckenFrm"));
    dialoge.remove(QStringLiteral("Zk4StatistikFrm"));
    dialoge.remove(QStringLiteral("Zk4StatistikDrFrm"));
    {
        Zk4BestListeFrm* liste = oeffnen(w);
        ASSERT_NE(liste, nullptr);
        liste->menDr->aboutToShow();
        EXPECT_FALSE(liste->menDr->actions().at(0)->isEnabled());
        EXPECT_FALSE(liste->menDr->actions().at(5)->isEnabled());
        EXPECT_FALSE(liste->menTabellePunkte[5]->isEnabled());
        EXPECT_FALSE(liste->ToBa1->itemByKey(QStringLiteral("ID_PRN"))->enabled);
        w.mdiArea()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
    for (const char* f : {"Zk4AnReDruckenFrm", "Zk4StatistikFrm", "Zk4StatistikDrFrm"})
        dialoge.add(QString::fromLatin1(f), [] { return std::make_unique<QObject>(); });
    Zk4BestListeFrm* liste = oeffnen(w);
    ASSERT_NE(liste, nullptr);
    EXPECT_TRUE(liste->menTabellePunkte[5]->isEnabled());
    ui().expectWindow(QStringLiteral("Zk4StatistikFrm"), [liste](QObject& o) {
        EXPECT_EQ(o.property("pAktion").toInt(), 3);
        EXPECT_EQ(o.property("pSS").value<QObject*>(), &liste->SS());
        return 1;
    });
    liste->menTabelle_Click(5);
    ui().expectWindow(QStringLiteral("Zk4AnReDruckenFrm"), [](QObject& o) {
        EXPECT_EQ(o.property("pAktion").toInt(), 3);
        return 1;
    });
    liste->SSFeld->setFocus();
    QTest::keyClick(liste->SSFeld, Qt::Key_F8);
    ui().expectWindow(QStringLiteral("Zk4StatistikDrFrm"), [](QObject& o) {
        EXPECT_EQ(o.property("pAktion").toString(), QStringLiteral("B"));
        return 1;
    });
    liste->menDr->actions().at(5)->trigger();
    ui().verifyAllUsed();
}

// ID_ADR: the address editor on the order address of the active row; the
// list takes no input until the editor closes.
TEST_F(BestellungsListeTest, TheAddressEditorOnTheOrderAddress) {
    {
        UebernahmeTest::Projekt b(prefix, Bestellungen());
        b.dokument(QStringLiteral("B-1"), 1, "");
        b.dokument(QStringLiteral("B-2"), 1, "");
    }
    MDIMain w;
    ASSERT_TRUE(w.Form_Load());
    w.show();
    BestellListeTest::AdressenAttrappe* aufruf = nullptr;
    zk::DialogRegistry::current().add(Zk4BestListeFrm::kAdressen, [&aufruf] {
        auto a = std::make_unique<BestellListeTest::AdressenAttrappe>();
        aufruf = a.get();
        return a;
    });
    aendern(QStringLiteral("B-1"), [](GLTyp::BestellungKopf& k) { k.KdNr = QStringLiteral("HOLZ"); });
    Zk4BestListeFrm* liste = oeffnen(w);
    ASSERT_NE(liste, nullptr);
    liste->ZeileAktivieren(1);
    emit liste->ToBa1->itemClicked(QStringLiteral("ID_ADR"));
    ASSERT_NE(aufruf, nullptr);
    EXPECT_EQ(aufruf->geoeffnet, 1);
    EXPECT_EQ(aufruf->startMatch, QStringLiteral("HOLZ"));
    EXPECT_FALSE(liste->isEnabled());
    emit aufruf->OnFormUnload();
    EXPECT_TRUE(liste->isEnabled());
}

// The group captions over the column captions; a click on a column caption
// sorts, descending first; a click on a group caption does nothing. The
// header window's unload after another user's insert loads the whole list.
TEST_F(BestellungsListeTest, CaptionsSortAndTheRefreshAfterTheHeaderWindow) {
    {
        UebernahmeTest::Projekt b(prefix, Bestellungen());
        for (const char* nr : {"B-1", "B-2", "B-3"}) b.dokument(QString::fromLatin1(nr), 1, "");
    }
    MDIMain w;
    ASSERT_TRUE(w.Form_Load());
    w.show();
    const auto kopfPlatz = platzhalter();
    Zk4BestListeFrm* liste = oeffnen(w);
    ASSERT_NE(liste, nullptr);
    zk::grid::GridModel& g = liste->SS();
    ASSERT_EQ(g.colHeaderRows(), 2);
    EXPECT_EQ(g.text(1, 0), QStringLiteral("Bestellung"));
    EXPECT_EQ(g.headerSpan(0, 2).cols, 2);
    EXPECT_EQ(g.text(3, 0), QStringLiteral("Bestelladresse"));
    EXPECT_EQ(g.headerSpan(0, 6).col, 3);
    EXPECT_EQ(g.text(10, 0), QStringLiteral("Lieferadresse"));
    EXPECT_EQ(g.text(1, zk::grid::kHeaderRow + 1), QStringLiteral("Bestellnr."));
    EXPECT_EQ(g.text(14, zk::grid::kHeaderRow + 1), QStringLiteral(" SaNr."));

    const auto spalte1 = [&g] {
        QStringList s;
        for (int r = 1; r <= g.maxRows(); ++r) s << g.text(1, r);
        return s;
    };
    liste->KopfKlick(0, 1);
    EXPECT_EQ(spalte1(), (QStringList{"B-1", "B-2", "B-3"})) << "a group caption does not sort";
    liste->KopfKlick(1, 1);
    EXPECT_EQ(spalte1(), (QStringList{"B-3", "B-2", "B-1"}));
    liste->KopfKlick(1, 1);
    EXPECT_EQ(spalte1(), (QStringList{"B-1", "B-2", "B-3"}));

    // After a sort the header window still opens on the number of the active row.
    liste->KopfKlick(1, 1);
    liste->ZeileAktivieren(1);  // B-3 now
    liste->menBA_Click(4);
    ASSERT_TRUE(kopf);
    EXPECT_EQ(kopf->property("pCurrSaNr").toInt(), 8);
    {
        UebernahmeTest::Projekt b(prefix, Bestellungen());
        b.dokument(QStringLiteral("B-0"), 1, "");
    }
    platzhalterEntladen(kopf);
    EXPECT_EQ(spalte1(), (QStringList{"B-0", "B-1", "B-2", "B-3"}))
        << "another count: the whole list in record order";
}

// The files go when the list closes while another window is active.
TEST_F(BestellungsListeTest, TheFilesCloseWhenTheListClosesInactive) {
    {
        UebernahmeTest::Projekt b(prefix, Bestellungen());
        b.dokument(QStringLiteral("B-1"), 1, "");
    }
    MDIMain w;
    ASSERT_TRUE(w.Form_Load());
    w.show();
    Zk4BestListeFrm* liste = oeffnen(w);
    ASSERT_NE(liste, nullptr);
    const qint16 kopfKanal = liste->KopfKanal(), folgeKanal = liste->FolgeKanal();
    ASSERT_TRUE(channels().isOpen(kopfKanal));
    auto* anderes = new QWidget;
    w.mdiArea()->addSubWindow(anderes)->show();
    w.mdiArea()->setActiveSubWindow(w.mdiArea()->subWindowList().last());
    ASSERT_FALSE(liste->istAktiv());
    delete w.mdiArea()->subWindowList().first();
    QCoreApplication::processEvents();
    EXPECT_FALSE(channels().isOpen(kopfKanal));
    EXPECT_FALSE(channels().isOpen(folgeKanal));
}

// F9, Enter and a double click open the position editor for the purchase-order
// kind; Ctrl+L starts the blank walk at the header window; with the long-text
// print font set its entry shows with the font's name.
TEST_F(BestellungsListeTest, ThePositionsTheBlankWalkAndTheLongTextFontEntry) {
    {
        UebernahmeTest::Projekt b(prefix, Bestellungen());
        b.dokument(QStringLiteral("B-1"), 1, "");
        b.dokument(QStringLiteral("B-2"), 1, "");
    }
    MDIMain w;
    ASSERT_TRUE(w.Form_Load());
    w.show();
    const auto kopfPlatz = platzhalter();
    preisliste();
    zk::printSettings().glPPLTxtFont = QStringLiteral("Verdana");
    QPointer<QWidget> editor;
    const auto positionen = positionenPlatzhalter(editor);
    Zk4BestListeFrm* liste = oeffnen(w);
    ASSERT_NE(liste, nullptr);
    EXPECT_TRUE(liste->menBA[9]->isVisible());
    EXPECT_EQ(liste->menBA[9]->text(), QStringLiteral("Schriftart der Langtexte auf ´Verdana´ &ändern"));

    liste->ZeileAktivieren(1);
    liste->SSFeld->setFocus();
    QTest::keyClick(liste->SSFeld, Qt::Key_F9);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->property("pAktion").toInt(), 3);
    EXPECT_EQ(editor->property("pCurrSaNr").toInt(), 6);
    EXPECT_EQ(editor->property("pBackForm").value<QWidget*>(), liste);
    EXPECT_FALSE(liste->isVisible());
    if (auto* rahmen = qobject_cast<QMdiSubWindow*>(editor->parentWidget()))
        delete rahmen;
    else
        delete editor.data();
    liste->show();

    // Ctrl+L: the walk's first step opens the header window of the active row.
    liste->ZeileAktivieren(2);
    liste->SSFeld->setFocus();
    QTest::keyClick(liste->SSFeld, Qt::Key_L, Qt::ControlModifier);
    ASSERT_TRUE(kopf);
    EXPECT_EQ(kopf->property("pCurrSaNr").toInt(), 7);
    ASSERT_NE(Zk4LueckenSerachCls::Aktuell(), nullptr);
    EXPECT_TRUE(Zk4LueckenSerachCls::Aktuell()->aktiv());
    EXPECT_EQ(geoeffnet, (QStringList{kPositionen, kKopfFenster}));
    platzhalterEntladen(kopf);
    // "L" without Ctrl leaves the walk running; another key ends it.
    w.mdiArea()->setActiveSubWindow(w.mdiArea()->subWindowList().first());
    (void)liste->TasteAusfuehren(Qt::Key_L);
    EXPECT_TRUE(Zk4LueckenSerachCls::Aktuell()->aktiv());
    (void)liste->TasteAusfuehren(Qt::Key_Down);
    EXPECT_FALSE(Zk4LueckenSerachCls::Aktuell()->aktiv());
}

}  // namespace BestellungsListeTestDetail
