// Bearbeiten -> "&Bestellungen", Alt+Insert: the purchase-order header window
// opens on the new purchase order while the list hides; the user types a
// title, takes the ordering address by F2, its contact person, the invoice
// address by its typed number and the delivery dates text with its spell
// check; "&Ok" shows the list again with the row refreshed, and the record
// holds the fields at their offsets, the text chain "i" and no lock.
#include <QDir>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "addresses/core/ADRV3Cls.h"
#include "addresses/core/tests/AdrTestSupport.h"
#include "addresses/ui/ADRSuchen3Frm.h"
#include "base/core/AnsiCodec.h"
#include "base/core/FolderSettings.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChainTexts.h"
#include "documents/core/tests/UebernahmeTestSupport.h"
#include "grid/core/GridModel.h"
#include "grid/ui/GridWidget.h"
#include "purchaseorders/ui/Zk4BestKopfFenster.h"
#include "purchaseorders/ui/Zk4BestKopfFrm.h"
#include "purchaseorders/ui/Zk4BestListeFrm.h"
#include "richtext/core/tests/SpellTestSupport.h"
#include "richtext/ui/RichTextControl.h"
#include "richtext/ui/SpellCheckFrm.h"
#include "shell/ui/MDIMain.h"
#include "shell/ui/tests/DokumentListenFixture.h"
#include "ui/widgets/MainWindowAccess.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace BestellungsKopfTestDetail {

const UebernahmeTest::Art& Anbote() { return UebernahmeTest::Arten().at(0); }

class BestellungsKopfTest : public zk::test::DokumentListenFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        prefix = path(QStringLiteral("P1"));
        {
            UebernahmeTest::Projekt a(prefix, Anbote());
            a.dokument(QStringLiteral("0010"), 2, "");
            a.dokument(QStringLiteral("0020"), 3, "");
        }
        ProjektAnmelden();
    }
    // The address register after the main window's loading: a supplier with
    // two contact persons, the firm's own address, and the country table.
    void adressen() {
        ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("adr"))));
        zk::folderSettings().glAdrPf = path(QStringLiteral("adr/"));
        ASSERT_TRUE(QDir().mkpath(zk::folderSettings().glExePf));
        zk::test::WriteFile(zk::folderSettings().glExePf + QStringLiteral("ADR_Laendercodes.csv"),
                            zk::ToAnsi(QStringLiteral("Code;Austria;Deutschland;ISO 3166 ALPHA-3\r\n"
                                                      "AT;Österreich;Österreich;AUT\r\n"
                                                      "DE;Deutschland;Deutschland;DEU\r\n")));
        ADRV3Cls a;
        ASSERT_TRUE(a.OpenADR(100));
        const auto neu = [&a](const char* match, const char* name, const char* land) {
            QString m = QString::fromLatin1(match);
            qint32 n = a.NewADR(m);
            a.GetADR(n);
            a.Nam1(QString::fromUtf8(name));
            a.Str(QStringLiteral("Hauptstraße 1"));
            a.PLZ(QStringLiteral("1010"));
            a.Ort(QStringLiteral("Wien"));
            a.LndKen(QString::fromLatin1(land));
            EXPECT_TRUE(a.PutADR());
            return n;
        };
        qint32 lieferant = neu("LIEF1", "Fliesen Nord", "AT");
        neu("RECH1", "Eigene Firma", "DE");
        AdrTest::AddContactPerson(a, lieferant, QStringLiteral("Herr"), QStringLiteral("Max"),
                                  QStringLiteral("Muster"));
        a.CloseADR();
    }
    QByteArray satz(const QString& nr) { return satzBytes<GLTyp::BestellungKopf>(".Z5B", nr); }
    QString kette(const QString& art, const QString& nr, qint32 kopf) {
        return kettenText(art, 139, nr, kopf);
    }
};

TEST_F(BestellungsKopfTest, TheHeaderOfANewPurchaseOrderThroughTheMainMenu) {
    QTemporaryDir dir;
    const QString ordner = dir.path();
    zk::richtext::SpellCheckServiceSlot::Scope<> service;
    service->open = [ordner] { return SpellTest::SmallDictionary(ordner); };
    MDIMain w;
    ASSERT_TRUE(w.Form_Load());
    w.show();
    QApplication::setActiveWindow(&w);
    adressen();
    preisliste();

    ui().expectMessage(QStringLiteral("Zu diesem Projekt gibt es noch keine Bestellung,"),
                       zk::MsgAnswer::vbOK);
    nummerEingeben(QStringLiteral("B-001"), QStringLiteral("0001"));
    QAction* eintrag = w.entry(QStringLiteral("menBA"), 3);
    ASSERT_EQ(eintrag->text(), QStringLiteral("&Bestellungen"));
    eintrag->trigger();
    ui().verifyAllUsed();
    ASSERT_EQ(w.mdiArea()->subWindowList().size(), 1);
    auto* liste = qobject_cast<Zk4BestListeFrm*>(w.mdiArea()->subWindowList().first()->widget());
    ASSERT_NE(liste, nullptr);

    // Alt+Insert with the proposal: the header window on "B-002", the list hidden.
    zk::grid::GridWidget* ss = liste->SSFeld;
    ss->setFocus();
    // the still empty first purchase order is proposed; another number typed
    nummerEingeben(QStringLiteral("B-002"), QStringLiteral("B-001"), QStringLiteral("Bestellung anlegen"));
    QTest::keyClick(ss, Qt::Key_Insert, Qt::AltModifier);
    ui().verifyAllUsed();
    Zk4BestKopfFrm* frm = Zk4BestKopfFenster::Offenes();
    ASSERT_NE(frm, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([frm] { return frm->geladen(); }));
    EXPECT_FALSE(liste->isVisible());
    // The main window is the active one, the header window its active child.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.mdiArea()->setActiveSubWindow(zk::KindFensterRahmen(*frm));
    EXPECT_EQ(frm->L[1]->text().trimmed(), QStringLiteral("B-002"));
    EXPECT_EQ(satz(QStringLiteral("B-002")).mid(967, 6), QByteArray("TST   ")) << "locked while edited";

    frm->Im[0]->setFocus();
    frm->Im[0]->selectAll();
    QTest::keyClicks(frm->Im[0], QStringLiteral("Fliesen Bad"));
    // F2 in the ordering address's number, the first row picked.
    frm->Im[5]->setFocus();
    ui().expectWindow(QStringLiteral("ADRSuchen3Frm"), [](QObject& o) {
        auto& suche = static_cast<ADRSuchen3Frm&>(o);
        suche.show();
        QTest::keyClick(suche.SS[0], Qt::Key_Return);
        return suche.result();
    });
    QTest::keyClick(frm->Im[5], Qt::Key_F2);
    ui().verifyAllUsed();
    EXPECT_EQ(frm->Im[5]->boxText(), QStringLiteral("LIEF1"));
    EXPECT_EQ(frm->Im[6]->boxText(), QStringLiteral("Fliesen Nord"));
    EXPECT_EQ(frm->Im[8]->boxText(), QString());
    // The contact person, Enter.
    frm->CSCmd[0]->click();
    ASSERT_TRUE(frm->List->isVisible());
    QTest::keyClick(frm->List, Qt::Key_Return);
    EXPECT_EQ(frm->Im[8]->boxText(), QStringLiteral("Herr Max Muster"));
    // Tab 2: the invoice address by its typed number.
    frm->TabWaehlen(2);
    frm->Im[25]->setFocus();
    QTest::keyClicks(frm->Im[25], QStringLiteral("RECH1"));
    QTest::keyClick(frm->Im[25], Qt::Key_Tab);
    EXPECT_EQ(frm->Im[27]->boxText(), QStringLiteral("Eigene Firma"));
    // Tab 3: "Liefertermine", Ctrl+R.
    frm->TabWaehlen(3);
    QTest::keyClicks(frm->Txt1[0], QStringLiteral("Lieferung frie Baustelle"));
    ui().expectWindow(QStringLiteral("SpellCheckFrm"), [](QObject& o) {
        auto& check = static_cast<zk::richtext::SpellCheckFrm&>(o);
        check.show();
        check.Ersetzen->click();
        return check.result();
    });
    ui().expectMessage(QStringLiteral("abgeschlossen"));
    QTest::keyClick(frm->Txt1[0], Qt::Key_R, Qt::ControlModifier);
    ui().verifyAllUsed();

    frm->Cmd[0]->click();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Zk4BestKopfFenster::Offenes(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([liste] { return liste->isVisible(); }));
    const int zeile = zeileVon(*liste, QStringLiteral("B-002"));
    ASSERT_GT(zeile, 0);
    EXPECT_EQ(liste->SS().text(2, zeile), QStringLiteral("Fliesen Bad")) << "the row refreshed";

    const QByteArray b = satz(QStringLiteral("B-002"));
    ASSERT_EQ(b.size(), GLTyp::BestellungKopf::kSize);
    EXPECT_EQ(b.mid(10, 11), QByteArray("Fliesen Bad"));
    EXPECT_EQ(b.mid(50, 10), QByteArray("LIEF1     "));
    EXPECT_EQ(b.mid(60, 12), QByteArray("Fliesen Nord"));
    EXPECT_EQ(b.mid(140, 15), QByteArray("Herr Max Muster"));
    EXPECT_EQ(b.mid(576, 10), QByteArray("RECH1     "));
    EXPECT_EQ(b.mid(598, 12), QByteArray("Eigene Firma"));
    EXPECT_EQ(b.mid(967, 6), QByteArray("      ")) << "no lock";
    const GLTyp::BestellungKopf k = GLTyp::BestellungKopf::fromBytes(b);
    ASSERT_GT(k.PtrTxI, 0);
    EXPECT_TRUE(
        kette(QStringLiteral("i"), QStringLiteral("B-002"), k.PtrTxI).contains(u"Lieferung frei Baustelle"));
}

}  // namespace BestellungsKopfTestDetail
