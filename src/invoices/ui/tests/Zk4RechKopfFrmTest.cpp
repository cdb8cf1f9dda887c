// The invoice header window and its payments window as the user works them:
// opened through the dialog registry into the main window's area, a
// customer taken over, a "Für" text, "&Zahlungen" with 50,00 paid on a
// date, Ok and Ok, and the record's bytes and the "f" chain on disk; the
// cancellation bit; a sent invoice under the invoicing law; F2 on the base
// quote and F9 into the position editor with the invoice's action.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "base/core/DateUtil.h"
#include "documents/ui/PositionenEditor.h"
#include "documents/ui/tests/KopfFensterFixture.h"
#include "grid/ui/Tq4ArrayViewerFrm.h"
#include "invoices/core/tests/RechnungsKopfTestSupport.h"
#include "invoices/ui/RechnungenAnmelden.h"
#include "invoices/ui/Zk4RechKopfFenster.h"
#include "invoices/ui/Zk4RechKopfFrm.h"
#include "invoices/ui/Zk4ZahlungenFrm.h"
#include "richtext/ui/RichTextControl.h"
#include "shell/core/tests/RecordingPrograms.h"
#include "shell/core/tests/TestShell.h"
#include "shell/hooks/ShellCommands.h"
#include "ui/core/DialogRegistry.h"
#include "ui/core/WindowGallery.h"
#include "ui/widgets/MainWindowAccess.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace Zk4RechKopfFrmTestDetail {

using RechnungsKopfTest::kSatz0002;
using L = RechnungsKopfLogik;

// Text fields of a record are padded with blanks to a fixed width (Tit to 40), so they are
// compared without the padding.
QString T(const QString& s) { return zk::QPRTrim(s); }

// Stands in for the position editor while it lives: keeps what it was handed.
class Editor final : public zk::PositionenEditor {
public:
    struct Protokoll {
        int geoeffnet = 0;
        int pAktion = 0;
        int pCurrSaNr = 0;
    };
    explicit Editor(Protokoll& p) : p_(p), borrow_(*this) {}
    bool da() const override { return true; }
    // Opens nothing and answers with a null pointer; the test reads from the Protokoll which
    // action and which record the header window passed.
    QWidget* oeffnen(qint16 art, const zk::DokumentAufruf& aufruf) override {
        ++p_.geoeffnet;
        p_.pAktion = art;
        p_.pCurrSaNr = aufruf.satzNr;
        return nullptr;
    }

private:
    Protokoll& p_;
    zk::PositionenEditorSlot::Borrow borrow_;
};

// Opens the header window on a project with real record files, so that a test can work the
// controls and then check what the record holds after Ok, as a structure or as raw bytes.
class RechnungsKopfFenster : public KopfFensterTest::Fenster<RechnungsKopfTest::Projekt, Zk4RechKopfFrm,
                                                             zk::fenster::RechnungsKopf> {
protected:
    void SetUp() override {
        RechnungsKopfTest::Projekt::SetUp();
        RechnungenAnmelden(shell_);
    }
    // Opens the window on record `satz` as the invoice list does and waits for its load.
    Zk4RechKopfFrm* oeffnen(qint32 satz) { return Fenster::oeffnen(satz, {1200, 850}); }
    // The payments window, worked by `tun`, then closed with Ok (or Cancel).
    void zahlungen(const std::function<void(Zk4ZahlungenFrm&)>& tun, bool nehmen = true) {
        // Announced before the click: the window is modal, so the click returns only after the
        // callback has worked and closed it. Cmd[0] is Ok and Cmd[1] Cancel, and z.result() is
        // read after the click because accept() or reject() sets it.
        ui().expectWindow(QStringLiteral("Zk4ZahlungenFrm"), [tun, nehmen](QObject& w) {
            auto& z = static_cast<Zk4ZahlungenFrm&>(w);
            EXPECT_EQ(z.windowTitle(), QStringLiteral("Zahlungen"));
            EXPECT_TRUE(z.isModal());
            tun(z);
            z.Cmd[nehmen ? 0 : 1]->click();
            return z.result();
        });
        frm_->CmdZahlungen->click();
        // Fails the test if the click opened no payments window, as the checks inside tun would
        // then never have run.
        ui().verifyAllUsed();
    }
};

TEST_F(RechnungsKopfFenster, CustomerTextAndPaymentsGoToTheRecordAndTheChainWithOk) {
    const qint32 huber = adresse(QStringLiteral("HUBER"), QStringLiteral("Huber Bau"), QStringLiteral("AT"));
    GLTyp::RechnungKopf k = rechnung(kSatz0002);
    k.RBet = 1200;
    k.Mwst = 20;
    rechnungSchreiben(kSatz0002, k);
    const QByteArray vorher = roh(kSatz0002);

    Zk4RechKopfFrm* frm = oeffnen(kSatz0002);
    ASSERT_TRUE(frm);
    EXPECT_EQ(frm->windowTitle(), QStringLiteral("Rechnungskopfdaten"));
    EXPECT_FALSE(liste_.isVisible()) << "the list hides while its header window is open";
    // The record on disk carries a lock while the window is open; after Ok the field is blank
    // again.
    EXPECT_EQ(T(rechnung(kSatz0002).Lock), QStringLiteral("TST"));
    ASSERT_EQ(frm->SSTab->count(), 5);
    const char* titel[] = {"&1 - Kopfdaten", "Für", "Leistungszeitraum", "Vertragsgrundlagen",
                           "Rech.-Unterlagen"};
    for (int t = 0; t < 5; ++t) EXPECT_EQ(frm->SSTab->tabText(t), QString::fromUtf8(titel[t]));

    frm->AdresseUebernehmen(huber, false);
    EXPECT_EQ(frm->Im[L::ImKdNr]->boxText(), QStringLiteral("HUBER"));
    EXPECT_EQ(frm->Im[L::ImRAdr1]->boxText(), QStringLiteral("Huber Bau"));
    EXPECT_EQ(frm->LRLand->text(), QStringLiteral("Österreich"));
    // TabWaehlen() counts from one, unlike the tabText() index above: 2 is the tab at index 1,
    // "Für".
    frm->TabWaehlen(2);
    QTest::keyClicks(frm->Txt1[L::Fuer], QStringLiteral("Errichtung Halle"));
    frm->TabWaehlen(1);
    zahlungen([](Zk4ZahlungenFrm& z) {
        EXPECT_EQ(z.LRBet->text(), QStringLiteral("1.200,00"));
        EXPECT_EQ(z.LOffen->text(), QStringLiteral("1.200,00"));
        z.EZBet->setBoxText(QStringLiteral("50,00"));
        EXPECT_EQ(z.LOffen->text(), QStringLiteral("1.150,00")) << "the open amount follows the box";
        z.EIDat->setBoxText(QStringLiteral("20.03.2026"));
    });
    EXPECT_EQ(rechnung(kSatz0002).ZBet, 0.0) << "the header window's save writes the payments";
    ok();
    QTRY_VERIFY(flaeche_.subWindowList().isEmpty());
    EXPECT_TRUE(liste_.isVisible());

    const QByteArray nachher = roh(kSatz0002);
    const GLTyp::RechnungKopf n = GLTyp::RechnungKopf::fromBytes(nachher);
    // Checked as raw bytes at fixed offsets, so that an error shared by reading and writing the
    // structure cannot hide: the ten bytes from 50 hold HUBER and five blanks.
    EXPECT_EQ(nachher.mid(50, 10), QByteArray("HUBER     "));
    EXPECT_EQ(nachher.mid(72, 9), QByteArray("Huber Bau"));
    EXPECT_EQ(nachher.mid(813, 2), QByteArray("AT"));
    EXPECT_DOUBLE_EQ(n.ZBet, 50.0);
    EXPECT_EQ(n.IDat, zk::EDate2Num(QStringLiteral("20.03.2026")));
    EXPECT_EQ(n.SKo, 0.0);
    EXPECT_EQ(T(n.Lock), QString());
    // A zero pointer means that no text was stored, so the chain is read only after this check.
    ASSERT_NE(n.PtrTxF, 0);
    EXPECT_TRUE(kette(QStringLiteral("f"), QStringLiteral("0002"), n.PtrTxF)
                    .contains(QStringLiteral("Errichtung Halle")));
    // The untouched parts of the record: the amount, the positions and what has no meaning here.
    for (const auto& [von, breite] : {std::pair{590, 4}, std::pair{641, 18}, std::pair{701, 12},
                                      std::pair{725, 2}, std::pair{729, 6}, std::pair{817, 79}})
        EXPECT_EQ(nachher.mid(von, breite), vorher.mid(von, breite)) << von;
}

// A text typed into is marked changed and written with Ok; the texts not
// typed into stay unwritten.
TEST_F(RechnungsKopfFenster, EachTextTypedIntoIsWrittenWithOkAndOnlyIt) {
    const QByteArray leer = roh(kSatz0002);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        // Written back before each round, so that a text pointer set in the round before cannot
        // count as written in this one.
        rohSchreiben(kSatz0002, leer);
        Zk4RechKopfFrm* frm = oeffnen(kSatz0002);
        ASSERT_TRUE(frm);
        // Text k lies on tab k + 2, after the header data on tab 1: k = 3 selects tab 5,
        // "Rech.-Unterlagen".
        frm->TabWaehlen(k + 2);
        QTest::keyClicks(frm->Txt1[size_t(k)], QStringLiteral("Text %1").arg(k));
        ok();
        QTRY_VERIFY(flaeche_.subWindowList().isEmpty());
        const GLTyp::RechnungKopf n = rechnung(kSatz0002);
        // Same order as Txt1 and as the letters in art, so one index serves for all three. In
        // round k = 1 only PtrTxL may differ from zero.
        const std::array<qint32, 4> ketten = {n.PtrTxF, n.PtrTxL, n.PtrTxV, n.PtrTxR};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(ketten[size_t(i)] != 0, i == k) << "text " << i;
        const char* art[] = {"f", "l", "v", "r"};
        EXPECT_TRUE(kette(QString::fromLatin1(art[k]), QStringLiteral("0002"), ketten[size_t(k)])
                        .contains(QStringLiteral("Text %1").arg(k)));
    }
}

TEST_F(RechnungsKopfFenster, TheCancellationSetsBitOneAndCancelInThePaymentsChangesNothing) {
    Zk4RechKopfFrm* frm = oeffnen(kSatz0002);
    ASSERT_TRUE(frm);
    // The first visit enters an amount and a cancellation and leaves with Cmd[1]; the second opens
    // from the header window's state and must find neither.
    zahlungen(
        [](Zk4ZahlungenFrm& z) {
            z.EZBet->setBoxText(QStringLiteral("99,00"));
            z.ChkStorno->setChecked(true);
        },
        false);
    zahlungen([](Zk4ZahlungenFrm& z) {
        EXPECT_FALSE(z.ChkStorno->isChecked()) << "Cancel took nothing";
        EXPECT_EQ(z.EZBet->boxText().trimmed(), QString());
        z.ChkStorno->setChecked(true);
        z.ChkSkonto->setChecked(true);
        EXPECT_EQ(z.LOffen->text().trimmed(), QString());
    });
    ok();
    const QByteArray b = roh(kSatz0002);
    // 0x40 is 0100 0000: bit one when counted from the high end starting at zero. The length is
    // given because the second byte is zero, and without it the array would end after one byte.
    EXPECT_EQ(b.mid(725, 2), QByteArray("\x40\x00", 2));
    // The discount tick is stored as the number 1.0 in SKo, and ZBet is 0.0, so the 99,00 typed
    // before Cancel did not reach the save.
    EXPECT_DOUBLE_EQ(GLTyp::RechnungKopf::fromBytes(b).SKo, 1.0);
    EXPECT_DOUBLE_EQ(GLTyp::RechnungKopf::fromBytes(b).ZBet, 0.0);
}

TEST_F(RechnungsKopfFenster, ASentInvoiceUnderTheLawIsReadOnlyExceptPaymentsAndTheDunningMark) {
    GLTyp::RechnungKopf k = rechnung(kSatz0002);
    k.Tit = BIBModul01::PadRight(QStringLiteral("Versandt"), 40);
    k.VersFlag = -1;
    // Cancelled in the saved record already; together with the law this is what shows ChkStorno
    // ticked and disabled further down.
    k.Bit = QByteArray("\x40\x00", 2);
    rechnungSchreiben(kSatz0002, k);
    // Set before the window opens, so that it loads with the law in force.
    gesetz(-1);
    Zk4RechKopfFrm* frm = oeffnen(kSatz0002);
    ASSERT_TRUE(frm);
    // The window as a whole is not read-only; the fields are locked one by one, which leaves the
    // payments and the dunning mark open.
    EXPECT_FALSE(frm->nurLesen());
    for (int i = 0; i < RechnungsKopfWerte::kEingaben; ++i)
        EXPECT_TRUE(frm->Im[size_t(i)]->isReadOnly()) << i;
    for (auto* t : frm->Txt1) EXPECT_TRUE(t->isReadOnly());
    for (QWidget* w : std::initializer_list<QWidget*>{frm->Cmb[0], frm->Cmb[1], frm->Chk[0], frm->Chk[1],
                                                      frm->Chk[2], frm->CSCmd[0], frm->CSCmd[1]})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(frm->Chk[2]->isChecked());
    EXPECT_TRUE(frm->Chk[3]->isEnabled()) << "the dunning mark stays editable";
    EXPECT_TRUE(frm->CmdZahlungen->isEnabled());
    frm->Chk[3]->setChecked(true);
    zahlungen([](Zk4ZahlungenFrm& z) {
        EXPECT_TRUE(z.ChkStorno->isChecked());
        EXPECT_FALSE(z.ChkStorno->isEnabled()) << "a saved cancellation stays under the law";
        // A payment is still taken on a cancelled invoice: 10,00 arrives as 10.0 in ZBet, while
        // the cancellation bit stays as it was.
        z.EZBet->setBoxText(QStringLiteral("10,00"));
    });
    ok();
    const GLTyp::RechnungKopf n = rechnung(kSatz0002);
    EXPECT_EQ(T(n.Tit), QStringLiteral("Versandt"));
    EXPECT_EQ(n.VersFlag, -1);
    EXPECT_EQ(n.ManMa, -1);
    EXPECT_DOUBLE_EQ(n.ZBet, 10.0);
    EXPECT_EQ(roh(kSatz0002).mid(725, 2), QByteArray("\x40\x00", 2));
}

TEST_F(RechnungsKopfFenster, F2OnTheBaseQuoteListsTheProjectsQuotesAndF9OpensTheInvoicesPositions) {
    Editor::Protokoll editor;
    const Editor positionen(editor);
    mitKanal([&](qint16 a, qint16) {
        GLTyp::AnbotKopf q;
        modZk4_01::AnbotKopfLeeren(q);
        q.Nr = BIBModul01::PadRight(QStringLiteral("0020"), 10);
        q.Tit = BIBModul01::PadRight(QStringLiteral("Halle"), 40);
        EXPECT_TRUE(zk::storage::PutRecord(a, KopfDateiTest::kAnbotSatz0020, q.toBytes()).ok());
    });
    Zk4RechKopfFrm* frm = oeffnen(kSatz0002);
    ASSERT_TRUE(frm);
    frm->Im[L::ImBasAnb]->setFocus();
    // The caption of menBA[0] belongs to the focused field, so pending events are handled before
    // it is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(frm->menBA[0]->text().startsWith(QStringLiteral("Anbot suchen")));
    // Announced before the key press, so that the list F2 opens meets a prepared answer.
    ui().expectWindow(QStringLiteral("Tq4ArrayViewerFrm"), [](QObject& w) {
        EXPECT_TRUE(static_cast<QWidget&>(w).windowTitle().startsWith(QStringLiteral("Anbote")));
        return 0;
    });
    QTest::keyClick(frm->Im[L::ImBasAnb], Qt::Key_F2);
    ui().verifyAllUsed();

    // Typed but not confirmed with Ok: the record can hold this title afterwards only if F9 itself
    // has saved.
    frm->Im[L::ImTit]->setBoxText(QStringLiteral("Vor den Positionen"));
    QTest::keyClick(frm->Im[L::ImTit], Qt::Key_F9);
    EXPECT_EQ(editor.geoeffnet, 1);
    EXPECT_EQ(editor.pAktion, 2) << "the editor on an invoice";
    EXPECT_EQ(editor.pCurrSaNr, kSatz0002);
    EXPECT_EQ(T(rechnung(kSatz0002).Tit), QStringLiteral("Vor den Positionen")) << "F9 saves first";
    EXPECT_EQ(T(rechnung(kSatz0002).Lock), QStringLiteral("TST")) << "the lock stays";
    // Back from the editor the header is read again.
    GLTyp::RechnungKopf k = rechnung(kSatz0002);
    k.Tit = BIBModul01::PadRight(QStringLiteral("Vom Editor"), 40);
    rechnungSchreiben(kSatz0002, k);
    frm->Form_Activate();
    EXPECT_EQ(frm->Im[L::ImTit]->boxText(), QStringLiteral("Vom Editor"));
}

}  // namespace Zk4RechKopfFrmTestDetail
