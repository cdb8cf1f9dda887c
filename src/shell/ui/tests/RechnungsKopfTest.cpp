// Bearbeiten -> "&Rechnungen", Alt+Insert "0002": the invoice header window
// opens on the new invoice; the customer taken over, a "Für" text,
// "&Zahlungen" with 50,00 paid on a date, Ok and Ok: the record's bytes, the
// "f" chain and the list's row; opened again from the list (Shift+F9) and
// cancelled in the payments: "storno" in the row.
#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/FieldPacking.h"
#include "base/core/FolderSettings.h"
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChainTexts.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/tests/UebernahmeTestSupport.h"
#include "grid/core/GridModel.h"
#include "grid/ui/GridWidget.h"
#include "invoices/core/Zk4RechListeLogik.h"
#include "invoices/ui/Zk4RechKopfFenster.h"
#include "invoices/ui/Zk4RechKopfFrm.h"
#include "invoices/ui/Zk4RechListeFrm.h"
#include "invoices/ui/Zk4ZahlungenFrm.h"
#include "richtext/ui/RichTextControl.h"
#include "shell/ui/MDIMain.h"
#include "shell/ui/tests/DokumentListenFixture.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace RechnungsKopfTestDetail {

using L = RechnungsKopfLogik;
using S = Zk4RechListeLogik;

// Works on the real windows and files: the helpers read the invoice file and the text chains
// straight from disk, so the checks do not depend on what a window shows.
class RechnungsKopfTest : public zk::test::DokumentListenFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        prefix = path(QStringLiteral("P1"));
        {
            // The block ends the Projekt object, and with it its hold on the files, before the
            // project is registered for the main window.
            UebernahmeTest::Projekt a(prefix, UebernahmeTest::Arten().at(0));
            a.dokument(QStringLiteral("0010"), 1, "");
        }
        ProjektAnmelden();
    }
    // The customer in the address register the main window uses.
    void kunde() {
        // NewADR gives the number of the new address, GetADR loads it, the setters change the
        // loaded address and PutADR writes it back. The setters therefore belong between GetADR
        // and PutADR.
        ADRV3Cls a;
        ASSERT_TRUE(a.OpenADR(100));
        QString m = QStringLiteral("HUBER");
        huber = a.NewADR(m);
        a.GetADR(huber);
        a.Nam1(QStringLiteral("Huber Bau"));
        a.Ort(QStringLiteral("Wien"));
        ASSERT_TRUE(a.PutADR());
        a.CloseADR();
    }
    GLTyp::RechnungKopf rechnung(const QString& nr) {
        // Stored numbers are padded, so they are trimmed before comparing. The first match wins;
        // without one the caller gets a default-constructed record, not an error.
        for (const auto& k : koepfe<GLTyp::RechnungKopf>(".Z5R"))
            if (k.Nr.trimmed() == nr) return k;
        return {};
    }
    QString kette(const QString& art, const QString& nr, qint32 kopf) {
        QString datei = prefix + QStringLiteral(".Z5F"), text;
        qint16 f = 0;
        qint32 hoechster = 0;
        bool offen = false;
        // EXPECT instead of ASSERT: the function returns a value, which ASSERT does not allow, and
        // the channel is still closed after a failed read.
        EXPECT_TRUE(BIBModul01::DB_Open(datei, 200, f, hoechster, offen));
        QList<qint32> bloecke(1002, 0);
        // The chain's first block goes to index 1, index 0 stays 0. The number is padded to 10
        // characters as in the records.
        bloecke[1] = kopf;
        EXPECT_TRUE(BIBModul01::DB_TextLines(1, modZk4_01::kTextKettenBreite, art,
                                             BIBModul01::PadRight(nr, 10), f, hoechster, bloecke, text, 32));
        BIBModul01::DB_Close(f, offen);
        return text;
    }
    Zk4RechKopfFrm* kopffenster() {
        Zk4RechKopfFrm* frm = Zk4RechKopfFenster::Offenes();
        // The window finishes loading in the event loop, so events are processed until geladen()
        // holds. A timeout gives null just as a missing window does, and the caller has to test
        // for it.
        if (!frm || !QTest::qWaitFor([frm] { return frm->geladen(); })) return nullptr;
        return frm;
    }
    void zahlungen(Zk4RechKopfFrm& frm, const std::function<void(Zk4ZahlungenFrm&)>& tun) {
        // The expectation is set before the click, because the payments window opens and closes
        // inside it. tun runs on the shown window before its first button is pressed;
        // verifyAllUsed then fails if the window did not come.
        ui().expectWindow(QStringLiteral("Zk4ZahlungenFrm"), [tun](QObject& o) {
            auto& z = static_cast<Zk4ZahlungenFrm&>(o);
            z.show();
            tun(z);
            QTest::mouseClick(z.Cmd[0], Qt::LeftButton);
            return z.result();
        });
        QTest::mouseClick(frm.CmdZahlungen, Qt::LeftButton);
        ui().verifyAllUsed();
    }
    static void aufraeumen() {
        // processEvents alone does not carry out deleteLater here, as no event loop is running, so
        // the deferred deletions are sent explicitly. Several rounds catch deletions that earlier
        // ones set off.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    qint32 huber = 0;
};

TEST_F(RechnungsKopfTest, TheHeaderWindowOfANewInvoiceWritesCustomerTextAndPayments) {
    MDIMain w;
    ASSERT_TRUE(w.Form_Load());
    w.show();
    // Comes after Form_Load, so the address goes into the register the loaded program works with.
    kunde();
    QAction* eintrag = nullptr;
    // The entry is found by its caption, so the test does not depend on its place in the menu.
    for (int i = 0; i < 12 && !eintrag; ++i)
        if (QAction* a = w.entry(QStringLiteral("menBA"), i); a && a->text() == QStringLiteral("&Rechnungen"))
            eintrag = a;
    ASSERT_NE(eintrag, nullptr);
    ui().expectMessage(QStringLiteral("noch keine Rechnung,"), zk::MsgAnswer::vbOK);
    nummerEingeben(QStringLiteral("0001"), QStringLiteral("0001"));
    eintrag->trigger();
    ui().verifyAllUsed();
    auto* liste = qobject_cast<Zk4RechListeFrm*>(w.mdiArea()->subWindowList().first()->widget());
    ASSERT_NE(liste, nullptr);
    zk::grid::GridWidget* ss = liste->SSFeld;

    // Alt+Insert "0002": the header window on the new invoice, the list hidden.
    ss->setFocus();
    nummerEingeben(QStringLiteral("0002"), QStringLiteral("0001"));  // the empty first one is proposed
    QTest::keyClick(ss, Qt::Key_Insert, Qt::AltModifier);
    ui().verifyAllUsed();
    Zk4RechKopfFrm* frm = kopffenster();
    ASSERT_TRUE(frm);
    EXPECT_EQ(frm->LNr->text().trimmed(), QStringLiteral("0002"));
    EXPECT_FALSE(liste->isVisible());

    // The customer's match code typed into "Nummer" and the box left: the
    // address is taken over.
    frm->activateWindow();
    // Keyboard focus needs an active window. Without it setFocus and the Tab below would not move
    // the focus, and the address would not be fetched.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm->window()));
    zk::MaskedLineEdit* nummer = frm->Im[L::ImKdNr];
    nummer->setFocus();
    QTest::keyClicks(nummer, QStringLiteral("HUBER"));
    QTest::keyClick(nummer, Qt::Key_Tab);
    // Losing the focus shows that the box accepted the match code; a refused entry would keep it.
    EXPECT_FALSE(nummer->hasFocus());
    EXPECT_EQ(frm->Im[L::ImRAdr1]->boxText().trimmed(), QStringLiteral("Huber Bau"));
    // The text control is typed into while its tab is in front; the first tab is chosen again
    // before the payments button is clicked.
    frm->TabWaehlen(2);
    QTest::keyClicks(frm->Txt1[L::Fuer], QStringLiteral("Errichtung Halle"));
    frm->TabWaehlen(1);
    zahlungen(*frm, [](Zk4ZahlungenFrm& z) {
        z.EZBet->setBoxText(QStringLiteral("50,00"));
        z.EIDat->setBoxText(QStringLiteral("20.03.2026"));
    });
    QTest::mouseClick(frm->Cmd[0], Qt::LeftButton);
    aufraeumen();
    EXPECT_FALSE(Zk4RechKopfFenster::Offenes());
    EXPECT_TRUE(liste->isVisible());

    // Read from the file after Ok, then turned back into bytes so that the fields can be checked
    // at their fixed offsets.
    const GLTyp::RechnungKopf k = rechnung(QStringLiteral("0002"));
    const QByteArray b = k.toBytes();
    EXPECT_EQ(b.mid(50, 10), QByteArray("HUBER     "));
    EXPECT_EQ(b.mid(72, 9), QByteArray("Huber Bau"));
    // The amount is an 8-byte double at 659 to 666, so the field at 667 follows directly and must
    // still be 0. The payment date is a 4-byte number at 679.
    EXPECT_EQ(b.mid(659, 8), zk::MKD(50.0));
    EXPECT_EQ(b.mid(679, 4), zk::MKL(zk::EDate2Num(QStringLiteral("20.03.2026"))));
    EXPECT_EQ(b.mid(667, 8), zk::MKD(0.0));
    EXPECT_EQ(b.mid(759, 6), QByteArray(6, ' ')) << "the lock is gone";
    // A first block of 0 would mean that no text was stored, so the test stops before kette
    // follows it.
    ASSERT_NE(k.PtrTxF, 0);
    EXPECT_TRUE(kette(QStringLiteral("f"), QStringLiteral("0002"), k.PtrTxF)
                    .contains(QStringLiteral("Errichtung Halle")));

    // The list shows the invoice as it is now.
    liste->Aktiviert();
    const int zeile = zeileVon(*liste, QStringLiteral("0002"));
    ASSERT_GT(zeile, 0);
    EXPECT_EQ(liste->SS().text(S::kSpalteKdNr, zeile), QStringLiteral("HUBER"));
    EXPECT_EQ(liste->SS().text(S::kSpalteBezahlt, zeile), QStringLiteral("50,00"));

    // Opened again from the list and cancelled in the payments: "storno".
    liste->ZeileAktivieren(zeile);
    liste->menBA_Click(Zk4RechListeFrm::kKopfdaten);
    frm = kopffenster();
    ASSERT_TRUE(frm);
    zahlungen(*frm, [](Zk4ZahlungenFrm& z) {
        // The amount must come back from the stored record before the cancellation is ticked.
        EXPECT_EQ(z.EZBet->boxText(), QStringLiteral("50,00"));
        z.ChkStorno->setChecked(true);
    });
    QTest::mouseClick(frm->Cmd[0], Qt::LeftButton);
    aufraeumen();
    // The length is given because the second byte is zero. Low byte first this is 64, a single
    // bit: ticking "storno" sets no other bit in the field.
    EXPECT_EQ(rechnung(QStringLiteral("0002")).toBytes().mid(725, 2), QByteArray("\x40\x00", 2));
    liste->Aktiviert();
    // The row is looked up again, since the list has been refreshed since the last search.
    EXPECT_EQ(liste->SS().text(S::kSpaltePlanzahl, zeileVon(*liste, QStringLiteral("0002"))),
              QStringLiteral("storno"));
    w.mdiArea()->closeAllSubWindows();
    QCoreApplication::processEvents();
}

}  // namespace RechnungsKopfTestDetail
