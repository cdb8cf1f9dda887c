// The purchase-order header window as the user works it: the header part of
// a purchase order's first editing (title, the ordering address by F2, the
// contact person, the invoice address by its typed number, the delivery
// dates text with its spell check, "&Ok" and the record on disk); the
// activation keeping what was typed; "&Abbrechen"; the read-only view; F9
// with the texts saved once; the address editor; the focus states; the
// keys of the header texts and the country boxes.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "addresses/core/ADRV3Cls.h"
#include "addresses/ui/ADRSuchen3Frm.h"
#include "base/core/AnsiCodec.h"
#include "base/core/TextUtil.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/ToolbarBuilder.h"
#include "grid/ui/Tq4ArrayViewerFrm.h"
#include "purchaseorders/ui/tests/BestKopfFensterTest.h"
#include "richtext/core/tests/SpellTestSupport.h"
#include "richtext/ui/RichTextControl.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace Zk4BestKopfFrmTestDetail {

using BestKopfFensterTest::Oeffner;
using BestKopfTest::kSatzB002;

// Takes the padding off a fixed-width header field, so that it compares with the plain text that
// was typed.
QString T(const QString& s) { return zk::QPRTrim(s); }

// Adds to the shared fixture what the address steps need: an ordering address LIEF1 in AT with two
// contact persons, and an invoice address RECH1 in DE.
class BestKopfFenster : public BestKopfFensterTest::Fenster {
protected:
    void SetUp() override {
        BestKopfFensterTest::Fenster::SetUp();
        lieferant_ = adresse(QStringLiteral("LIEF1"), QStringLiteral("Fliesen Nord"), QStringLiteral("AT"));
        adresse(QStringLiteral("RECH1"), QStringLiteral("Eigene Firma"), QStringLiteral("DE"));
        ADRV3Cls a;
        ASSERT_TRUE(a.OpenADR(100));
        // A copy goes into GetADR(), so lieferant_ keeps the record number whatever the call does
        // to its argument.
        qint32 n = lieferant_;
        a.GetADR(n);
        a.DimAnspPers();
        a.apAnr(1, QStringLiteral("Herr"));
        a.apNam1(1, QStringLiteral("Max"));
        a.apNam2(1, QStringLiteral("Muster"));
        a.apAnr(2, QStringLiteral("Frau"));
        a.apNam1(2, QStringLiteral("Eva"));
        a.apNam2(2, QStringLiteral("Berger"));
        ASSERT_TRUE(a.PutAnspPers());
        ASSERT_TRUE(a.PutADR());
        a.CloseADR();
    }
    // Replaces the box's content by real key strokes, because selectAll() makes the first key
    // overwrite the old text. setBoxText(), used elsewhere, puts a text in without typing.
    void tippen(zk::MaskedLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    qint32 lieferant_ = 0;
};

// One walk through all three tabs in a single window. The steps build on each other, and the
// record is compared only at the end, so a failed check near the bottom may have its cause in an
// earlier step.
TEST_F(BestKopfFenster, TheFirstEditingOfAPurchaseOrderHeaderEndsOnDiskWithItsFieldsTextAndNoLock) {
    QTemporaryDir dir;
    const QString ordner = dir.path();
    // Puts a small dictionary in place of the spell check service while `service` lives. The
    // folder is declared first and so is destroyed last, after the service that uses it.
    zk::richtext::SpellCheckServiceSlot::Scope<> service;
    service->open = [ordner] { return SpellTest::SmallDictionary(ordner); };
    Zk4BestKopfFrm* frm = oeffnen(kSatzB002);
    ASSERT_TRUE(frm);
    EXPECT_EQ(frm->windowTitle(), QStringLiteral("Bestellungskopfdaten"));
    // Read from the record, not from the window: opening alone already writes the user's mark,
    // padded to the six characters of the lock field.
    EXPECT_EQ(bestellung(kSatzB002).Lock, QStringLiteral("TST   ")) << "locked while it is edited";
    EXPECT_EQ(frm->aktuellerTab(), 1);
    EXPECT_EQ(frm->L[1]->text(), QStringLiteral("B-002     "));

    tippen(frm->Im[0], QStringLiteral("Fliesen Bad"));
    // F2 in the ordering address's number: the search, its first row picked.
    frm->Im[5]->setFocus();
    // Announced before the key stroke, because the search opens while F2 is still being handled.
    // The function plays the user: it checks the key code (113 for F2, 114 in the F3 test) and
    // picks the first row by Return.
    ui().expectWindow(QStringLiteral("ADRSuchen3Frm"), [](QObject& w) {
        auto& suche = static_cast<ADRSuchen3Frm&>(w);
        EXPECT_EQ(suche.pF2F3Key, 113);
        suche.show();
        QTest::keyClick(suche.SS[0], Qt::Key_Return);
        return suche.result();
    });
    // An old contact is put in first, so that the empty line afterwards proves the new address
    // cleared it.
    frm->Im[8]->setBoxText(QStringLiteral("alter Kontakt"));
    QTest::keyClick(frm->Im[5], Qt::Key_F2);
    ui().verifyAllUsed();
    EXPECT_EQ(frm->Im[5]->boxText(), QStringLiteral("LIEF1"));
    EXPECT_EQ(frm->Im[6]->boxText(), QStringLiteral("Fliesen Nord"));
    EXPECT_EQ(frm->Im[7]->boxText(), QStringLiteral("Fliesen Nord 2"));
    EXPECT_EQ(frm->Im[8]->boxText(), QString()) << "the contact line is emptied";
    EXPECT_EQ(frm->L[32]->text(), QStringLiteral("Österreich"));

    // The contact persons: the list under the contact line, Enter takes the first.
    frm->CSCmd[0]->click();
    ASSERT_TRUE(frm->List->isVisible());
    // The two persons stored by SetUp().
    EXPECT_EQ(frm->List->count(), 2);
    EXPECT_FALSE(frm->CSCmd[0]->isEnabled()) << "off while the list has the focus";
    QTest::keyClick(frm->List, Qt::Key_Return);
    // Form of address, first and last name joined by blanks: "Herr", "Max" and "Muster" of person
    // 1.
    EXPECT_EQ(frm->Im[8]->boxText(), QStringLiteral("Herr Max Muster"));
    EXPECT_FALSE(frm->List->isVisible());
    EXPECT_TRUE(frm->CSCmd[0]->isEnabled());

    // Tab 2: the invoice address by its typed number, taken over when the box is left.
    frm->TabWaehlen(2);
    tippen(frm->Im[25], QStringLiteral("RECH1"));
    // Leaving the box triggers the lookup; typing the number alone is not enough for the name and
    // country to be expected.
    QTest::keyClick(frm->Im[25], Qt::Key_Tab);
    EXPECT_EQ(frm->Im[27]->boxText(), QStringLiteral("Eigene Firma"));
    EXPECT_EQ(frm->L[36]->text(), QStringLiteral("Deutschland"));

    // Tab 3: the delivery dates, checked by Ctrl+R.
    frm->TabWaehlen(3);
    // "frie" is misspelt on purpose, for the spell check to find and replace.
    QTest::keyClicks(frm->Txt1[0], QStringLiteral("Lieferung frie Baustelle"));
    EXPECT_TRUE(frm->textGeaendert(0));
    rechtschreibungErwarten("frie", "frei");
    QTest::keyClick(frm->Txt1[0], Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(frm->Txt1[0]->text(), QStringLiteral("Lieferung frei Baustelle"));

    ok();
    // The window is gone from here on, so the local frm is not used again; everything below reads
    // the disk.
    EXPECT_FALSE(frm_);
    EXPECT_TRUE(liste_.isVisible()) << "the opener is shown again";
    // The raw bytes are compared at fixed positions, counted from 0. Writing and reading through
    // the same structure would agree even if a field had moved; these positions would not.
    const QByteArray b = roh(kSatzB002);
    const GLTyp::BestellungKopf k = GLTyp::BestellungKopf::fromBytes(b);
    EXPECT_EQ(b.mid(10, 11), QByteArray("Fliesen Bad"));
    EXPECT_EQ(b.mid(50, 10), QByteArray("LIEF1     "));
    EXPECT_EQ(b.mid(60, 12), QByteArray("Fliesen Nord"));
    EXPECT_EQ(b.mid(140, 15), QByteArray("Herr Max Muster"));
    EXPECT_EQ(b.mid(576, 10), QByteArray("RECH1     "));
    EXPECT_EQ(b.mid(598, 12), QByteArray("Eigene Firma"));
    EXPECT_EQ(b.mid(985, 2), QByteArray("AT"));
    EXPECT_EQ(b.mid(989, 2), QByteArray("DE"));
    EXPECT_EQ(b.mid(967, 6), QByteArray("      ")) << "the lock is gone";
    // The header keeps only where a text starts. The delivery dates were typed, so their start is
    // above 0; the two texts left empty keep 0, as checked below.
    ASSERT_GT(k.PtrTxI, 0);
    const QString text = kette(QStringLiteral("i"), QStringLiteral("B-002"), k.PtrTxI);
    EXPECT_TRUE(text.startsWith(QStringLiteral("{\\rtf"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Lieferung frei Baustelle"))) << text.toStdString();
    EXPECT_EQ(k.PtrTxB, 0);
    EXPECT_EQ(k.PtrTxO, 0);
}

TEST_F(BestKopfFenster, AnotherWindowsTurnKeepsWhatWasTypedAndCancelWritesOnlyTheLock) {
    Zk4BestKopfFrm* frm = oeffnen(kSatzB002);
    ASSERT_TRUE(frm);
    tippen(frm->Im[0], QStringLiteral("Getippt"));
    frm->TabWaehlen(3);
    QTest::keyClicks(frm->Txt1[1], QStringLiteral("Grundlage"));
    frm->TabWaehlen(1);  // the texts are written as the tab is left
    // Taken from the window's own header, since the record is not saved until "&Ok"; the start is
    // compared with the saved one below.
    const qint32 start = frm->logik().kopf()->i32(frm->logik().kopf()->feld("PtrTxB"));
    ASSERT_GT(start, 0);
    umschalten();
    EXPECT_EQ(frm->Im[0]->boxText(), QStringLiteral("Getippt")) << "no reload at the turn";
    ok();
    const GLTyp::BestellungKopf k = bestellung(kSatzB002);
    EXPECT_EQ(T(k.Tit), QStringLiteral("Getippt"));
    // An equal start also shows that "&Ok" did not store the unchanged text a second time under a
    // new start.
    EXPECT_EQ(k.PtrTxB, start) << "the text written at the tab change stays the header's";
    EXPECT_EQ(
        kette(QStringLiteral("b"), QStringLiteral("B-002"), start).contains(QStringLiteral("Grundlage")),
        true);

    frm = oeffnen(kSatzB002);
    ASSERT_TRUE(frm);
    // Taken after opening, so these bytes already hold the lock "TST   ".
    QByteArray vorher = roh(kSatzB002);
    tippen(frm->Im[0], QStringLiteral("Verworfen"));
    abbrechen();
    // Blanking the six lock bytes gives the record expected after cancel. Comparing it whole shows
    // that no other byte changed, the typed title included.
    vorher.replace(967, 6, QByteArray("      "));
    EXPECT_EQ(roh(kSatzB002), vorher);
}

TEST_F(BestKopfFenster, AHeaderHeldByAnotherUserOpensReadOnlyAndWritesNothing) {
    GLTyp::BestellungKopf k = bestellung(kSatzB002);
    // A mark other than the test user's "TST" makes the header count as held by somebody else.
    k.Lock = QStringLiteral("XY    ");
    k.RabJN = -1;
    bestellungSchreiben(kSatzB002, k);
    // Read after the foreign lock was written, so the comparison at the end also proves that "&Ok"
    // leaves that lock in place.
    const QByteArray vorher = roh(kSatzB002);
    Zk4BestKopfFrm* frm = oeffnen(kSatzB002);
    ASSERT_TRUE(frm);
    EXPECT_TRUE(frm->nurLesen());
    EXPECT_FALSE(frm->Cmd[1]->isEnabled()) << "\"&Abbrechen\" disabled";
    // The stored -1 shows as a checked box although the view is read-only.
    EXPECT_TRUE(frm->Chk->isChecked());
    // An editable header enables this box once the first one is checked; here the read-only state
    // wins.
    EXPECT_FALSE(frm->Chk1->isEnabled()) << "\"Rabatt darstellen\" disabled";
    EXPECT_FALSE(frm->Cmb1[3]->isEnabled());
    EXPECT_FALSE(frm->Txt1[0]->isEnabled());
    ok();
    EXPECT_EQ(roh(kSatzB002), vorher);
}

TEST_F(BestKopfFenster, F9SavesTextsAndHeaderOnceAndOpensThePositionsWithTheLockKept) {
    Oeffner::Protokoll positionen;
    // Stands in for the position editor while it lives, so it is made before F9 is pressed. It
    // records into `positionen`, which is declared first and outlives it.
    const KopfOeffnerAttrappe::PositionenEditor positionenEditor(positionen);
    Zk4BestKopfFrm* frm = oeffnen(kSatzB002);
    ASSERT_TRUE(frm);
    frm->TabWaehlen(3);
    QTest::keyClicks(frm->Txt1[2], QStringLiteral("Hinterhof"));
    QTest::keyClick(frm->Txt1[2], Qt::Key_F9);
    EXPECT_EQ(positionen.geoeffnet, 1);
    // Kind 3 is the position editor for purchase orders; the record number tells it which one to
    // open.
    EXPECT_EQ(positionen.pAktion, 3);
    EXPECT_EQ(positionen.pCurrSaNr, kSatzB002);
    EXPECT_EQ(frm->aktuellerTab(), 1);
    const GLTyp::BestellungKopf k = bestellung(kSatzB002);
    ASSERT_GT(k.PtrTxO, 0) << "texts and header written before the editor opens";
    EXPECT_TRUE(
        kette(QStringLiteral("o"), QStringLiteral("B-002"), k.PtrTxO).contains(QStringLiteral("Hinterhof")));
    EXPECT_EQ(k.Lock, QStringLiteral("TST   ")) << "the lock stays while the editor is open";
    // Back from the editor, which changed the header: the activation reads it.
    GLTyp::BestellungKopf neu = k;
    neu.Zei = QStringLiteral("PE");
    bestellungSchreiben(kSatzB002, neu);
    umschalten();
    // After the editor the activation reads the header again. In the test of another window's turn
    // nothing is reloaded, and the typed text stays.
    EXPECT_EQ(frm->Im[1]->boxText(), QStringLiteral("PE"));
    ok();
    // The start is the same as before the editor opened: "&Ok" stores the unchanged text no second
    // time.
    EXPECT_EQ(bestellung(kSatzB002).PtrTxO, k.PtrTxO);
    EXPECT_EQ(bestellung(kSatzB002).Lock, QStringLiteral("      "));
}

TEST_F(BestKopfFenster, TheAddressEditorGetsTheOrderingNumberAfterTheSave) {
    Oeffner::Protokoll adressen;
    standIn(QStringLiteral("ADRBearbeitenFrm"), adressen);
    Zk4BestKopfFrm* frm = oeffnen(kSatzB002);
    ASSERT_TRUE(frm);
    tippen(frm->Im[0], QStringLiteral("Vorher gespeichert"));
    frm->Im[5]->setBoxText(QStringLiteral("LIEF1"));
    // The address editor is opened by its toolbar key. The checks below expect the typed title on
    // disk already and the lock still held, so the command saves without ending the edit.
    frm->werkzeug(QStringLiteral("ID_ADR"));
    EXPECT_EQ(adressen.geoeffnet, 1);
    EXPECT_EQ(adressen.StartMatch, QStringLiteral("LIEF1"));
    EXPECT_EQ(T(bestellung(kSatzB002).Tit), QStringLiteral("Vorher gespeichert"));
    EXPECT_EQ(bestellung(kSatzB002).Lock, QStringLiteral("TST   "));
    abbrechen();
}

TEST_F(BestKopfFenster, TheToolbarAndMenuFollowTheFocusedControl) {
    Zk4BestKopfFrm* frm = oeffnen(kSatzB002);
    ASSERT_TRUE(frm);
    // True only for a key that the toolbar has and that is enabled; an unknown key counts as off.
    const auto an = [frm](const char* key) {
        auto* item = frm->ToBa1->itemByKey(QString::fromLatin1(key));
        return item && item->enabled;
    };
    frm->Im[5]->setFocus();
    // Lets pending events run after each change of focus, so that the buttons and menu items are
    // read in their settled state.
    QCoreApplication::processEvents();
    EXPECT_TRUE(an("ID_F2") && an("ID_F3"));
    EXPECT_TRUE(frm->menBA[0]->isEnabled() && frm->menBA[1]->isEnabled());
    frm->Im[13]->setFocus();
    QCoreApplication::processEvents();
    // With "or" inside EXPECT_FALSE the check passes only when both keys are off.
    EXPECT_FALSE(an("ID_F2") || an("ID_F3"));
    EXPECT_FALSE(frm->menBA[0]->isEnabled() || frm->menBA[1]->isEnabled());
    frm->Im[3]->setFocus();
    QCoreApplication::processEvents();
    // Menu and toolbar part here: in the date box the first menu item is on, while the toolbar's
    // F2 stays off.
    EXPECT_TRUE(frm->menBA[0]->isEnabled()) << "the date picker";
    EXPECT_FALSE(an("ID_F2"));
    frm->TabWaehlen(3);
    QCoreApplication::processEvents();
    // The same menu item serves two searches. Its caption changes with the tab: text blocks on tab
    // 3, addresses again on tab 2.
    EXPECT_EQ(frm->menBA[0]->text(), QStringLiteral("Textbausteine nach &Nummer suchen\tF2"));
    EXPECT_TRUE(an("ID_STR") && an("ID_F2"));
    EXPECT_EQ(frm->property("HelpContextID").toInt(), 211);
    EXPECT_FALSE(an("ID_F9") || an("ID_F3"));
    frm->TabWaehlen(2);
    frm->Im[16]->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(frm->menBA[0]->text(), QStringLiteral("Adressen nach &Nummern suchen\tF2"));
    EXPECT_TRUE(an("ID_Help"));
    abbrechen();
}

TEST_F(BestKopfFenster, CountryBoxKeysAndTheDiscountBoxes) {
    Zk4BestKopfFrm* frm = oeffnen(kSatzB002);
    ASSERT_TRUE(frm);
    // Code and country name are both filled by hand, so that Ctrl+Y has to empty the two of them.
    frm->Im[34]->setBoxText(QStringLiteral("AT"));
    frm->L[32]->setText(QStringLiteral("Österreich"));
    frm->Im[34]->setFocus();
    QTest::keyClick(frm->Im[34], Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(frm->Im[34]->boxText(), QString());
    EXPECT_EQ(frm->L[32]->text(), QString());
    frm->Chk->setChecked(true);
    EXPECT_TRUE(frm->Chk1->isEnabled());
    frm->Chk1->setChecked(true);
    // Clearing the first box clears and disables the second. Checking it again only enables the
    // second, so its old check does not come back.
    frm->Chk->setChecked(false);
    EXPECT_FALSE(frm->Chk1->isChecked());
    EXPECT_FALSE(frm->Chk1->isEnabled());
    frm->Chk->setChecked(true);
    EXPECT_TRUE(frm->Chk1->isEnabled());
    EXPECT_FALSE(frm->Chk1->isChecked()) << "enabled again, but left cleared";
    ok();
    // An emptied country is stored as two blanks, the full width of the field.
    EXPECT_EQ(bestellung(kSatzB002).LandID, QStringLiteral("  "));
}

TEST_F(BestKopfFenster, CtrlLWalksThroughTheThreeTextsAndClosesAfterTheLast) {
    GLTyp::BestellungKopf k = bestellung(kSatzB002);
    // Stores a text with the placeholder "<$>" and puts its start into the header, so the window
    // opens with that text loaded.
    k.PtrTxI = ketteSchreiben(QStringLiteral("i"), QStringLiteral("B-002"), QStringLiteral("KW <$>"));
    bestellungSchreiben(kSatzB002, k);
    Zk4BestKopfFrm* frm = oeffnen(kSatzB002);
    ASSERT_TRUE(frm);
    frm->TabWaehlen(3);
    zk::richtext::RichTextControl& t = *frm->Txt1[0];
    // The caret goes to the start, so that the placeholder lies ahead of it when Ctrl+L looks for
    // the next one.
    t.setSelStart(0);
    QTest::keyClick(&t, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(t.selText(), QStringLiteral("<$>"));
    // Typing replaces the selected placeholder: "KW <$>" becomes "KW 14". With none left, the next
    // Ctrl+L moves on to the second text.
    QTest::keyClicks(&t, QStringLiteral("14"));
    QTest::keyClick(&t, Qt::Key_L, Qt::ControlModifier);
    EXPECT_TRUE(frm->Txt1[1]->hasFocus());
    QTest::keyClick(frm->Txt1[1], Qt::Key_L, Qt::ControlModifier);
    EXPECT_TRUE(frm->Txt1[2]->hasFocus());
    QTest::keyClick(frm->Txt1[2], Qt::Key_L, Qt::ControlModifier);
    aufraeumen();
    EXPECT_FALSE(frm_) << "closed as with \"&Ok\"";
    EXPECT_EQ(
        kette(QStringLiteral("i"), QStringLiteral("B-002"), bestellung(kSatzB002).PtrTxI).contains(u"KW 14"),
        true);
}

TEST_F(BestKopfFenster, F3InTheInvoiceBlocksStreetSearchesByTextFromTheBlocksNumber) {
    Zk4BestKopfFrm* frm = oeffnen(kSatzB002);
    ASSERT_TRUE(frm);
    frm->TabWaehlen(2);
    // The two blocks get different numbers, so the start value handed to the search shows which
    // block it came from: RECH9, not LIEF9.
    frm->Im[25]->setBoxText(QStringLiteral("RECH9"));
    frm->Im[16]->setBoxText(QStringLiteral("LIEF9"));
    frm->Im[30]->setFocus();
    QCoreApplication::processEvents();
    ui().expectWindow(QStringLiteral("ADRSuchen3Frm"), [](QObject& w) {
        auto& suche = static_cast<ADRSuchen3Frm&>(w);
        EXPECT_EQ(suche.pF2F3Key, 114);
        EXPECT_EQ(suche.pStartMatch, QStringLiteral("RECH9"));
        // A result of 0 means cancelled, so no address is taken over.
        return 0;
    });
    QTest::keyClick(frm->Im[30], Qt::Key_F3);
    ui().verifyAllUsed();
    EXPECT_EQ(frm->Im[25]->boxText(), QStringLiteral("RECH9")) << "cancelled: the block is unchanged";
    // The country boxes start no address search.
    frm->Im[36]->setFocus();
    QCoreApplication::processEvents();
    QTest::keyClick(frm->Im[36], Qt::Key_F3);
    ui().verifyAllUsed();
    abbrechen();
}

TEST_F(BestKopfFenster, DeleteInAnEmptyHeaderTextIsDropped) {
    Zk4BestKopfFrm* frm = oeffnen(kSatzB002);
    ASSERT_TRUE(frm);
    frm->TabWaehlen(3);
    zk::richtext::RichTextControl& t = *frm->Txt1[0];
    t.setFocus();
    QTest::keyClick(&t, Qt::Key_Delete);
    EXPECT_FALSE(frm->textGeaendert(0)) << "nothing to delete, no change";
    abbrechen();
    // No text was stored for the dropped key either: the header still has no start for it.
    EXPECT_EQ(bestellung(kSatzB002).PtrTxI, 0);
}

TEST_F(BestKopfFenster, TheCountrySearchOfABlockTakesCodeAndNameAndNeedsTwoCountries) {
    Zk4BestKopfFrm* frm = oeffnen(kSatzB002);
    ASSERT_TRUE(frm);
    frm->TabWaehlen(2);
    frm->Im[35]->setFocus();
    ui().expectWindow(QStringLiteral("Tq4ArrayViewerFrm"), [](QObject& o) {
        auto& v = static_cast<Tq4ArrayViewerFrm&>(o);
        EXPECT_TRUE(v.logik().caption().startsWith(QStringLiteral("Ländercode suchen")));
        // Column 1, row 2 of the country table, which is the row of DE.
        v.logik().grid().setActiveCell(1, 2);
        v.Cmd(0).click();
        return 1;
    });
    QTest::keyClick(frm->Im[35], Qt::Key_F2);  // F2 in the delivery block's country box
    ui().verifyAllUsed();
    EXPECT_EQ(frm->Im[35]->boxText(), QStringLiteral("DE"));
    EXPECT_EQ(frm->L[34]->text(), QStringLiteral("Deutschland"));
    EXPECT_TRUE(frm->Im[35]->hasFocus());
    EXPECT_EQ(frm->Im[36]->boxText(), QString()) << "the invoice block keeps its own";
    ok();
    EXPECT_EQ(bestellung(kSatzB002).LLandID, QStringLiteral("DE"));

    // A country table of one country: nothing to choose, the focus stays.
    zk::test::WriteFile(path(QStringLiteral("ADR_Laendercodes.csv")),
                        zk::ToAnsi(QStringLiteral("Code;Austria;Deutschland;ISO 3166 ALPHA-3\r\n"
                                                  "AT;Österreich;Österreich;AUT\r\n")));
    frm = oeffnen(kSatzB002);
    ASSERT_TRUE(frm);
    frm->Im[0]->setFocus();
    // No window is announced before this click, since with one country there is no choice to
    // offer; the box stays empty.
    frm->CSCmd[1]->click();
    ui().verifyAllUsed();
    EXPECT_EQ(frm->Im[34]->boxText(), QString());
    abbrechen();
}

}  // namespace Zk4BestKopfFrmTestDetail
