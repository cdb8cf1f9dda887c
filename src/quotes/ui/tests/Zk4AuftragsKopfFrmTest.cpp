// The order header window as the user works it: opened as a child window of
// the main window's area and loaded on its frame's activation, Ok and Cancel
// on disk, read-only orders, the texts written by their changed flags, F2
// and F3 by box, the positions and the reload after them, and the VAT-number
// check on a scripted desktop.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

#include <QTemporaryDir>

#include "addresses/ui/ADRSuchen3Frm.h"
#include "base/core/FolderSettings.h"
#include "base/core/InputSettings.h"
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "documents/ui/tests/KopfFensterFixture.h"
#include "documents/ui/tests/LueckenListeAttrappe.h"
#include "grid/ui/GridWidget.h"
#include "quotes/core/tests/AuftragsKopfTestSupport.h"
#include "quotes/ui/AnboteAnmelden.h"
#include "quotes/ui/Zk4AuftragsKopfFenster.h"
#include "quotes/ui/Zk4AuftragsKopfFrm.h"
#include "quotes/ui/tests/AnbotsKopfFensterTest.h"
#include "quotes/ui/tests/KopfSuchTasten.h"
#include "quotes/ui/tests/KopfTextbausteinTest.h"
#include "richtext/core/tests/SpellTestSupport.h"
#include "richtext/ui/RichTextControl.h"
#include "shell/core/tests/RecordingPrograms.h"
#include "shell/core/tests/TestShell.h"
#include "shell/hooks/ShellCommands.h"
#include "texts/core/tests/TextbausteinTestSupport.h"
#include "texts/ui/frmTBSuche.h"
#include "ui/core/DialogRegistry.h"
#include "ui/core/WindowGallery.h"
#include "ui/widgets/MainWindowAccess.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace Zk4AuftragsKopfFrmTestDetail {

using AnbotsKopfFensterTest::Oeffner;
using AuftragsKopfTest::kSatz0020;
using L = AuftragsKopfLogik;

// Record fields are fixed in width and padded with blanks, so a field is trimmed before it is
// compared. A cleared six-character lock then equals an empty string.
QString T(const QString& feld) { return zk::QPRTrim(feld); }

// Fixture for the tests below: a project on disk with one prepared order, the list window and the
// area that holds the child windows. The tests open the header window with oeffnen() and close it
// with ok(), abbrechen() or Esc. After that frm_ is expected to be null, and a raw pointer kept
// from oeffnen() must no longer be used.
class AuftragsKopfFenster : public KopfFensterTest::Fenster<AuftragsKopfTest::Projekt, Zk4AuftragsKopfFrm,
                                                            zk::fenster::AuftragsKopf> {
protected:
    // The base project comes first, because the address and the order are written into its files.
    // The order is read, changed and written back whole, so the fields not named here keep the
    // values the project gave them.
    void SetUp() override {
        AuftragsKopfTest::Projekt::SetUp();
        AnboteAnmelden(shell_);
        adresse(QStringLiteral("HUBER"), QStringLiteral("Huber Bau"), QStringLiteral("AT"));
        GLTyp::AuftragKopf k = auftrag(kSatz0020);
        // The padding widths are those of the record fields: 40 for the title, 10 for the customer
        // number, 14 for the VAT number. The last test of this file expects the same limits on the
        // boxes.
        k.Tit = BIBModul01::PadRight(QStringLiteral("Lagerhalle"), 40);
        k.KdNr = BIBModul01::PadRight(QStringLiteral("HUBER"), 10);
        k.UIDNr = BIBModul01::PadRight(QStringLiteral("ATU1"), 14);
        k.Adr1 = BIBModul01::PadRight(QStringLiteral("Huber Bau"), 40);
        k.Dat = zk::EDate2Num(QStringLiteral("14.03.2026"));
        // Status 0 shows as "Offen" and is the value StatusChanged() starts from. The tests that
        // change the status use 1.
        k.Stat = 0;
        // The head text is a chain in the text file under the letter "d", the notes one under "e".
        // The header only holds the pointer to the chain, so the pointer returned here has to be
        // stored in the record before the record is written.
        k.PtrTxD = ketteSchreiben(QStringLiteral("d"), QStringLiteral("0020"), QStringLiteral("Alter Kopf"));
        auftragSchreiben(kSatz0020, k);
    }
    void standIn(const QString& klasse, Oeffner::Protokoll& p) { standInFuer<Oeffner>(klasse, p); }
};

TEST_F(AuftragsKopfFenster, InTheMainWindowsAreaItLoadsOnItsTurnAndOkWritesTheOrder) {
    // Opening already writes to disk: the order's lock field then holds the user's sign "TST",
    // which is checked below and must be gone again after Ok.
    Zk4AuftragsKopfFrm* frm = oeffnen(kSatz0020);
    ASSERT_TRUE(frm);
    EXPECT_EQ(frm->windowTitle(), QStringLiteral("Auftragskopfdaten"));
    QMdiSubWindow* rahmen = zk::KindFensterRahmen(*frm);
    ASSERT_TRUE(rahmen);
    EXPECT_FALSE(rahmen->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(liste_.isVisible()) << "the list hides while its header window is open";
    EXPECT_EQ(T(auftrag(kSatz0020).Lock), QStringLiteral("TST"));
    // The label shows the number with its padding, four digits and six blanks, so this comparison
    // is made without trimming.
    EXPECT_EQ(frm->L[1]->text(), QStringLiteral("0020      "));
    EXPECT_EQ(frm->Im[L::ImTit]->boxText(), QStringLiteral("Lagerhalle"));
    EXPECT_EQ(frm->Im[L::ImUIDNr]->boxText(), QStringLiteral("ATU1"));
    EXPECT_EQ(frm->Cmb1[0]->currentText(), QStringLiteral("Offen"));
    EXPECT_EQ(frm->Txt1[0]->text().trimmed(), QStringLiteral("Alter Kopf"));
    // The status was loaded as 0 and nothing has been chosen yet. Choosing index 1 further down
    // makes the same call return true.
    EXPECT_FALSE(frm->StatusChanged());
    frm->Im[L::ImTit]->setBoxText(QStringLiteral("Halle Süd"));
    frm->Cmb1[0]->setCurrentIndex(1);
    EXPECT_TRUE(frm->StatusChanged());
    bool gemeldet = false, statusGeaendert = false;
    // The status is read inside the slot because the window may be gone once ok() returns. The
    // results are kept in locals of the test for the same reason, and the window as context object
    // ends the connection with it.
    QObject::connect(frm, &Zk4AuftragsKopfFrm::OnFormUnload, frm, [&] {
        gemeldet = true;
        statusGeaendert = frm->StatusChanged();
    });
    ok();
    EXPECT_TRUE(gemeldet);
    EXPECT_TRUE(statusGeaendert) << "read while the window still exists";
    // The frame need not leave the area at once, so the check runs the event loop until the list
    // of child windows is empty. Only then is the list window expected to be back.
    QTRY_VERIFY(flaeche_.subWindowList().isEmpty());
    EXPECT_TRUE(liste_.isVisible());
    const GLTyp::AuftragKopf k = auftrag(kSatz0020);
    EXPECT_EQ(T(k.Tit), QStringLiteral("Halle Süd"));
    EXPECT_EQ(k.Stat, 1);
    EXPECT_EQ(T(k.Lock), QString());
    EXPECT_EQ(kette(QStringLiteral("d"), QStringLiteral("0020"), k.PtrTxD), QStringLiteral("Alter Kopf"))
        << "an unchanged head text is not written";
}

TEST_F(AuftragsKopfFenster, BothTextsStayInTheWindowAcrossTabsAndAreWrittenWithTheHeader) {
    Zk4AuftragsKopfFrm* frm = oeffnen(kSatz0020);
    ASSERT_TRUE(frm);
    // Tab 1 holds the boxes, tab 2 the head text in Txt1[0], tab 3 the notes in Txt1[1].
    frm->TabWaehlen(2);
    // The keys go in at the start of the loaded text, which gives "Neu: Alter Kopf". The cursor
    // has not been moved since loading.
    QTest::keyClicks(frm->Txt1[0], QStringLiteral("Neu: "));
    frm->TabWaehlen(3);
    QTest::keyClicks(frm->Txt1[1], QStringLiteral("Notiz"));
    frm->TabWaehlen(1);
    // A pointer of 0 means that the order has no notes chain yet. It stays 0 after the notes tab
    // is left, and only Ok creates the chain and stores its pointer.
    EXPECT_EQ(auftrag(kSatz0020).PtrTxE, 0) << "nothing written when the tab is left";
    EXPECT_TRUE(frm->Txt1[0]->text().contains(QStringLiteral("Neu: Alter Kopf")));
    ok();
    const GLTyp::AuftragKopf k = auftrag(kSatz0020);
    EXPECT_TRUE(kette(QStringLiteral("d"), QStringLiteral("0020"), k.PtrTxD)
                    .contains(QStringLiteral("Neu: Alter Kopf")));
    EXPECT_EQ(kette(QStringLiteral("e"), QStringLiteral("0020"), k.PtrTxE).trimmed(),
              QStringLiteral("Notiz"));
}

TEST_F(AuftragsKopfFenster, CancelWritesOnlyTheLockField) {
    Zk4AuftragsKopfFrm* frm = oeffnen(kSatz0020);
    ASSERT_TRUE(frm);
    // Both files are read after the window has opened, so the order file already contains the lock
    // "TST". Read earlier, it could not show what Cancel itself changes.
    const QByteArray gesperrt = zk::test::ReadFile(z5g), fdatei = zk::test::ReadFile(z5f);
    frm->Im[L::ImTit]->setBoxText(QStringLiteral("Verworfen"));
    frm->TabWaehlen(2);
    QTest::keyClicks(frm->Txt1[0], QStringLiteral("Verworfen"));
    abbrechen();
    EXPECT_FALSE(frm_);
    QByteArray erwartet = gesperrt;
    // Records are 512 bytes long and counted from 1, with the six-byte lock at offset 464. For
    // record 3 that is 2 * 512 + 464 = 1488. Blanking these bytes in the copy gives the one
    // difference allowed; the comparison covers every other byte of the file.
    erwartet.replace((kSatz0020 - 1) * 512 + 464, 6, "      ");
    EXPECT_EQ(zk::test::ReadFile(z5g), erwartet);
    EXPECT_EQ(zk::test::ReadFile(z5f), fdatei);
}

TEST_F(AuftragsKopfFenster, AnOrderHeldElsewhereOpensReadOnlyAndOkWritesNothing) {
    // Two kinds of lock lead to the same result: the sign of another user and the six asterisks of
    // a write-protected record.
    for (const char* sperre : {"XY", "******"}) {
        SCOPED_TRACE(sperre);
        auftragSperren(kSatz0020, QString::fromLatin1(sperre));
        // The files are read again in each round, after the lock is set, since the two rounds
        // differ in the lock field.
        const QByteArray vorher = zk::test::ReadFile(z5g), fdatei = zk::test::ReadFile(z5f);
        Zk4AuftragsKopfFrm* frm = oeffnen(kSatz0020);
        ASSERT_TRUE(frm);
        EXPECT_TRUE(frm->nurLesen());
        // The window has 21 boxes, index 0 to 20. Boxes and texts are set read-only, while the
        // buttons, combo boxes and check boxes below are disabled.
        for (int i = 0; i < 21; ++i) EXPECT_TRUE(frm->Im[size_t(i)]->isReadOnly()) << i;
        for (QWidget* w :
             std::initializer_list<QWidget*>{frm->Cmd[1], frm->Cmb1[0], frm->Cmb1[2], frm->Cmb1[3],
                                             frm->Chk[0], frm->Chk[1], frm->CSCmd[0], frm->CSCmd[1]})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_TRUE(frm->Txt1[0]->isReadOnly());
        ok();
        // The whole file must be the same, lock field included: closing an order held elsewhere
        // must not clear the other holder's lock as Ok does with its own.
        EXPECT_EQ(zk::test::ReadFile(z5g), vorher);
        EXPECT_EQ(zk::test::ReadFile(z5f), fdatei);
    }
}

TEST_F(AuftragsKopfFenster, F2AndF3OpenTheSearchOfTheFocusedBox) {
    Zk4AuftragsKopfFrm* frm = oeffnen(kSatz0020);
    ASSERT_TRUE(frm);
    // Prepares the address search that the next key press should open. The search gets the key as
    // a number, 113 for F2 and 114 for F3, and the text it starts with: F2 on the customer number
    // starts at "HUBER", F3 starts empty.
    const auto adressSuche = [this](int taste, const char* start) {
        KopfSuchTasten::AdressSuche(ui(), taste, start);
    };
    // Each row names a box, a key and the window expected from it. An empty function stands for a
    // key that opens nothing in that box, such as F3 on the date, where only F2 has a search.
    KopfSuchTasten::Durchlaufen(
        ui(), frm->Im, L::ImKdNr,
        {
            {L::ImKdNr, Qt::Key_F2, [&] { adressSuche(113, "HUBER"); }},
            {L::ImKdNr, Qt::Key_F3, [&] { adressSuche(114, ""); }},
            // starts at the order's customer
            {L::ImAdr2, Qt::Key_F2, [&] { adressSuche(113, "HUBER"); }},
            {L::ImOrt2, Qt::Key_F3, [&] { adressSuche(114, ""); }},
            {L::ImBauVorh, Qt::Key_F2, [&] { adressSuche(113, ""); }},
            {L::ImDat, Qt::Key_F2, [this] { KopfSuchTasten::Fenster(ui(), "DatumSucheFrm"); }},
            // Elsewhere the keys do nothing.
            {L::ImTit, Qt::Key_F2, [] {}},
            {L::ImAdr4, Qt::Key_F2, [] {}},
            {L::ImLandID, Qt::Key_F2, [] {}},
            {L::ImDat, Qt::Key_F3, [] {}},
            {L::ImZuLo, Qt::Key_F3, [] {}},
        });
    // The caption of the first search item follows the box.
    frm->Im[L::ImDat]->setFocus();
    // The caption changes in answer to the focus, so pending events are handled before it is read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(frm->menBA[0]->text().startsWith(QStringLiteral("Datum suchen")));
    frm->Im[L::ImKdNr]->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(frm->menBA[0]->text().startsWith(QStringLiteral("Adresse nach &Nummer suchen")));
    abbrechen();
}

TEST_F(AuftragsKopfFenster, OnlyTheReturnFromThePositionsReadsTheHeaderAgain) {
    Oeffner::Protokoll editor, adressen;
    const KopfOeffnerAttrappe::PositionenEditor positionenEditor(editor);
    standIn(QStringLiteral("ADRBearbeitenFrm"), adressen);
    Zk4AuftragsKopfFrm* frm = oeffnen(kSatz0020);
    ASSERT_TRUE(frm);
    frm->werkzeug(QStringLiteral("ID_ADR"));
    EXPECT_EQ(adressen.geoeffnet, 1);
    EXPECT_EQ(adressen.StartMatch, QStringLiteral("HUBER"));
    EXPECT_EQ(T(auftrag(kSatz0020).Lock), QStringLiteral("TST")) << "the lock stays through the save";
    // Another desk changes the title; coming back from the address editor reads nothing.
    GLTyp::AuftragKopf k = auftrag(kSatz0020);
    // The title is changed on disk only. The window still shows "Lagerhalle", and after
    // umschalten() that tells whether the header was read again.
    k.Tit = BIBModul01::PadRight(QStringLiteral("Von außen"), 40);
    auftragSchreiben(kSatz0020, k);
    umschalten();
    EXPECT_EQ(frm->Im[L::ImTit]->boxText(), QStringLiteral("Lagerhalle"));

    frm->Im[L::ImTit]->setBoxText(QStringLiteral("Vor den Positionen"));
    frm->menBA_Click(3);
    EXPECT_EQ(editor.geoeffnet, 1);
    EXPECT_EQ(editor.pAktion, 6) << "the editor on an order";
    EXPECT_EQ(editor.pCurrSaNr, kSatz0020);
    // The header is saved before the editor opens, so the editor works on the title just typed.
    // This save also replaces the title "Von außen" written above.
    EXPECT_EQ(T(auftrag(kSatz0020).Tit), QStringLiteral("Vor den Positionen"));
    // Read afresh, because the copy in k still holds the title from before the save and writing it
    // back would undo that save.
    k = auftrag(kSatz0020);
    k.Tit = BIBModul01::PadRight(QStringLiteral("Vom Editor"), 40);
    k.Stat = 1;
    auftragSchreiben(kSatz0020, k);
    umschalten();
    // This time the return does read the header: the box takes the title from disk. The status
    // read is 1 and becomes the new starting value, so StatusChanged() is false although the
    // window first loaded 0.
    EXPECT_EQ(frm->Im[L::ImTit]->boxText(), QStringLiteral("Vom Editor"));
    EXPECT_FALSE(frm->StatusChanged()) << "compared with the status read again";
    abbrechen();
}

TEST_F(AuftragsKopfFenster, TheVatCheckOpensTheMachineWideWebAddressOrTheBuiltInPage) {
    zk::test::RecordingProgramsScope programme;
    zk::folderSettings().gBrowserBefehl = QStringLiteral("/usr/bin/xdg-open");
    Zk4AuftragsKopfFrm* frm = oeffnen(kSatz0020);
    ASSERT_TRUE(frm);
    const QString eingebaut = L::UidNrAdresseEingebaut();
    const struct {
        const char* wert;
        QString erwartet;
    } faelle[] = {
        {"", eingebaut},
        {"http://uid.example.org/pruefen", QStringLiteral("http://uid.example.org/pruefen")},
        {"https://uid.example.org/?l=de", QStringLiteral("https://uid.example.org/?l=de")},
        {"xterm -e sh", eingebaut},
        {"file:///bin/sh", eingebaut},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.wert);
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_LOCAL_MACHINE, zk::programIdentity().gCommonKey,
                                 QStringLiteral("UIDNrCheck"), QString::fromUtf8(c.wert));
        // The records are emptied for each row, otherwise the addresses of earlier rows would
        // count again.
        programme->opened.clear();
        programme->started.clear();
        emit frm->LL2->linkActivated(QStringLiteral("uid"));
        // An address may be opened directly or passed as an argument to the browser command, so
        // both records go into one list. As the list must equal a single entry, a second opening
        // or an address split into several arguments would fail.
        QStringList geoeffnet;
        for (const QUrl& u : programme->opened) geoeffnet << u.toString();
        for (const auto& s : programme->started) {
            EXPECT_EQ(s.program, QStringLiteral("/usr/bin/xdg-open")) << "never through a shell";
            geoeffnet << s.arguments;
        }
        EXPECT_EQ(geoeffnet, QStringList{c.erwartet});
        EXPECT_EQ(BIBModul01::Reg_GetValue(BIBModul01::HKEY_LOCAL_MACHINE, zk::programIdentity().gCommonKey,
                                           QStringLiteral("UIDNrCheck"))
                      .toString(),
                  QString::fromUtf8(c.wert))
            << "the built-in address is not written back";
    }
    abbrechen();
}

using KopfFensterTest::WalkListe;

TEST_F(AuftragsKopfFenster, TheBlankWalkShowsTheFirstBlankOfTheLoadedHeadTextAndCtrlLGoesOnToOk) {
    GLTyp::AuftragKopf k = auftrag(kSatz0020);
    // The new chain's pointer replaces the one from SetUp. The first blank begins after "Menge ",
    // at position 6, which is the selection start expected below.
    k.PtrTxD = ketteSchreiben(QStringLiteral("d"), QStringLiteral("0020"),
                              QStringLiteral("Menge <$> m, Preis <$> EUR"));
    auftragSchreiben(kSatz0020, k);
    Zk4LueckenSerachSlot::Scope<> slot;
    std::shared_ptr<Zk4LueckenSerachCls> walk = Zk4LueckenSerachCls::Neu();
    WalkListe liste;
    // The walk opens the header window through this function, so the test gets the window from
    // frm_ and not from a return value.
    liste.kopf = [this] { oeffnen(kSatz0020); };
    walk->ListeAnmelden(Zk4LueckenSerachCls::Art::Auftrag, &liste);
    walk->StartSearch();
    walk->SearchInAuftrag();
    ASSERT_TRUE(frm_);
    // The change to the head text tab may come only with later events, so the test waits for it
    // before it looks at the selection.
    QTRY_COMPARE(frm_->aktuellerTab(), 2);
    zk::richtext::RichTextControl& text = *frm_->Txt1[0];
    EXPECT_EQ(text.selText(), QStringLiteral("<$>")) << "the first blank of the text as loaded";
    EXPECT_EQ(text.selStart(), 6);
    // Typing replaces the selected blank, which makes the text "Menge 12 m, Preis <$> EUR". Ctrl+L
    // then selects the blank that is left.
    QTest::keyClicks(&text, QStringLiteral("12"));
    QTest::keyClick(&text, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(text.selText(), QStringLiteral("<$>")) << "the next blank";
    QTest::keyClicks(&text, QStringLiteral("80"));
    QTest::keyClick(&text, Qt::Key_L, Qt::ControlModifier);
    // The last Ctrl+L has closed the window, so the reference text must not be used from here on.
    // The clean-up runs before frm_ is checked.
    aufraeumen();
    EXPECT_FALSE(frm_) << "no blank left: Ok";
    EXPECT_TRUE(kette(QStringLiteral("d"), QStringLiteral("0020"), auftrag(kSatz0020).PtrTxD)
                    .contains(QStringLiteral("Menge 12 m, Preis 80 EUR")));
    // The list is a local object, so it is taken off the walk before it goes out of scope.
    walk->ListeAbmelden(&liste);
    Zk4LueckenSerachCls::Freigeben(walk);
}

TEST_F(AuftragsKopfFenster, TextModulesMarkedForOrdersGoIntoTheTextOfTheTabShown) {
    zk::folderSettings().gTextbausteinPf = path(QStringLiteral("Texte"));
    using Modul = TextbausteinTest::Modul;
    // The mark is a field of seven characters with the X in third place for orders. Module 3 has
    // its X in first place, so the selection is expected to offer two modules and not three.
    const QString flags = QStringLiteral("  X    ");
    KopfTextbausteinTest::Anlegen(flags, {Modul(QStringLiteral("3"), QStringLiteral("Anbot"),
                                                QStringLiteral("X      "), QStringLiteral("A"))});
    // Prepares the answer to the selection window. It has to be called before the insertion that
    // opens this window.
    const auto waehlen = [this, &flags](const char* nummer) {
        KopfTextbausteinTest::Waehlen(ui(), flags, 2, "the modules marked for orders", nummer, true);
    };
    Zk4AuftragsKopfFrm* frm = oeffnen(kSatz0020);
    ASSERT_TRUE(frm);
    frm->TabWaehlen(2);
    zk::richtext::RichTextControl& kopf = *frm->Txt1[0];
    // The cursor goes to the end and a blank is typed, so the module follows the loaded text:
    // "Alter Kopf", a blank, "frei Baustelle". Without this it would go in at the start.
    kopf.moveCursor(QTextCursor::End);
    QTest::keyClicks(&kopf, QStringLiteral(" "));
    waehlen("1");
    KopfTextbausteinTest::Einfuegen(kopf, QStringLiteral("Alter Kopf frei Baustelle"));
    frm->TabWaehlen(3);
    waehlen("2");
    KopfTextbausteinTest::Einfuegen(*frm->Txt1[1], QStringLiteral("Nur Text"));
    ok();
    const GLTyp::AuftragKopf k = auftrag(kSatz0020);
    KopfTextbausteinTest::Geschrieben(kette(QStringLiteral("d"), QStringLiteral("0020"), k.PtrTxD),
                                      kette(QStringLiteral("e"), QStringLiteral("0020"), k.PtrTxE));
}

TEST_F(AuftragsKopfFenster, TheSpellCheckOfTheNotesIsWrittenWithTheHeader) {
    QTemporaryDir dir;
    const QString ordner = dir.path();
    zk::richtext::SpellCheckServiceSlot::Scope<> service;
    // The folder name is captured by value; the temporary folder itself is a local of the test and
    // lasts until its end.
    service->open = [ordner] { return SpellTest::SmallDictionary(ordner); };
    GLTyp::AuftragKopf k = auftrag(kSatz0020);
    k.PtrTxE = ketteSchreiben(QStringLiteral("e"), QStringLiteral("0020"), QStringLiteral("Dach frie Haus"));
    auftragSchreiben(kSatz0020, k);
    Zk4AuftragsKopfFrm* frm = oeffnen(kSatz0020);
    ASSERT_TRUE(frm);
    frm->werkzeug(QStringLiteral("ID_RPR"));  // on the first tab: nothing
    frm->TabWaehlen(3);
    // The expected correction is set up first, because Ctrl+R on the next line starts the check at
    // once.
    rechtschreibungErwarten("frie", "frei");
    QTest::keyClick(frm->Txt1[1], Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(frm->Txt1[1]->text(), QStringLiteral("Dach frei Haus"));
    ok();
    EXPECT_EQ(kette(QStringLiteral("e"), QStringLiteral("0020"), auftrag(kSatz0020).PtrTxE),
              QStringLiteral("Dach frei Haus"));
}

TEST_F(AuftragsKopfFenster, EscOnTheNotesGoesBackToTheFirstTabAndOnTheHeadTextClosesBySetting) {
    Zk4AuftragsKopfFrm* frm = oeffnen(kSatz0020);
    ASSERT_TRUE(frm);
    frm->TabWaehlen(3);
    QTest::keyClick(frm->Txt1[1], Qt::Key_Escape);
    EXPECT_EQ(frm->aktuellerTab(), 1) << "Esc on the notes goes back to the first tab";
    frm->TabWaehlen(2);
    zk::inputSettings().MdiChildEscUnload = false;
    QTest::keyClick(frm->Txt1[0], Qt::Key_Escape);
    EXPECT_TRUE(frm_) << "closes only when the setting says so";
    EXPECT_EQ(frm->aktuellerTab(), 2);
    zk::inputSettings().MdiChildEscUnload = true;
    // The title is changed just before the closing Esc, so the record on disk shows whether Esc
    // saved like Ok or dropped the change like Cancel.
    frm->Im[L::ImTit]->setBoxText(QStringLiteral("Mit Esc"));
    QTest::keyClick(frm->Txt1[0], Qt::Key_Escape);
    aufraeumen();
    EXPECT_FALSE(frm_);
    EXPECT_EQ(T(auftrag(kSatz0020).Tit), QStringLiteral("Mit Esc")) << "closing with Esc saves";
}

TEST_F(AuftragsKopfFenster, EachBoxIsBoundToItsFieldWithItsLimitAndCode) {
    Zk4AuftragsKopfFrm* frm = oeffnen(kSatz0020);
    ASSERT_TRUE(frm);
    // By index: the boxes shared with the quote's window, and the order's own VAT number.
    const QString erwartet = QStringLiteral(
        "Tit 40 a|BauVorh 10 M|Zei 10 a|AOrt 15 a| 10 d|KdNr 10 M|UIDNr 14 M|Adr1 40 a|"
        "Adr2 40 a|Adr3 40 a|Adr4 40 a|Str 40 a|Plz 7 A|Ort1 40 a|"
        "Ort2 40 a|LandID 2 M| 10 #,0.00;;\\ \\| 10 #,0.00;;\\ \\| 10 #,0.00;;\\ \\|"
        "FWaeh 3 A| 10 #,0.00000;;\\ \\");
    // Boxen() gives one entry per box in index order: the bound field, the length limit and the
    // input code. "UIDNr 14 M" is the VAT number with 14 characters and code M; an entry without a
    // name, such as " 10 d", has no field name to show. A box added, moved or bound to another
    // field changes this string.
    EXPECT_EQ(AnbotsKopfFensterTest::Boxen(frm->Im), erwartet);
}

}  // namespace Zk4AuftragsKopfFrmTestDetail
