// The quote header window as the user works it: opened from the list and
// activated, the customer taken over by match code, the head text and the
// notes written with the header, Ok and Cancel on disk, read-only quotes,
// the activation that keeps what was typed, and the tab and key rules.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "base/core/InputSettings.h"
#include "base/core/QuickPak.h"
#include "base/platform/Interaction.h"
#include "base/storage/ChannelDelete.h"
#include "base/storage/tests/RecordingProgress.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentKopf.h"
#include "documents/ui/DokumentFenster.h"
#include "quotes/ui/tests/AnbotsKopfFensterTest.h"
#include "richtext/ui/RichTextControl.h"
#include "richtext/ui/RichTextStatusBar.h"
#include "ui/core/InputMaskRules.h"
#include "ui/widgets/MainWindowAccess.h"

namespace Zk4AnbotsKopfFrmTestDetail {

using AnbotsKopfFensterTest::Fenster;
using AnbotsKopfTest::kSatz0020;
using L = AnbotsKopfLogik;

// Adds one thing to the shared window fixture: a quote with known content. Tests that don't call
// fuellen() work on quote "0020" as the base fixture supplies it.
class KopfFenster : public Fenster {
protected:
    // Quote "0020" with a customer, an address and a few values.
    void fuellen() {
        // The stored record is read first and changed in place, so fields not named here go back
        // to disk as they were.
        GLTyp::AnbotKopf k = satz(kSatz0020);
        // Text fields are padded with blanks to their stored width: 40 for title and address
        // lines, 10 for the customer code. The same limits show in the box list of the last test.
        k.Tit = BIBModul01::PadRight(QStringLiteral("Dachsanierung"), 40);
        k.KdNr = BIBModul01::PadRight(QStringLiteral("HUBER"), 10);
        k.Adr1 = BIBModul01::PadRight(QStringLiteral("Huber Bau"), 40);
        k.Adr3 = BIBModul01::PadRight(QStringLiteral("z. H. Herrn Huber"), 40);
        k.Ort2 = BIBModul01::PadRight(QStringLiteral("Stiege 2"), 40);
        // A date is held as a day number. The box shows this one as "14.03.2026" again, and a
        // quote without a date stores 0.
        k.Dat = zk::EDate2Num(QStringLiteral("14.03.2026"));
        k.LandID = QStringLiteral("AT");
        // The status is stored as a number but chosen as text: 2 appears in Cmb1[3] as "Hoffnung
        // 1" and must come back as 2 after Ok.
        k.Stat = 2;
        k.Mwst = 20;
        // The discount flag is -1 for yes and 0 for no, so Chk opens ticked, and one click on it
        // makes Ok store 0.
        k.RabJN = -1;
        schreiben(kSatz0020, k);
    }
};

// Follows a header through its whole life: the activation writes the user's lock and fills the
// boxes, Ok writes the changed fields and blanks the lock, and the list comes back.
TEST_F(KopfFenster, OpensOnTheQuoteLockedForTheUserAndOkWritesItWithTheLockBlank) {
    fuellen();
    // The local pointer serves only while the window is open. After ok() the window is gone, so
    // from then on the test asks frm_ and the record on disk instead.
    Zk4AnbotsKopfFrm* frm = oeffnen(kSatz0020);
    ASSERT_TRUE(frm);
    EXPECT_EQ(frm->windowTitle(), QStringLiteral("Anbotskopfdaten"));
    EXPECT_FALSE(liste_.isVisible()) << "the list hides while its header window is open";
    EXPECT_EQ(t(satz(kSatz0020).Lock), QStringLiteral("TST")) << "locked at the activation";
    // aktuellerTab() counts from 1, whereas the current index of TabStrip1 counts from 0: the
    // first tab is 1 here and index 0 there.
    EXPECT_EQ(frm->aktuellerTab(), 1);
    EXPECT_TRUE(frm->Im[L::ImTit]->hasFocus()) << "the title has the focus";
    // The number is shown with its padding, four digits and six blanks, so the comparison must
    // include the blanks.
    EXPECT_EQ(frm->L[2]->text(), QStringLiteral("0020      "));
    EXPECT_EQ(frm->Im[L::ImTit]->boxText(), QStringLiteral("Dachsanierung"));
    EXPECT_EQ(frm->Im[L::ImDat]->boxText(), QStringLiteral("14.03.2026"));
    EXPECT_EQ(frm->Im[L::ImMwst]->boxText(), QStringLiteral("20,00"));
    EXPECT_EQ(frm->Cmb1[3]->currentText(), QStringLiteral("Hoffnung 1"));
    // The label is derived, not stored in the quote: it is the name of the country whose code "AT"
    // stands in LandID.
    EXPECT_EQ(frm->L[21]->text(), QStringLiteral("Österreich"));
    EXPECT_TRUE(frm->Chk->isChecked());
    EXPECT_TRUE(frm->Chk1->isEnabled()) << "showing the discount follows calculating it";
    EXPECT_TRUE(frm->Cmd[1]->isEnabled());

    tippen(L::ImTit, QStringLiteral("Neues Dach"));
    tippen(L::ImZei, QStringLiteral("MK"));
    // The click takes the tick away, which has two effects to check: Chk1 is disabled at once, and
    // RabJN becomes 0 with Ok.
    frm->Chk->click();
    EXPECT_FALSE(frm->Chk1->isEnabled());
    ok();
    EXPECT_FALSE(frm_) << "Ok closes the window";
    EXPECT_TRUE(liste_.isVisible()) << "and shows the list again";
    // Read afresh from disk after the window has closed. The status was not touched in the window,
    // so its 2 shows that an unchanged choice survives loading and saving.
    const GLTyp::AnbotKopf k = satz(kSatz0020);
    EXPECT_EQ(t(k.Tit), QStringLiteral("Neues Dach"));
    EXPECT_EQ(t(k.Zei), QStringLiteral("MK"));
    EXPECT_EQ(k.RabJN, 0);
    EXPECT_EQ(k.Stat, 2);
    EXPECT_EQ(t(k.Lock), QString());
}

// The same round as a child window of an area: loading waits for the activation, and closing has
// to remove the surrounding frame as well as the header window inside it.
TEST_F(KopfFenster, AsAChildWindowOfTheMainWindowItLoadsOnActivationAndItsFrameGoesWithIt) {
    fuellen();
    QMdiArea flaeche;
    flaeche.resize(1000, 750);
    flaeche.show();
    flaeche.activateWindow();
    // Activation arrives through the event loop, so the test waits until the area really is the
    // active window before it opens anything in it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&flaeche));
    // Declared after the area, so it is destroyed before the area it points to. Its log records
    // when the quick menu is sent away and brought back.
    zk::MainWindowServiceSlot::Scope<zk::test::RecordingWindowService> dienst;
    dienst->flaeche = &flaeche;
    zk::DokumentFenster& kopf = zk::DokumentFensterVon<zk::fenster::AnbotsKopf>::current();
    ASSERT_TRUE(kopf.da());
    liste_.show();
    (void)kopf.oeffnen({kSatz0020, {}, &liste_});
    // The window is opened without the oeffnen() helper here, so it has to be put into frm_ by
    // hand; ok() takes no window argument.
    frm_ = Zk4AnbotsKopfFenster::Offenes();
    ASSERT_TRUE(frm_);
    QMdiSubWindow* rahmen = zk::KindFensterRahmen(*frm_);
    ASSERT_TRUE(rahmen);
    EXPECT_FALSE(rahmen->windowFlags() & Qt::WindowMinimizeButtonHint) << "no minimise button";
    // Polls instead of checking once, because the quote is read with the activation. The lock and
    // the title below are there only after that.
    QTRY_VERIFY(frm_->geladen());
    EXPECT_EQ(t(satz(kSatz0020).Lock), QStringLiteral("TST"));
    EXPECT_EQ(frm_->Im[L::ImTit]->boxText(), QStringLiteral("Dachsanierung"));
    EXPECT_TRUE(dienst->log.contains(QStringLiteral("Weg"))) << "the quick menu out of the way";
    frm_->Im[L::ImTit]->setBoxText(QStringLiteral("Im Rahmen"));
    ok();
    // The frame may go later than the call that closes the window, so the empty list of child
    // windows is waited for.
    QTRY_VERIFY(flaeche.subWindowList().isEmpty());
    EXPECT_FALSE(frm_);
    EXPECT_TRUE(liste_.isVisible());
    EXPECT_EQ(dienst->log.last(), QStringLiteral("Her"));
    EXPECT_EQ(t(satz(kSatz0020).Tit), QStringLiteral("Im Rahmen"));
    EXPECT_EQ(t(satz(kSatz0020).Lock), QString());
}

// Opened from a list inside the main window's area while the main window is
// the active window: no window activation comes, the window's turn in the
// area alone reads the quote; and so does its next turn after F9.
TEST_F(KopfFenster, OpenedFromAListInTheActiveMainWindowItsFieldsAreFilledAtOnce) {
    // The test opens the header from a list that is itself a child window, so the fixture's own
    // list plays no part here.
    fuellen();
    AnbotsKopfFensterTest::Oeffner::Protokoll editor;
    const KopfOeffnerAttrappe::PositionenEditor positionenEditor(editor);
    QMdiArea flaeche;
    flaeche.resize(1000, 750);
    zk::MainWindowServiceSlot::Scope<zk::test::RecordingWindowService> dienst;
    dienst->flaeche = &flaeche;
    // The area takes ownership of its child windows and their contents, so the plain new here and
    // for the second window needs no delete.
    auto* liste = new QWidget;
    QMdiSubWindow* listenRahmen = flaeche.addSubWindow(liste);
    listenRahmen->show();
    // A second child window, needed later to take the turn away from the header without the main
    // window losing its activation.
    QMdiSubWindow* anderes = flaeche.addSubWindow(new QWidget);
    anderes->show();
    flaeche.show();
    flaeche.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&flaeche));
    // The other window was shown last, so the list is made the active child window explicitly; the
    // header must be opened from there.
    flaeche.setActiveSubWindow(listenRahmen);
    QCoreApplication::processEvents();

    zk::DokumentFenster& kopf = zk::DokumentFensterVon<zk::fenster::AnbotsKopf>::current();
    ASSERT_TRUE(kopf.da());
    (void)kopf.oeffnen({kSatz0020, {}, liste});
    frm_ = Zk4AnbotsKopfFenster::Offenes();
    ASSERT_TRUE(frm_);
    QCoreApplication::processEvents();
    // Without this the test would prove nothing: had the main window lost its activation, the
    // quote could have been read by a window activation instead of the turn in the area.
    ASSERT_TRUE(flaeche.isActiveWindow()) << "the main window stayed the active window";
    ASSERT_EQ(flaeche.activeSubWindow(), zk::KindFensterRahmen(*frm_));
    EXPECT_TRUE(frm_->geladen());
    EXPECT_EQ(frm_->Im[L::ImTit]->boxText(), QStringLiteral("Dachsanierung"));
    EXPECT_EQ(frm_->L[21]->text(), QStringLiteral("Österreich"));
    EXPECT_EQ(t(satz(kSatz0020).Lock), QStringLiteral("TST"));
    EXPECT_TRUE(frm_->Im[L::ImTit]->hasFocus());

    // F9 saves; another desk changes the title; another child window takes
    // its turn, then the header window again: that turn reads the title.
    QTest::keyClick(frm_->Im[L::ImTit], Qt::Key_F9);
    ASSERT_EQ(editor.geoeffnet, 1);
    // Read after F9 has saved, so that writing it back changes the title alone and keeps the rest
    // of the record, the lock included.
    GLTyp::AnbotKopf k = satz(kSatz0020);
    k.Tit = BIBModul01::PadRight(QStringLiteral("Vom Editor"), 40);
    schreiben(kSatz0020, k);
    QMdiSubWindow* kopfRahmen = zk::KindFensterRahmen(*frm_);
    flaeche.setActiveSubWindow(anderes);
    QCoreApplication::processEvents();
    // The new title is already on disk, but the header still shows the old one: the reading
    // belongs to its own next turn, not to another window's.
    EXPECT_EQ(frm_->Im[L::ImTit]->boxText(), QStringLiteral("Dachsanierung")) << "not its turn";
    flaeche.setActiveSubWindow(kopfRahmen);
    QCoreApplication::processEvents();
    EXPECT_EQ(frm_->Im[L::ImTit]->boxText(), QStringLiteral("Vom Editor"));
    abbrechen();
    // Waits for the window to go before the list is asked whether it is visible.
    QTRY_VERIFY(!frm_);
    EXPECT_TRUE(liste->isVisible()) << "the list is shown again";
}

// Return and Down go forward, Up goes back. From the title the path is BauVorh, Zei, AOrt, then
// back to Zei and BauVorh, so the order on the form differs from the order of the box indexes.
TEST_F(KopfFenster, EnterDownAndUpMoveThroughTheFieldsInTabOrder) {
    Zk4AnbotsKopfFrm* frm = oeffnen(kSatz0020);
    ASSERT_TRUE(frm);
    ASSERT_TRUE(frm->Im[L::ImTit]->hasFocus());
    const struct {
        Qt::Key taste;
        int danach;
    } schritte[] = {{Qt::Key_Return, L::ImBauVorh},
                    {Qt::Key_Down, L::ImZei},
                    {Qt::Key_Return, L::ImAOrt},
                    {Qt::Key_Up, L::ImZei},
                    {Qt::Key_Up, L::ImBauVorh}};
    for (const auto& s : schritte) {
        // The key goes to whichever widget has the focus, so each step starts where the last one
        // ended, and one wrong step makes the following ones fail too.
        QTest::keyClick(QApplication::focusWidget(), s.taste);
        QCoreApplication::processEvents();  // the sent Tab goes after the key
        EXPECT_TRUE(frm->Im[size_t(s.danach)]->hasFocus())
            << "after " << s.taste << ": Im(" << s.danach << ")";
    }
    abbrechen();
}

// The take-over runs when the box is left, and only for a code that differs from the previous one
// and belongs to an address.
TEST_F(KopfFenster, ACustomerMatchCodeTakesTheAddressOverWhenTheBoxIsLeft) {
    fuellen();
    // The quote already carries HUBER, so typing this code is no change even though its address
    // exists.
    adresse(QStringLiteral("HUBER"), QStringLiteral("Huber Bau"), QStringLiteral("AT"));
    adresse(QStringLiteral("MAIER"), QStringLiteral("Maier Holz"), QStringLiteral("DE"));
    Zk4AnbotsKopfFrm* frm = oeffnen(kSatz0020);
    ASSERT_TRUE(frm);
    // The same code as before, or one no address has: nothing is taken over.
    for (const char* code : {"HUBER", "NIEMAND"}) {
        tippen(L::ImKdNr, QString::fromLatin1(code));
        verlassen(L::ImKdNr);
        EXPECT_EQ(frm->Im[L::ImAdr1]->boxText(), QStringLiteral("Huber Bau")) << code;
        // This is the line that proves nothing was taken over. Adr1 would read "Huber Bau" after a
        // take-over too, but Adr3 would be emptied, as the MAIER case below shows.
        EXPECT_EQ(frm->Im[L::ImAdr3]->boxText(), QStringLiteral("z. H. Herrn Huber")) << code;
    }
    tippen(L::ImKdNr, QStringLiteral("MAIER"));
    verlassen(L::ImKdNr);
    // What the header holds after MAIER: the address lines, street, postcode, town and country are
    // those of the new address, the old Adr3 is emptied, and Ort2 still reads "Stiege 2".
    const struct {
        int im;
        const char* text;
    } erwartet[] = {
        {L::ImKdNr, "MAIER"},        {L::ImAdr1, "Maier Holz"}, {L::ImAdr2, "Maier Holz 2"},
        {L::ImNam3, "Maier Holz 3"}, {L::ImAdr3, ""},           {L::ImStr, "Hauptstraße 1"},
        {L::ImPlz, "1010"},          {L::ImOrt1, "Wien"},       {L::ImOrt2, "Stiege 2"},
        {L::ImLandID, "DE"},
    };
    // The texts are read as UTF-8 because the street contains an ß.
    for (const auto& e : erwartet)
        EXPECT_EQ(frm->Im[size_t(e.im)]->boxText(), QString::fromUtf8(e.text)) << "Im(" << e.im << ")";
    EXPECT_EQ(frm->L[21]->text(), QStringLiteral("Deutschland"));
    EXPECT_TRUE(frm->Im[L::ImAdr1]->hasFocus()) << "the focus moved on";
    ok();
    const GLTyp::AnbotKopf k = satz(kSatz0020);
    EXPECT_EQ(t(k.KdNr), QStringLiteral("MAIER"));
    EXPECT_EQ(t(k.Adr1), QStringLiteral("Maier Holz"));
    EXPECT_EQ(t(k.Adr3), QString());
    EXPECT_EQ(t(k.Ort2), QStringLiteral("Stiege 2"));
    EXPECT_EQ(t(k.LandID), QStringLiteral("DE"));
}

// "Bauvorhaben" is the match code of the site's address: its capitals are
// the box's rule, and a letter no match code holds (an umlaut, ß) is
// refused with a word that says what to type instead; what the box shows is
// what is stored.
TEST_F(KopfFenster, TheSiteMatchCodeRefusesAnUmlautWithAWordAndStoresWhatItShows) {
    fuellen();
    Zk4AnbotsKopfFrm* frm = oeffnen(kSatz0020);
    ASSERT_TRUE(frm);
    // Set up only after the window is open, so messages from opening it don't count towards the
    // single call expected below.
    zk::test::RecordingProgressScope status;
    tippen(L::ImBauVorh, QStringLiteral("Bad Müller"));
    // Ten characters are typed and nine remain: the ü is dropped, the rest is put in capitals, and
    // typing goes on after the refused letter.
    EXPECT_EQ(frm->Im[L::ImBauVorh]->boxText(), QStringLiteral("BAD MLLER"));
    ASSERT_EQ(status->calls.size(), 1u) << "the refused letter is told";
    EXPECT_EQ(
        status->calls[0].kommentar,
        QStringLiteral("Ein Matchcode nimmt kein „ü“ (nur A bis Z ohne Umlaute, Ziffern und + * - / . _ "
                       "und das Leerzeichen): bitte „UE“ tippen."));
    // Eleven characters for a box of ten: "BAD MUELLE" fills it and the final R no longer fits.
    tippen(L::ImBauVorh, QStringLiteral("Bad Mueller"));
    EXPECT_EQ(frm->Im[L::ImBauVorh]->boxText(), QStringLiteral("BAD MUELLE")) << "ten characters";
    verlassen(L::ImBauVorh);
    ok();
    EXPECT_EQ(t(satz(kSatz0020).BauVorh), QStringLiteral("BAD MUELLE"));
}

// Every text box bound to a field of the quote's record, typed full with
// umlauts, ß, € and German quotation marks, is saved with Ok as it shows:
// the record reads back what each box held when it was left (capitals and
// refused characters were the box's rule or told at the key).
TEST_F(KopfFenster, EveryBoundTextBoxIsStoredAsItShows) {
    fuellen();
    Zk4AnbotsKopfFrm* frm = oeffnen(kSatz0020);
    ASSERT_TRUE(frm);
    zk::InteractionSlot::Scope<zk::NoUserInteraction> stumm;  // the look-ups of typed codes
    std::vector<std::pair<std::string, QString>> gezeigt;
    // Goes through the boxes by their bindings instead of a fixed list, so a newly bound text box
    // is covered without a change here.
    for (std::size_t i = 0; i < frm->Im.size(); ++i) {
        zk::MaskedLineEdit* box = frm->Im[i];
        const QString bindung = box->property(zk::kFeldBindung).toString();
        const QString code = InputMaskRules::Code(box->tag());
        // Left out are boxes bound to something other than one field of the quote, number and date
        // boxes, which don't store their text as typed, and boxes the user can't type into at the
        // moment.
        if (!bindung.startsWith(QStringLiteral("AnbotKopf.")) || bindung.contains(u'+') || code == u"#" ||
            code == u"d" || code == u"D" || !box->isVisible() || !box->isEnabled() || box->locked())
            continue;
        // The sample has 22 characters, the ten special ones first. For a box of 40 it is doubled
        // to 44 and cut to 40; a box of ten gets just the special characters.
        QString text = QStringLiteral("äöüÄÖÜß€„“ Bad Müller ");
        while (text.size() < box->maxLength()) text += text;
        tippen(int(i), text.left(box->maxLength()));
        verlassen(int(i));
        // Keeps the field name without its prefix, so "AnbotKopf.Tit" becomes "Tit", together with
        // the text after the box's own rules have worked on it.
        gezeigt.emplace_back(bindung.section(u'.', 1).toStdString(), box->boxText());
    }
    // Guards against an empty success: if the conditions above skipped nearly every box, the
    // comparison at the end would pass without checking much.
    ASSERT_GE(gezeigt.size(), 10u);
    // What was shown as each box was left, before lookups of later boxes changed any.
    ok();
    // The saved record is read through the description of the document kind, which finds a field
    // by its name; the names collected from the bindings can be used directly.
    const modZk4_01::DokumentKopf k(*modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Anbot),
                                    satz(kSatz0020).toBytes());
    // Both sides go through t(), because the stored field may carry padding that the box doesn't
    // show.
    for (const auto& [feld, text] : gezeigt) EXPECT_EQ(t(k.text(k.feld(feld))), t(text)) << feld;
}

// The texts live in the window until Ok. Only then are they written as chains of their own, and
// the record gets the pointers PtrTxA and PtrNotiz to them.
TEST_F(KopfFenster, HeadTextAndNotesAreWrittenWithTheHeaderAsTheirChains) {
    Zk4AnbotsKopfFrm* frm = oeffnen(kSatz0020);
    ASSERT_TRUE(frm);
    frm->TabStrip1->setCurrentIndex(1);
    EXPECT_TRUE(frm->Txt1[0]->hasFocus()) << "the head text takes the focus";
    // The help topic changes with the tab, so F1 on the head text leads to its own page.
    EXPECT_EQ(frm->property("HelpContextID").toInt(), 8004003);
    QTest::keyClicks(frm->Txt1[0], QStringLiteral("Wir bieten an"));
    frm->TabStrip1->setCurrentIndex(2);
    EXPECT_TRUE(frm->Txt1[1]->hasFocus());
    QTest::keyClicks(frm->Txt1[1], QStringLiteral("Rueckruf am Montag"));
    // Back on the head text: what was typed shows again, and nothing is on disk yet.
    frm->TabStrip1->setCurrentIndex(1);
    EXPECT_EQ(frm->Txt1[0]->text(), QStringLiteral("Wir bieten an"));
    // A pointer of 0 means the quote has no head text on disk. Changing tabs must leave it at 0,
    // or Cancel could not discard the text.
    EXPECT_EQ(satz(kSatz0020).PtrTxA, 0);
    ok();
    const GLTyp::AnbotKopf k = satz(kSatz0020);
    ASSERT_GT(k.PtrTxA, 0);
    ASSERT_GT(k.PtrNotiz, 0);
    // A chain is found by its kind, "a" for the head text and "n" for the notes, the quote's
    // number and the pointer kept in the record.
    const QString kopftext = kette(QStringLiteral("a"), QStringLiteral("0020"), k.PtrTxA);
    EXPECT_TRUE(kopftext.startsWith(QStringLiteral("{\\rtf"))) << "the head text is kept as rich text";
    EXPECT_TRUE(kopftext.contains(QStringLiteral("Wir bieten an")));
    EXPECT_EQ(kette(QStringLiteral("n"), QStringLiteral("0020"), k.PtrNotiz),
              QStringLiteral("Rueckruf am Montag"))
        << "the notes as plain text";
    EXPECT_EQ(t(k.Lock), QString());
}

// Cancel still has to write once, to blank the lock set at the activation, but neither the typed
// title nor the typed text may reach the disk.
TEST_F(KopfFenster, CancelWritesOnlyTheLockFieldAndNoText) {
    fuellen();
    // Taken before the window opens, while the lock is still blank. Comparing the whole record
    // covers the fields no other check names.
    const QByteArray vorher = satz(kSatz0020).toBytes();
    const QByteArray kettenVorher = zk::test::ReadFile(z5f);
    Zk4AnbotsKopfFrm* frm = oeffnen(kSatz0020);
    ASSERT_TRUE(frm);
    tippen(L::ImTit, QStringLiteral("Anders"));
    frm->TabStrip1->setCurrentIndex(1);
    QTest::keyClicks(frm->Txt1[0], QStringLiteral("Verworfen"));
    frm->TabStrip1->setCurrentIndex(0);  // the head text is left with a change
    abbrechen();
    EXPECT_FALSE(frm_);
    EXPECT_EQ(satz(kSatz0020).toBytes(), vorher) << "the record as it was, its lock blank again";
    EXPECT_EQ(zk::test::ReadFile(z5f), kettenVorher) << "no text was written";
}

TEST_F(KopfFenster, AQuoteHeldByAnotherUserOrWriteProtectedOpensReadOnlyAndOkWritesNothing) {
    // Two kinds of lock lead to the same result: "ANDER" is another user's, and "******" marks a
    // quote that is write-protected.
    for (const char* sperre : {"ANDER", "******"}) {
        SCOPED_TRACE(sperre);
        fuellen();
        sperreSetzen(kSatz0020, QString::fromLatin1(sperre));
        // Read after the lock is set, so the comparison at the end also shows that Ok leaves the
        // foreign lock in place and doesn't blank it as it would its own.
        const QByteArray vorher = zk::test::ReadFile(z5a);
        Zk4AnbotsKopfFrm* frm = oeffnen(kSatz0020);
        ASSERT_TRUE(frm);
        EXPECT_TRUE(frm->nurLesen());
        for (zk::MaskedLineEdit* box : frm->Im)
            EXPECT_TRUE(box->isReadOnly()) << box->objectName().toStdString();
        // Boxes become read-only, but buttons, choosers and check boxes are disabled. Ok stays
        // enabled and is checked separately below.
        for (QWidget* w :
             std::initializer_list<QWidget*>{frm->Cmd[1], frm->CSCmd[0], frm->CSCmd[1], frm->Cmb1[1],
                                             frm->Cmb1[2], frm->Cmb1[3], frm->Chk, frm->Chk1})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_TRUE(frm->Txt1[0]->isReadOnly());
        EXPECT_TRUE(frm->Cmd[0]->isEnabled()) << "Ok leaves the window";
        EXPECT_EQ(frm->Im[L::ImTit]->boxText(), QStringLiteral("Dachsanierung")) << "the quote is shown";
        // Typed at the key, not set by code, because read-only has to hold against the user's
        // input.
        QTest::keyClicks(frm->Im[L::ImTit], QStringLiteral("xyz"));
        EXPECT_EQ(frm->Im[L::ImTit]->boxText(), QStringLiteral("Dachsanierung"));
        ok();
        EXPECT_EQ(zk::test::ReadFile(z5a), vorher) << "nothing written";
    }
}

// An activation reads the quote the first time and after F9, but not after a mere change of
// windows; reading it then would overwrite the unsaved title and head text.
TEST_F(KopfFenster, APlainSwitchToAnotherWindowKeepsWhatWasTyped) {
    fuellen();
    Zk4AnbotsKopfFrm* frm = oeffnen(kSatz0020);
    ASSERT_TRUE(frm);
    tippen(L::ImTit, QStringLiteral("Ungespeichert"));
    frm->TabStrip1->setCurrentIndex(1);
    QTest::keyClicks(frm->Txt1[0], QStringLiteral("Auch der Kopftext"));
    umschalten();
    ASSERT_TRUE(frm_);
    EXPECT_EQ(frm->aktuellerTab(), 1) << "the activation selects the first tab";
    EXPECT_EQ(frm->Im[L::ImTit]->boxText(), QStringLiteral("Ungespeichert"));
    frm->TabStrip1->setCurrentIndex(1);
    EXPECT_EQ(frm->Txt1[0]->text(), QStringLiteral("Auch der Kopftext"));
    ok();
    EXPECT_EQ(t(satz(kSatz0020).Tit), QStringLiteral("Ungespeichert"));
}

// F9 first saves the header with its texts, then opens the editor, and makes the next activation
// read the quote again. If the save finds no quote, the editor must not open.
TEST_F(KopfFenster, PositionsOpenOnlyWhenTheSaveFoundTheQuoteAndTheNextActivationReadsIt) {
    fuellen();
    AnbotsKopfFensterTest::Oeffner::Protokoll editor;
    const KopfOeffnerAttrappe::PositionenEditor positionenEditor(editor);
    Zk4AnbotsKopfFrm* frm = oeffnen(kSatz0020);
    ASSERT_TRUE(frm);
    tippen(L::ImTit, QStringLiteral("Vor den Positionen"));
    frm->TabStrip1->setCurrentIndex(1);
    QTest::keyClicks(frm->Txt1[0], QStringLiteral("Kopf"));
    // Pressed on the head text tab on purpose: the key has to work from there, save the text just
    // typed, and bring the window back to its first tab.
    QTest::keyClick(frm->Txt1[0], Qt::Key_F9);
    EXPECT_EQ(editor.geoeffnet, 1);
    EXPECT_EQ(editor.pAktion, 1);
    EXPECT_EQ(editor.pCurrSaNr, kSatz0020);
    EXPECT_EQ(editor.pNummer.trimmed(), QStringLiteral("0020")) << "the editor finds the quote by its number";
    EXPECT_EQ(editor.pBackForm.data(), frm);
    EXPECT_EQ(frm->aktuellerTab(), 1);
    GLTyp::AnbotKopf k = satz(kSatz0020);
    EXPECT_EQ(t(k.Tit), QStringLiteral("Vor den Positionen")) << "saved before the editor opens";
    EXPECT_GT(k.PtrTxA, 0) << "the head text once";
    EXPECT_EQ(t(k.Lock), QStringLiteral("TST")) << "the window keeps its lock";

    // Another desk changes the title meanwhile (as the editor might): the next activation reads it.
    k.Tit = BIBModul01::PadRight(QStringLiteral("Vom Editor"), 40);
    // The record was read after the save, so it still holds the window's lock and the pointer to
    // the head text; only the title differs.
    schreiben(kSatz0020, k);
    umschalten();
    EXPECT_EQ(frm->Im[L::ImTit]->boxText(), QStringLiteral("Vom Editor"));

    // The quote deleted by another desk: F9 says so and the editor stays closed.
    andererPlatz([](qint16 a, qint16) {
        qint32 satzNr = kSatz0020, letzter = 0;
        // A failed ASSERT inside the lambda leaves only the lambda; the test itself would go on.
        ASSERT_TRUE(BIBModul01::DB_DeleteOnChannel(a, satzNr, letzter));
    });
    // Announced before the key is pressed, because the message comes up while F9 is being handled.
    ui().expectMessage(QStringLiteral("ist nicht mehr vorhanden"));
    QTest::keyClick(frm->Im[L::ImTit], Qt::Key_F9);
    EXPECT_EQ(editor.geoeffnet, 1);
    EXPECT_TRUE(frm_) << "the window stays";
    // Expected a second time: Cancel goes back to the record to blank the lock and finds it
    // missing as well.
    ui().expectMessage(QStringLiteral("ist nicht mehr vorhanden"));
    abbrechen();
}

// Escape works in stages: from a text tab it leads to the first tab, and from there it closes the
// window only if the setting allows it. Closing this way saves, unlike Cancel.
TEST_F(KopfFenster, EscapeAndTheTabs) {
    Zk4AnbotsKopfFrm* frm = oeffnen(kSatz0020);
    ASSERT_TRUE(frm);
    frm->TabStrip1->setCurrentIndex(2);
    QTest::keyClick(frm->Txt1[1], Qt::Key_Escape);
    EXPECT_EQ(frm->aktuellerTab(), 1) << "Esc on a text tab goes back to the first";
    // The setting is changed while the window is open, so this also shows that it is read at the
    // key and not once at opening.
    zk::inputSettings().MdiChildEscUnload = false;
    QTest::keyClick(frm->Im[L::ImTit], Qt::Key_Escape);
    EXPECT_TRUE(frm_) << "Esc on the first tab closes only when the setting says so";
    zk::inputSettings().MdiChildEscUnload = true;
    tippen(L::ImTit, QStringLiteral("Mit Esc"));
    QTest::keyClick(frm->Im[L::ImTit], Qt::Key_Escape);
    // The window was closed by a key and not through ok() or abbrechen(), so the clearing up is
    // called here before frm_ is asked.
    aufraeumen();
    EXPECT_FALSE(frm_);
    EXPECT_EQ(t(satz(kSatz0020).Tit), QStringLiteral("Mit Esc")) << "closing with Esc saves";
}

TEST_F(KopfFenster, DeleteKeepsTheClosingLineEndAndTheZoomStaysWithinItsRange) {
    Zk4AnbotsKopfFrm* frm = oeffnen(kSatz0020);
    ASSERT_TRUE(frm);
    frm->TabStrip1->setCurrentIndex(1);
    zk::richtext::RichTextControl& text = *frm->Txt1[0];
    QTest::keyClick(&text, Qt::Key_Delete);
    EXPECT_EQ(text.text(), QString()) << "nothing to delete";
    QTest::keyClicks(&text, QStringLiteral("Zeile"));
    QTest::keyClick(&text, Qt::Key_Return);
    ASSERT_EQ(text.text(), QStringLiteral("Zeile\r\n"));
    // Position 5 is just behind "Zeile" and in front of the line end, so Delete would take the
    // line end away if it were not kept.
    text.setSelStart(5);
    QTest::keyClick(&text, Qt::Key_Delete);
    EXPECT_EQ(text.text(), QStringLiteral("Zeile\r\n")) << "the line end that closes the text stays";
    text.setSelStart(0);
    // A length of -1 selects from the start to the end of the text, the closing line end included;
    // Delete still leaves that one behind.
    text.setSelLength(-1);
    QTest::keyClick(&text, Qt::Key_Delete);
    EXPECT_EQ(text.text(), QStringLiteral("\r\n")) << "all but the closing line end";

    zk::richtext::RichTextStatusBar& leiste = *frm->TXStatBar1[0];
    // The step is a direction, not an amount: 1 enlarges by 5 and 2 reduces by 5, held between 10
    // and 400. So 395 becomes 400, 400 stays, and 12 becomes 10 instead of 7.
    const struct {
        int zoom, schritt, danach;
    } faelle[] = {{400, 1, 400}, {395, 1, 400}, {12, 2, 10}, {100, 2, 95}, {100, 1, 105}};
    for (const auto& f : faelle) {
        text.setZoom(f.zoom);
        // The signal is sent straight from the status bar of the head text, so the test covers its
        // connection to the text control without using the mouse.
        emit leiste.zoomStep(f.schritt);
        EXPECT_EQ(text.zoom(), f.danach) << f.zoom << " step " << f.schritt;
    }
    abbrechen();
}

// A wrong date and an empty one are treated differently: the first brings a message and the old
// date back, the second is accepted and stored as 0.
TEST_F(KopfFenster, AWrongDateIsRefusedByTheDateBoxWhichKeepsItsDateAndAnEmptyOneStoresNoDay) {
    fuellen();
    Zk4AnbotsKopfFrm* frm = oeffnen(kSatz0020);
    ASSERT_TRUE(frm);
    const QString vorher = frm->Im[L::ImDat]->boxText();
    ASSERT_FALSE(vorher.trimmed().isEmpty());
    // The box needs the focus first, because the date is checked when the box is left.
    frm->Im[L::ImDat]->setFocus();
    frm->Im[L::ImDat]->setBoxText(QStringLiteral("31.02.2026"));
    ui().expectMessage(QString());  // the date check's own message
    verlassen(L::ImDat);
    // The wrong date is not taken, and the box keeps the date it held.
    EXPECT_EQ(frm->Im[L::ImDat]->boxText(), vorher);
    frm->Im[L::ImDat]->setFocus();
    frm->Im[L::ImDat]->setBoxText(QString());
    verlassen(L::ImDat);
    EXPECT_EQ(frm->Im[L::ImDat]->typedCharacters().trimmed(), QString());
    // Set without visiting the box, so no leaving takes place; Ok must still store the date as a
    // day number.
    frm->Im[L::ImEriDat]->setBoxText(QStringLiteral("01.04.2026"));
    ok();
    const GLTyp::AnbotKopf k = satz(kSatz0020);
    EXPECT_EQ(k.Dat, 0);
    EXPECT_EQ(k.EriDat, zk::EDate2Num(QStringLiteral("01.04.2026")));
}

// Pins the order of the boxes. The window and these tests address them by index, so an inserted or
// moved box would bind values to the wrong field.
TEST_F(KopfFenster, EachBoxIsBoundToItsFieldWithItsLimitAndCode) {
    Zk4AnbotsKopfFrm* frm = oeffnen(kSatz0020);
    ASSERT_TRUE(frm);
    // By index: the boxes shared with the order's window, and the quote's own reminder
    // date and approval (by, on).
    const QString erwartet = QStringLiteral(
        "Tit 40 a|Zei 10 a|AOrt 15 a| 10 d|KdNr 10 M|Adr1 40 a|Adr2 40 a|Adr3 40 a|"
        "Str 40 a|Plz 7 A|Ort1 40 a|Ort2 40 a| 10 #,0.00;;\\ \\| 10 #,0.00;;\\ \\|"
        " 10 #,0.00;;\\ \\|BauVorh 10 M| 10 d|Adr4 40 a|LandID 2 M|FWaeh 3 A|"
        " 10 #,0.00000;;\\ \\|ZusNr 10 a| 10 d");
    // One entry for each box, in index order: field name, limit, input code. Number and date boxes
    // have no field name here, so their entries begin with a blank. The "\|" inside a number
    // format belongs to the format and doesn't separate entries.
    EXPECT_EQ(AnbotsKopfFensterTest::Boxen(frm->Im), erwartet);
}

}  // namespace Zk4AnbotsKopfFrmTestDetail
