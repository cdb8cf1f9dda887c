// The header window's commands around its texts and its tabs: text modules
// into the focused header text, control characters and zoom, Esc, F9 with
// a price list in another currency, the header window opened beside the
// customer overview, and a refused long text kept in its control.
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "documents/core/WaehrungsPruefung.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/ToolbarBuilder.h"
#include "pricelist/core/WaehrungPruefen.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "purchaseorders/ui/tests/BestKopfFensterTest.h"
#include "richtext/ui/RichTextControl.h"
#include "richtext/ui/RichTextStatusBar.h"
#include "texts/core/tests/TextbausteinTestSupport.h"
#include "texts/ui/frmTBSuche.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace Zk4BestKopfTexteFrmTestDetail {

using BestKopfFensterTest::Oeffner;
using BestKopfTest::kSatzB002;

// The suite adds nothing of its own; opening, closing and reading back come from the shared window
// fixture.
class BestKopfTexte : public BestKopfFensterTest::Fenster {};

// Module 1 is stored as RTF, module 2 as plain text and module 3 has no text. After the display is
// checked the window is closed with OK and the chains are read back, so the test covers storing as
// well.
TEST_F(BestKopfTexte, TextModulesGoInAtTheCaretAsRichTextOrReplaceAsPlainTextAndEmptyOnesInsertNothing) {
    zk::folderSettings().gTextbausteinPf = path(QStringLiteral("Texte"));
    using Modul = TextbausteinTest::Modul;
    TextbausteinTest::Anlegen({
        Modul(QStringLiteral("1"), QStringLiteral("Rtf"), QStringLiteral("  X    "),
              QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 {\\b frei Baustelle}}")),
        Modul(QStringLiteral("2"), QStringLiteral("Plain"), QStringLiteral("  X    "),
              QStringLiteral("Nur Text")),
        Modul(QStringLiteral("3"), QStringLiteral("Leer"), QStringLiteral("  X    ")),
    });
    // The factory must be registered under this name before the first F2, because waehlen waits
    // for a window of the same name.
    zk::DialogRegistry::current().add(QStringLiteral("frmTBSuche"),
                                      [] { return std::make_unique<frmTBSuche>(); });
    // Call this before pressing F2: it only announces the search window and what to do in it. The
    // inner function runs later, during the key press, so it takes the number by value; waehlen
    // has returned by then.
    const auto waehlen = [this](const char* nummer) {
        ui().expectWindow(QStringLiteral("frmTBSuche"), [nummer](QObject& w) {
            auto& such = static_cast<frmTBSuche&>(w);
            // The filter is the padded third field the modules were created with, so the blanks
            // belong to the comparison.
            EXPECT_EQ(such.property("pFilter").toString(), QStringLiteral("  X    "));
            such.show();
            QTest::keyClicks(such.SS, QString::fromLatin1(nummer));
            QTest::keyClick(such.SS, Qt::Key_Return);
            return such.result();
        });
    };
    // The order gets a stored "b" text first, and the record has to hold its start before the
    // window opens. Otherwise the control would be empty and an insertion could not be told from a
    // replacement.
    GLTyp::BestellungKopf k = bestellung(kSatzB002);
    k.PtrTxB = ketteSchreiben(QStringLiteral("b"), QStringLiteral("B-002"), QStringLiteral("Lieferung"));
    bestellungSchreiben(kSatzB002, k);
    Zk4BestKopfFrm* frm = oeffnen(kSatzB002);
    ASSERT_TRUE(frm);
    frm->TabWaehlen(3);
    zk::richtext::RichTextControl& text = *frm->Txt1[1];
    text.setFocus();
    ASSERT_EQ(text.text(), QStringLiteral("Lieferung"));
    text.moveCursor(QTextCursor::End);
    // The typed blank leaves the caret behind it, so the module text must follow there:
    // "Lieferung" + " " + "frei Baustelle".
    QTest::keyClicks(&text, QStringLiteral(" "));
    waehlen("1");
    QTest::keyClick(&text, Qt::Key_F2);
    EXPECT_EQ(text.text(), QStringLiteral("Lieferung frei Baustelle"));
    waehlen("3");
    QTest::keyClick(&text, Qt::Key_F2);
    EXPECT_EQ(text.text(), QStringLiteral("Lieferung frei Baustelle"))
        << "a module without text inserts nothing";
    frm->Txt1[2]->setFocus();
    waehlen("2");
    QTest::keyClick(frm->Txt1[2], Qt::Key_F2);
    EXPECT_EQ(frm->Txt1[2]->text(), QStringLiteral("Nur Text"));
    // Index 1 belongs to PtrTxB and chain "b", index 2 to PtrTxO and chain "o". Index 0, with
    // PtrTxI, was not touched, and its start must therefore still be 0 after saving.
    EXPECT_TRUE(frm->textGeaendert(1) && frm->textGeaendert(2));
    ok();
    const GLTyp::BestellungKopf neu = bestellung(kSatzB002);
    EXPECT_TRUE(kette(QStringLiteral("b"), QStringLiteral("B-002"), neu.PtrTxB).contains(u"frei Baustelle"));
    EXPECT_TRUE(kette(QStringLiteral("o"), QStringLiteral("B-002"), neu.PtrTxO).contains(u"Nur Text"));
    EXPECT_EQ(neu.PtrTxI, 0);
}

// The two commands differ in reach: control characters switch in all three controls at once, while
// zoom acts on the control that has the focus.
TEST_F(BestKopfTexte, ControlCharactersSwitchAllThreeTextsAndTheZoomStaysWithinItsRange) {
    Zk4BestKopfFrm* frm = oeffnen(kSatzB002);
    ASSERT_TRUE(frm);
    frm->TabWaehlen(3);
    frm->werkzeug(QStringLiteral("ID_STR"));
    for (auto* t : frm->Txt1) EXPECT_TRUE(t->controlChars());
    frm->werkzeug(QStringLiteral("ID_STR"));
    for (auto* t : frm->Txt1) EXPECT_FALSE(t->controlChars());
    zk::richtext::RichTextControl& t = *frm->Txt1[1];
    t.setFocus();
    // The focus change has to be processed before the status bar signals are sent, since the zoom
    // goes to the focused text.
    QCoreApplication::processEvents();
    // Step 1 enlarges and step 2 reduces. A hundred steps run past each end, so the value must
    // stop at 400 and then, coming down from there, at 10.
    for (int i = 0; i < 100; ++i) emit frm->TXStatBar1->zoomStep(1);
    EXPECT_EQ(t.zoom(), 400);
    for (int i = 0; i < 100; ++i) emit frm->TXStatBar1->zoomStep(2);
    EXPECT_EQ(t.zoom(), 10);
    EXPECT_NE(frm->Txt1[0]->zoom(), 10) << "only the focused text";
    abbrechen();
}

TEST_F(BestKopfTexte, EscOnTheOtherTabsGoesBackToTheFirstAndSavesTheTextsOnTheWay) {
    Zk4BestKopfFrm* frm = oeffnen(kSatzB002);
    ASSERT_TRUE(frm);
    frm->TabWaehlen(3);
    QTest::keyClicks(frm->Txt1[0], QStringLiteral("KW 20"));
    QTest::keyClick(frm->Txt1[0], Qt::Key_Escape);
    EXPECT_EQ(frm->aktuellerTab(), 1);
    // The start is read from the header the window holds in memory. Leaving tab 3 writes the chain
    // and notes its start there, while the stored order keeps 0 until it is saved, as the last
    // check shows.
    const qint32 start = frm->logik().kopf()->i32(frm->logik().kopf()->feld("PtrTxI"));
    EXPECT_GT(start, 0) << "written as tab 3 was left";
    frm->TabWaehlen(2);
    QTest::keyClick(frm->Im[16], Qt::Key_Escape);
    EXPECT_EQ(frm->aktuellerTab(), 1);
    EXPECT_TRUE(frm_) << "Esc on tab 2 does not close";
    abbrechen();
    EXPECT_EQ(bestellung(kSatzB002).PtrTxI, 0) << "\"&Abbrechen\" does not store the new start";
}

// F9 saves first and checks the currency afterwards, so a refused price list must leave a saved
// order, an open window on tab 1 and no positions editor.
TEST_F(BestKopfTexte, F9WithAPriceListInAnotherCurrencyKeepsTheWindowOnTabOne) {
    Oeffner::Protokoll positionen;
    const KopfOeffnerAttrappe::PositionenEditor positionenEditor(positionen);
    // The price lists' check, as their registration installs it.
    zk::ProcessWide<zk::WaehrungsPruefung>::Scope<> pruefung(
        zk::WaehrungsPruefung{[] { return modZk4_01::WaehrungPruefen(); }});
    const QString liste = path(QStringLiteral("Preise"));
    // The list is in CHF, which differs from the currency of the order and so brings up the
    // message expected below.
    zk::test::WriteFile(liste + QStringLiteral(".ZMP"), PlTest::ZmpBytes({}, 2, QStringLiteral("CHF")));
    zk::currentProject().gPreisliste = liste;
    Zk4BestKopfFrm* frm = oeffnen(kSatzB002);
    ASSERT_TRUE(frm);
    frm->TabWaehlen(3);
    QTest::keyClicks(frm->Txt1[0], QStringLiteral("KW 20"));
    // The message has to be announced before the key press, because it appears while F9 is still
    // being handled.
    ui().expectMessage(QStringLiteral("ist ungleich der Währung der Preisliste"));
    QTest::keyClick(frm->Txt1[0], Qt::Key_F9);
    EXPECT_EQ(positionen.geoeffnet, 0);
    EXPECT_EQ(frm->aktuellerTab(), 1);
    const GLTyp::BestellungKopf k = bestellung(kSatzB002);
    EXPECT_GT(k.PtrTxI, 0) << "texts and header saved before the check";
    // The lock is still held because the window stays open. The field is padded to six characters,
    // hence the three blanks.
    EXPECT_EQ(k.Lock, QStringLiteral("TST   "));
    ok();
    // The price list is cleared so that the setting does not outlast this test.
    zk::currentProject().gPreisliste.clear();
}

TEST_F(BestKopfTexte, BesideTheCustomerOverviewTheAddressEditorItemIsHidden) {
    // A plain widget is enough here, since it is recognised by its object name. It must be shown
    // before the header window opens.
    QWidget crm;
    crm.setObjectName(QStringLiteral("Zk4CRMFrm"));
    crm.show();
    Zk4BestKopfFrm* frm = oeffnen(kSatzB002);
    ASSERT_TRUE(frm);
    auto* adr = frm->ToBa1->itemByKey(QStringLiteral("ID_ADR"));
    ASSERT_TRUE(adr);
    EXPECT_FALSE(adr->visible);
    // The separator is addressed by its position, so a new item placed before it in the toolbar
    // changes this index.
    EXPECT_FALSE(frm->ToBa1->item(7)->visible) << "nor its separator";
    abbrechen();
}

TEST_F(BestKopfTexte, ARefusedLongTextStaysInItsControlWithItsMark) {
    GLTyp::BestellungKopf k = bestellung(kSatzB002);
    // The old text "alt" gives the order a chain, which allows two later checks: that it is not
    // loaded over the refused text, and that its blocks are used again.
    k.PtrTxI = ketteSchreiben(QStringLiteral("i"), QStringLiteral("B-002"), QStringLiteral("alt"));
    bestellungSchreiben(kSatzB002, k);
    Zk4BestKopfFrm* frm = oeffnen(kSatzB002);
    ASSERT_TRUE(frm);
    frm->TabWaehlen(3);
    // 1001 * 139 gives 139139 characters, a length the window refuses to store.
    const QString lang(1001 * 139, QLatin1Char('n'));
    frm->Txt1[0]->setText(lang);
    ASSERT_TRUE(frm->textGeaendert(0));
    ui().expectMessage(QStringLiteral("ist zu lang und wurde nicht gespeichert"));
    // Leaving tab 3 triggers the attempt to save, and with it the message.
    frm->TabWaehlen(1);
    EXPECT_EQ(frm->Txt1[0]->text(), lang) << "the text stays in its control";
    EXPECT_TRUE(frm->textGeaendert(0)) << "with its change mark";
    frm->TabWaehlen(3);
    EXPECT_EQ(frm->Txt1[0]->text(), lang) << "the tab's opening does not load over it";
    // A short text replaces the refused one, so that OK can store it.
    frm->Txt1[0]->setText(QStringLiteral("kurz"));
    ok();
    const GLTyp::BestellungKopf neu = bestellung(kSatzB002);
    // An unchanged start shows that the new text was written over the old chain and not into a new
    // one.
    EXPECT_EQ(neu.PtrTxI, k.PtrTxI) << "the old chain's blocks reused";
    EXPECT_TRUE(kette(QStringLiteral("i"), QStringLiteral("B-002"), neu.PtrTxI).contains(u"kurz"));
}

}  // namespace Zk4BestKopfTexteFrmTestDetail
