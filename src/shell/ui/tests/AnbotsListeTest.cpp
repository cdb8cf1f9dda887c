// Bearbeiten -> "&Anbote" on a project with three quotes: the quote list
// creates, copies, deletes and write-protects quotes, opens the header
// window and the position editor (stand-ins for both) and walks to the
// blanks, each through its key or menu entry.
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "base/core/CurrentProject.h"
#include "base/core/ProgramIdentity.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "documents/ui/Zk4LueckenSerachCls.h"
#include "grid/core/GridModel.h"
#include "grid/ui/GridWidget.h"
#include "pricelist/core/PreislisteDatei.h"
#include "quotes/core/tests/AnboteTestprojekt.h"
#include "quotes/ui/Zk4AnbotsKopfFenster.h"
#include "quotes/ui/Zk4AnbotsKopfFrm.h"
#include "quotes/ui/Zk4AnbotsListeFrm.h"
#include "richtext/ui/RichTextControl.h"
#include "shell/core/tests/RecordingPrograms.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/ui/MDIMain.h"
#include "shell/ui/tests/DokumentListenFixture.h"
#include "ui/core/DialogRegistry.h"
#include "ui/dialogs/Tq4InputBoxFrm.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace AnbotsListeTestDetail {

class AnbotsListeTest : public zk::test::DokumentListenFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        prefix = path(QStringLiteral("P1"));
        ASSERT_TRUE(zk::quotes::test::AnboteSchreiben(
            prefix,
            {zk::quotes::test::Anbot("0001", "Rohbau", 1000), zk::quotes::test::Anbot("0002", "Dach", 200),
             zk::quotes::test::Anbot("0003", "Fassade", 30)}));
        ProjektAnmelden();
    }
    // The quote headers of the file, in its order.
    std::vector<GLTyp::AnbotKopf> koepfe() {
        static_assert(GLTyp::AnbotKopf::kSize == 512);
        return DokumentListenFixture::koepfe<GLTyp::AnbotKopf>(".Z5A");
    }
    QStringList nummern() {
        QStringList out;
        for (const GLTyp::AnbotKopf& k : koepfe()) out << k.Nr.trimmed();
        return out;
    }
    // A stand-in of the header window that keeps what it was given, while the answer lives.
    [[nodiscard]] auto platzhalter() {
        return DokumentListenFixture::platzhalter<zk::fenster::AnbotsKopf>(kKopfFenster, zuletzt);
    }
    static inline const QString kKopfFenster = QStringLiteral("Zk4AnbotsKopfFrm");
    // The stand-in is closed and the list shown and activated again.
    void zurueck(Zk4AnbotsListeFrm& liste) {
        if (zuletzt) zuletzt->close();
        liste.show();
        QEvent aktiv(QEvent::WindowActivate);
        QApplication::sendEvent(&liste, &aktiv);
    }

    QPointer<QWidget> zuletzt;
};

TEST_F(AnbotsListeTest, TheQuoteListThroughTheMainMenu) {
    MDIMain w;
    ASSERT_TRUE(w.Form_Load());
    w.show();
    const auto kopfPlatz = platzhalter();
    const auto positionen = positionenPlatzhalter(zuletzt);
    preisliste();
    QAction* anbote = w.entry(QStringLiteral("menBA"), 0);
    ASSERT_TRUE(anbote->isEnabled());
    anbote->trigger();
    ASSERT_EQ(w.mdiArea()->subWindowList().size(), 1);
    auto* liste = qobject_cast<Zk4AnbotsListeFrm*>(w.mdiArea()->subWindowList().first()->widget());
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->windowTitle(), QStringLiteral("Anbotsliste"));
    EXPECT_EQ(liste->SS().maxRows(), 3);
    EXPECT_EQ(liste->SS().activeRow(), 3);
    zk::grid::GridWidget* ss = liste->SSFeld;
    ss->setFocus();

    // Alt+Insert: the new quote at its place, its header window opened.
    nummerEingeben(QStringLiteral("0004"), QStringLiteral("0004"));
    QTest::keyClick(ss, Qt::Key_Insert, Qt::AltModifier);
    EXPECT_EQ(nummern(), (QStringList{"0001", "0002", "0003", "0004"}));
    ASSERT_EQ(geoeffnet, QStringList{kKopfFenster});
    ASSERT_TRUE(zuletzt);
    EXPECT_EQ(zuletzt->property("pCurrSaNr").toInt(), 9);
    EXPECT_EQ(zuletzt->property("pBackForm").value<QWidget*>(), liste);
    EXPECT_FALSE(liste->isVisible()) << "the list hides while its header window is open";
    zurueck(*liste);
    EXPECT_EQ(liste->SS().maxRows(), 4);
    EXPECT_EQ(liste->SS().text(1, liste->SS().activeRow()), QStringLiteral("0004"));

    // F4: a copy of the active quote under a new number.
    ss->setFocus();
    nummerEingeben(QStringLiteral("0005"), QStringLiteral("0005"));
    QTest::keyClick(ss, Qt::Key_F4);
    EXPECT_EQ(nummern(), (QStringList{"0001", "0002", "0003", "0004", "0005"}));
    EXPECT_EQ(geoeffnet.size(), 1) << "a copy opens no header window";

    // Alt+Delete over two marked rows.
    zk::grid::GridModel& g = liste->SS();
    for (int r : g.markedRows()) g.setMarked(r, false);
    g.setMarked(zeileVon(*liste, QStringLiteral("0001")), true);
    g.setMarked(zeileVon(*liste, QStringLiteral("0002")), true);
    ui().expectMessage(QStringLiteral("Wollen Sie die markierten Anbote wirklich löschen?"),
                       zk::MsgAnswer::vbYes);
    QTest::keyClick(ss, Qt::Key_Delete, Qt::AltModifier);
    EXPECT_EQ(nummern(), (QStringList{"0003", "0004", "0005"}));
    EXPECT_EQ(g.maxRows(), 3);

    // Schreibschutz ein and aus on the marked row.
    liste->ZeileAktivieren(zeileVon(*liste, QStringLiteral("0003")));
    QCoreApplication::processEvents();  // the entries follow the marked rows
    ASSERT_TRUE(liste->menBA[9]->isEnabled());
    liste->menBA[9]->trigger();
    EXPECT_EQ(koepfe()[0].Lock.trimmed(), QStringLiteral("******"));
    liste->menBA[10]->trigger();
    EXPECT_EQ(koepfe()[0].Lock.trimmed(), QString());

    // Ctrl+L: the header window, then (after it) the positions of the same quote.
    ss->setFocus();
    QTest::keyClick(ss, Qt::Key_L, Qt::ControlModifier);
    ASSERT_EQ(geoeffnet.size(), 2);
    EXPECT_EQ(geoeffnet.last(), kKopfFenster);
    Zk4LueckenSerachCls* walk = Zk4LueckenSerachCls::Aktuell();
    ASSERT_NE(walk, nullptr);
    walk->SearchInAnbot();  // the header window's activation
    EXPECT_EQ(walk->schritt(), 2);
    zurueck(*liste);
    QCoreApplication::processEvents();  // the list's turn is over first
    ASSERT_EQ(geoeffnet.size(), 3);
    EXPECT_EQ(geoeffnet.last(), kPositionen);
    EXPECT_EQ(zuletzt->property("pAktion").toInt(), 1);
    EXPECT_EQ(zuletzt->property("pCurrSaNr").toInt(), 6);
    EXPECT_FALSE(walk->aktiv());

    // F9: the position editor on the active quote, as a quote.
    zurueck(*liste);
    liste->ZeileAktivieren(zeileVon(*liste, QStringLiteral("0005")));
    ss->setFocus();
    QTest::keyClick(ss, Qt::Key_F9);
    ASSERT_EQ(geoeffnet.size(), 4);
    EXPECT_EQ(geoeffnet.last(), kPositionen);
    EXPECT_EQ(zuletzt->property("pAktion").toInt(), 1);
    EXPECT_EQ(zuletzt->property("pCurrSaNr").toInt(), 8);
    zurueck(*liste);

    // Closing the list closes its files.
    SchliessenSchliesstDateien(w, *liste);
}

// With the program's own header window: a new quote gets its head text
// there, and the blank walk goes from the list over that head text (Ctrl+L
// in it until no blank is left, which closes it with Ok) to the positions.
TEST_F(AnbotsListeTest, TheBlankWalkThroughTheHeaderWindow) {
    MDIMain w;
    ASSERT_TRUE(w.Form_Load());
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_TRUE((zk::DokumentFensterVon<zk::fenster::AnbotsKopf>::current().da()));
    const auto positionen = positionenPlatzhalter(zuletzt);
    preisliste();
    w.entry(QStringLiteral("menBA"), 0)->trigger();
    ASSERT_EQ(w.mdiArea()->subWindowList().size(), 1);
    auto* liste = qobject_cast<Zk4AnbotsListeFrm*>(w.mdiArea()->subWindowList().first()->widget());
    ASSERT_NE(liste, nullptr);
    const auto aufraeumen = [] {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    };

    // Alt+Insert: the header window of the new quote; its head text, Ok.
    liste->SSFeld->setFocus();
    nummerEingeben(QStringLiteral("0004"), QStringLiteral("0004"));
    QTest::keyClick(liste->SSFeld, Qt::Key_Insert, Qt::AltModifier);
    aufraeumen();
    Zk4AnbotsKopfFrm* kopf = Zk4AnbotsKopfFenster::Offenes();
    ASSERT_NE(kopf, nullptr);
    EXPECT_FALSE(liste->isVisible());
    w.activateWindow();  // the input box had the focus
    ASSERT_TRUE(warten([&] { return kopf->geladen(); })) << "the header is read at the window's activation";
    kopf->TabStrip1->setCurrentIndex(1);
    kopf->Txt1[0]->setFocus();
    QTest::keyClicks(kopf->Txt1[0], QStringLiteral("Menge <$> m"));
    kopf->Cmd[0]->click();
    aufraeumen();
    EXPECT_EQ(Zk4AnbotsKopfFenster::Offenes(), nullptr);
    EXPECT_TRUE(liste->isVisible()) << "the header window shows the list again";
    const GLTyp::AnbotKopf neu = koepfe().back();
    EXPECT_EQ(neu.Nr.trimmed(), QStringLiteral("0004"));
    EXPECT_NE(neu.PtrTxA, 0) << "the head text is written";
    EXPECT_EQ(neu.Lock.trimmed(), QString()) << "the lock goes with the window";

    // Ctrl+L on that quote: its header window at the first blank.
    liste->ZeileAktivieren(zeileVon(*liste, QStringLiteral("0004")));
    liste->SSFeld->setFocus();
    QTest::keyClick(liste->SSFeld, Qt::Key_L, Qt::ControlModifier);
    aufraeumen();
    kopf = Zk4AnbotsKopfFenster::Offenes();
    ASSERT_NE(kopf, nullptr);
    // Its turn in the main window's area reads the record (the main window
    // stays the active window).
    ASSERT_TRUE(warten([&] { return kopf->geladen(); }));
    ASSERT_TRUE(warten([&] { return kopf->Txt1[0]->selText() == QLatin1String("<$>"); }));
    EXPECT_EQ(kopf->aktuellerTab(), 2);
    QTest::keyClicks(kopf->Txt1[0], QStringLiteral("12"));
    QTest::keyClick(kopf->Txt1[0], Qt::Key_L, Qt::ControlModifier);  // none left: Ok
    aufraeumen();
    EXPECT_EQ(Zk4AnbotsKopfFenster::Offenes(), nullptr);
    ASSERT_TRUE(warten([&] { return !geoeffnet.isEmpty(); })) << "the walk goes on to the positions";
    EXPECT_EQ(geoeffnet, QStringList{kPositionen});
    ASSERT_TRUE(zuletzt);
    EXPECT_EQ(zuletzt->property("pAktion").toInt(), 1);
    EXPECT_EQ(zuletzt->property("pCurrSaNr").toInt(), 9);
    w.mdiArea()->closeAllSubWindows();
    aufraeumen();
}

}  // namespace AnbotsListeTestDetail
