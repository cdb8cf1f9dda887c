// The quote header window's commands: F2 and F3 by the focused control,
// the enabled states of menu and toolbar, the text modules, the contact
// persons and the country list, the contact a sent quote leaves in the
// maker-internal mode, the spell check, the address editor, the calendar
// export and the blank walk.
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <optional>

#include "addresses/ui/ADRSuchen3Frm.h"
#include "base/core/DateUtil.h"
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "documents/ui/tests/KopfFensterFixture.h"
#include "documents/ui/tests/LueckenListeAttrappe.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/ToolbarBuilder.h"
#include "grid/ui/Tq4ArrayViewerFrm.h"
#include "quotes/ui/tests/AnbotsKopfFensterTest.h"
#include "quotes/ui/tests/KopfSuchTasten.h"
#include "quotes/ui/tests/KopfTextbausteinTest.h"
#include "richtext/core/tests/SpellTestSupport.h"
#include "richtext/ui/RichTextControl.h"
#include "texts/core/tests/TextbausteinTestSupport.h"
#include "texts/ui/frmTBSuche.h"
#include "ui/dialogs/DatumSucheFrm.h"

namespace Zk4AnbotsKopfBefehleTestDetail {

using AnbotsKopfFensterTest::Fenster;
using AnbotsKopfFensterTest::Oeffner;
using AnbotsKopfTest::kSatz0020;
using L = AnbotsKopfLogik;

// Prepares quote 0020 with a customer, a title, a sign and a place, plus two addresses in
// different countries. The helpers write records and text chains straight into the files, so a
// test calls them before it opens the window, which reads the header on activation. After `ok` the
// tests read the same files back to see what the window stored.
class KopfBefehle : public Fenster {
protected:
    void SetUp() override {
        Fenster::SetUp();
        adresse(QStringLiteral("HUBER"), QStringLiteral("Huber Bau"), QStringLiteral("AT"));
        adresse(QStringLiteral("MAIER"), QStringLiteral("Maier Holz"), QStringLiteral("DE"));
        GLTyp::AnbotKopf k = satz(kSatz0020);
        // The record's text fields have fixed widths and are padded to them; the tests strip the
        // blanks again with `t`. Title, sign and place turn up later in the contact and in the
        // calendar entry.
        k.Tit = BIBModul01::PadRight(QStringLiteral("Dachsanierung"), 40);
        k.KdNr = BIBModul01::PadRight(QStringLiteral("HUBER"), 10);
        k.Zei = BIBModul01::PadRight(QStringLiteral("MK"), 10);
        k.AOrt = BIBModul01::PadRight(QStringLiteral("Linz"), 15);
        schreiben(kSatz0020, k);
    }
    // The toolbar item `key` is enabled.
    bool an(const char* key) const {
        // Asks the window in `frm_`, so one must be open.
        return frm_->ToBa1->itemByKey(QString::fromLatin1(key))->action->isEnabled();
    }
    // The head text of quote "0020" written as its chain.
    void kopftext(const QString& text) {
        // Reads the record, writes the text as a chain and stores the chain's start in the header.
        // Without that pointer the window would not find the text.
        GLTyp::AnbotKopf k = satz(kSatz0020);
        k.PtrTxA = ketteSchreiben(QStringLiteral("a"), QStringLiteral("0020"), text);
        schreiben(kSatz0020, k);
    }
    // Contact persons of the address `match`.
    void ansprechpersonen(const QString& match, const QStringList& namen) {
        // Loads the address, sets its persons and writes both back: first the persons, then the
        // address record itself.
        ADRV3Cls a;
        ASSERT_TRUE(a.OpenADR(100));
        QString m = match;
        qint32 n = a.SucheADR(m);
        ASSERT_GT(n, 0);
        a.GetADR(n);
        a.DimAnspPers();
        // The list counts from 0, the address's persons from 1.
        for (int i = 0; i < namen.size(); ++i) {
            // "Frau Eva Huber" is split at the blanks into salutation and two name parts. A
            // missing part becomes an empty string.
            const QStringList teile = namen.at(i).split(u' ');
            a.apAnr(i + 1, teile.value(0));
            a.apNam1(i + 1, teile.value(1));
            a.apNam2(i + 1, teile.value(2));
        }
        ASSERT_TRUE(a.PutAnspPers());
        ASSERT_TRUE(a.PutADR());
        a.CloseADR();
    }
    // The contacts of the address `match`: their subjects and "who".
    QStringList kontakte(const QString& match) {
        ADRV3Cls a;
        // EXPECT and not ASSERT, since the function returns a value. An unknown address gives an
        // empty list.
        EXPECT_TRUE(a.OpenADR(102));
        QString m = match;
        qint32 n = a.SucheADR(m);
        QStringList out;
        if (n > 0) {
            a.GetADR(n);
            // GetKont reports the number of contacts through its argument; they are counted from
            // 1.
            qint16 anzahl = 0;
            a.GetKont(anzahl);
            for (int i = 1; i <= anzahl; ++i)
                out << zk::QPRTrim(a.koThem(i)) + u'|' + zk::QPRTrim(a.koWer(i));
        }
        a.CloseADR();
        return out;
    }
};

// Goes through one control of each kind and compares toolbar, menu and menu caption after the
// focus has moved. The second half opens the window again with the two editors registered.
TEST_F(KopfBefehle, TheEnabledStatesFollowTheFocusedControl) {
    Zk4AnbotsKopfFrm* frm = oeffnen(kSatz0020);
    ASSERT_TRUE(frm);
    const struct Fall {
        const char* was;
        // A function and not a plain pointer, because the text control must have its tab page in
        // front before it can take the focus.
        std::function<QWidget*(Zk4AnbotsKopfFrm&)> fokus;
        bool f2, f3, str, rpr;
        // Kept apart from the toolbar's states because they can differ: on a date box F2 is
        // offered in the menu but not in the toolbar.
        bool menuF2, menuF3;
        const char* f2Text;
    } faelle[] = {
        {"title", [](Zk4AnbotsKopfFrm& f) { return f.Im[L::ImTit]; }, false, false, false, false, false,
         false, "Adresse nach &Nummer suchen\tF2"},
        {"customer", [](Zk4AnbotsKopfFrm& f) { return f.Im[L::ImKdNr]; }, true, true, false, false, true,
         true, "Adresse nach &Nummer suchen\tF2"},
        {"building site", [](Zk4AnbotsKopfFrm& f) { return f.Im[L::ImBauVorh]; }, true, true, false, false,
         true, true, "Adresse nach &Nummer suchen\tF2"},
        {"date", [](Zk4AnbotsKopfFrm& f) { return f.Im[L::ImDat]; }, false, false, false, false, true, false,
         "Adresse nach &Nummer suchen\tF2"},
        {"discount", [](Zk4AnbotsKopfFrm& f) { return f.Chk; }, false, false, false, false, false, false,
         "Adresse nach &Nummer suchen\tF2"},
        {"head text",
         [](Zk4AnbotsKopfFrm& f) {
             f.TabStrip1->setCurrentIndex(1);
             return f.Txt1[0];
         },
         true, false, true, true, true, false, "Textbausteine nach &Nummer suchen\tF2"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // `aktuellerTab` counts from 1 and the tab widget from 0, so 1 here and index 0 mean the
        // same page.
        if (frm->aktuellerTab() != 1) frm->TabStrip1->setCurrentIndex(0);
        QWidget* w = f.fokus(*frm);
        w->setFocus();
        // Stops the test if the focus did not arrive, since the states below would then belong to
        // another control.
        ASSERT_TRUE(w->hasFocus());
        EXPECT_EQ(an("ID_F2"), f.f2);
        EXPECT_EQ(an("ID_F3"), f.f3);
        EXPECT_EQ(an("ID_STR"), f.str);
        EXPECT_EQ(an("ID_RPR"), f.rpr);
        EXPECT_TRUE(an("ID_Help"));
        EXPECT_EQ(frm->menBA[0]->isEnabled(), f.menuF2);
        EXPECT_EQ(frm->menBA[1]->isEnabled(), f.menuF3);
        // The caption follows the control as well: only the head text turns the address search
        // into the text module search.
        EXPECT_EQ(frm->menBA[0]->text(), QString::fromUtf8(f.f2Text));
    }
    // The positions and the address editor are offered only where their windows are.
    EXPECT_FALSE(an("ID_F9"));
    EXPECT_FALSE(frm->menBA[3]->isEnabled());
    EXPECT_FALSE(an("ID_ADR"));
    abbrechen();

    Oeffner::Protokoll p;
    const KopfOeffnerAttrappe::PositionenEditor positionenEditor(p);
    standIn(QStringLiteral("ADRBearbeitenFrm"), p);
    // The window is opened anew, after the registrations. The old pointer `frm` is no longer
    // valid, because `abbrechen` also ran the deferred delete, hence `frm_` from here on.
    ASSERT_TRUE(oeffnen(kSatz0020));
    EXPECT_TRUE(an("ID_F9"));
    EXPECT_TRUE(frm_->menBA[3]->isEnabled());
    EXPECT_TRUE(an("ID_ADR"));
    abbrechen();
}

// Each row names a box, a key and what must open, and all the searches are cancelled. An empty
// function as the third part means that the key opens nothing.
TEST_F(KopfBefehle, F2AndF3OpenTheSearchOfTheFocusedControl) {
    Zk4AnbotsKopfFrm* frm = oeffnen(kSatz0020);
    ASSERT_TRUE(frm);
    const auto adressSuche = [this](int taste, const char* start) {
        KopfSuchTasten::AdressSuche(ui(), taste, start);
    };
    const auto fenster = [this](const char* name) { KopfSuchTasten::Fenster(ui(), name); };
    // A box of the address block such as the street starts the search at the customer's code,
    // HUBER, while the building site starts at its own, still empty box. For F3 the start is not
    // compared, so the "" there has no effect.
    KopfSuchTasten::Durchlaufen(ui(), frm->Im, L::ImKdNr,
                                {
                                    {L::ImKdNr, Qt::Key_F2, [&] { adressSuche(113, "HUBER"); }},
                                    {L::ImKdNr, Qt::Key_F3, [&] { adressSuche(114, ""); }},
                                    {L::ImStr, Qt::Key_F2, [&] { adressSuche(113, "HUBER"); }},
                                    {L::ImBauVorh, Qt::Key_F2, [&] { adressSuche(113, ""); }},
                                    {L::ImDat, Qt::Key_F2, [&] { fenster("DatumSucheFrm"); }},
                                    {L::ImEriDat, Qt::Key_F2, [&] { fenster("DatumSucheFrm"); }},
                                    {L::ImLandID, Qt::Key_F2, [&] { fenster("Tq4ArrayViewerFrm"); }},
                                    {L::ImFreigAm, Qt::Key_F2, [&] { fenster("DatumSucheFrm"); }},
                                    // Elsewhere the keys do nothing.
                                    {L::ImTit, Qt::Key_F2, [] {}},
                                    {L::ImDat, Qt::Key_F3, [] {}},
                                    {L::ImZuLo, Qt::Key_F3, [] {}},
                                    {L::ImLandID, Qt::Key_F3, [] {}},
                                });
    abbrechen();
}

// Follows picked values from the dialogs into the boxes and on into the record. The expectation
// comes before each key press, because the dialog runs inside the key event.
TEST_F(KopfBefehle, APickedAddressDateOrCountryGoesIntoItsBoxes) {
    Zk4AnbotsKopfFrm* frm = oeffnen(kSatz0020);
    ASSERT_TRUE(frm);
    // Shows the search and takes the row it starts on with Return. What is taken thus depends on
    // the code the search began with.
    const auto waehlen = [this] {
        ui().expectWindow(QStringLiteral("ADRSuchen3Frm"), [](QObject& w) {
            auto& suche = static_cast<ADRSuchen3Frm&>(w);
            suche.show();
            QTest::keyClick(suche.SS[0], Qt::Key_Return);
            return suche.result();
        });
    };
    // The building site: its code and its first name line.
    tippen(L::ImBauVorh, QStringLiteral("MAIER"));
    waehlen();
    QTest::keyClick(frm->Im[L::ImBauVorh], Qt::Key_F2);
    EXPECT_EQ(frm->Im[L::ImBauVorh]->boxText(), QStringLiteral("MAIER"));
    EXPECT_EQ(frm->L[18]->text(), QStringLiteral("Maier Holz"));
    EXPECT_EQ(frm->Im[L::ImKdNr]->boxText(), QStringLiteral("HUBER")) << "the customer stays";
    // The customer, picked from the list on the address block's third line.
    frm->Im[L::ImKdNr]->setBoxText(QStringLiteral("MAIER"));
    // The focus is on the third line, but the search begins at the customer's code, which was just
    // set to MAIER.
    frm->Im[L::ImAdr3]->setFocus();
    waehlen();
    QTest::keyClick(frm->Im[L::ImAdr3], Qt::Key_F2);
    // The choice fills the whole address block, down to the country code and the country's name
    // beside it.
    EXPECT_EQ(frm->Im[L::ImAdr1]->boxText(), QStringLiteral("Maier Holz"));
    EXPECT_EQ(frm->Im[L::ImLandID]->boxText(), QStringLiteral("DE"));
    EXPECT_EQ(frm->L[21]->text(), QStringLiteral("Deutschland"));
    // A date from the picker.
    frm->Im[L::ImEriDat]->setFocus();
    ui().expectWindow(QStringLiteral("DatumSucheFrm"), [](QObject& w) {
        auto& picker = static_cast<DatumSucheFrm&>(w);
        picker.show();
        // Selects 4 May 2026 in the calendar; the box then shows it as "04.05.2026".
        picker.MonthView->setSelectedDate(QDate(2026, 5, 4));
        QTest::mouseClick(picker.Cmd[1], Qt::LeftButton);
        return 1;
    });
    QTest::keyClick(frm->Im[L::ImEriDat], Qt::Key_F2);
    EXPECT_EQ(frm->Im[L::ImEriDat]->boxText(), QStringLiteral("04.05.2026"));
    // The country list: its first row padded, the chosen code and name taken.
    frm->Im[L::ImLandID]->setFocus();
    ui().expectWindow(QStringLiteral("Tq4ArrayViewerFrm"), [](QObject& o) {
        auto& v = static_cast<Tq4ArrayViewerFrm&>(o);
        EXPECT_TRUE(v.logik().caption().startsWith(QStringLiteral("Ländercode suchen")));
        // The first row padded (its name to 40 characters), the others as they are.
        QStringList erste, zweite;
        // Collects whole rows, so that the check does not depend on the column the name stands in.
        for (int c = 0; c <= v.logik().grid().maxCols(); ++c) {
            erste << v.logik().grid().text(c, 1);
            zweite << v.logik().grid().text(c, 2);
        }
        EXPECT_TRUE(erste.contains(BIBModul01::PadRight(QStringLiteral("Österreich"), 40)))
            << erste.join(u'|').toStdString();
        EXPECT_TRUE(zweite.contains(QStringLiteral("Deutschland"))) << zweite.join(u'|').toStdString();
        // Column 1 of the second row, Germany, so the result differs from the row the list starts
        // with.
        v.logik().grid().setActiveCell(1, 2);
        v.Cmd(0).click();
        return 1;
    });
    frm->CSCmd[1]->click();
    EXPECT_EQ(frm->Im[L::ImLandID]->boxText(), QStringLiteral("DE"));
    EXPECT_TRUE(frm->Im[L::ImLandID]->hasFocus());
    // Ctrl+Y empties the code and its name.
    QTest::keyClick(frm->Im[L::ImLandID], Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(frm->Im[L::ImLandID]->boxText(), QString());
    // The name label is cleared together with the code, or it would go on naming a country that is
    // no longer chosen.
    EXPECT_EQ(frm->L[21]->text(), QString());
    ok();
    const GLTyp::AnbotKopf k = satz(kSatz0020);
    EXPECT_EQ(t(k.BauVorh), QStringLiteral("MAIER"));
    EXPECT_EQ(t(k.KdNr), QStringLiteral("MAIER"));
    // The date is stored as a number, so the expected text goes through the same conversion.
    EXPECT_EQ(k.EriDat, zk::EDate2Num(QStringLiteral("04.05.2026")));
    // The code was emptied before Ok, so the DE that came with the picked address must not be in
    // the record.
    EXPECT_EQ(t(k.LandID), QString());
}

// Covers the list's whole life: opened by its button, left with Return or Esc, and not opened at
// all when there is nothing to show.
TEST_F(KopfBefehle, TheContactPersonListFillsTheThirdAddressLine) {
    // The persons are written before the window opens; their order in the address is also the
    // order in the list.
    ansprechpersonen(QStringLiteral("HUBER"),
                     {QStringLiteral("Frau Eva Huber"), QStringLiteral("Herr Max Huber")});
    Zk4AnbotsKopfFrm* frm = oeffnen(kSatz0020);
    ASSERT_TRUE(frm);
    frm->CSCmd[0]->click();
    ASSERT_TRUE(frm->List->isVisible());
    EXPECT_EQ(frm->List->count(), 2);
    EXPECT_EQ(frm->List->item(0)->text(), QStringLiteral("Frau Eva Huber"));
    EXPECT_TRUE(frm->List->hasFocus());
    // The button stays off while the list is open and comes back when the list closes.
    EXPECT_FALSE(frm->CSCmd[0]->isEnabled());
    // One step down from the first entry, so Max Huber is taken and not the entry the list starts
    // with.
    QTest::keyClick(frm->List, Qt::Key_Down);
    QTest::keyClick(frm->List, Qt::Key_Return);
    EXPECT_EQ(frm->Im[L::ImAdr3]->boxText(), QStringLiteral("Herr Max Huber"));
    EXPECT_TRUE(frm->Im[L::ImAdr3]->hasFocus());
    EXPECT_FALSE(frm->List->isVisible()) << "the list goes when it loses the focus";
    EXPECT_TRUE(frm->CSCmd[0]->isEnabled());
    // Esc goes back without taking an entry.
    frm->CSCmd[0]->click();
    QTest::keyClick(frm->List, Qt::Key_Escape);
    EXPECT_EQ(frm->Im[L::ImAdr3]->boxText(), QStringLiteral("Herr Max Huber"));
    EXPECT_TRUE(frm->Im[L::ImAdr3]->hasFocus());
    // A customer without contact persons, and no customer chosen yet: no
    // list, the user told why, the focus on the third line.
    const std::pair<QString, QString> ohne[] = {
        {QStringLiteral("MAIER"), QStringLiteral("´MAIER´")},
        {QString(), QStringLiteral("Es ist noch keine Adresse gewählt.")},
    };
    for (const auto& [kunde, meldung] : ohne) {
        SCOPED_TRACE(meldung.toStdString());
        frm->Im[L::ImKdNr]->setBoxText(kunde);
        // Moves the focus away first: Esc had left it on the third line, and the check below would
        // otherwise hold without the command doing anything.
        frm->Im[L::ImTit]->setFocus();
        // For MAIER only the quoted code is expected, for the empty customer the full sentence.
        ui().expectMessage(meldung);
        frm->CSCmd[0]->click();
        ui().verifyAllUsed();
        EXPECT_FALSE(frm->List->isVisible());
        EXPECT_TRUE(frm->Im[L::ImAdr3]->hasFocus());
    }
    // Puts the customer back that the loop emptied, so that Ok stores a header with a customer.
    frm->Im[L::ImKdNr]->setBoxText(QStringLiteral("HUBER"));
    ok();
    EXPECT_EQ(t(satz(kSatz0020).Adr3), QStringLiteral("Herr Max Huber"));
}

// Takes a rich and a plain module, an empty one and a cancelled search in turn, and finally checks
// what was written.
TEST_F(KopfBefehle, TextModulesGoInAtTheCaretAsRichTextOrReplaceAsPlainText) {
    zk::folderSettings().gTextbausteinPf = path(QStringLiteral("Texte"));
    using Modul = TextbausteinTest::Modul;
    // Seven characters, one per kind of document. Quotes are marked in the first place; module 4
    // has its mark in the second and is filtered out, so three of four modules are listed.
    const QString flags = QStringLiteral("X      ");
    KopfTextbausteinTest::Anlegen(flags, {
                                             Modul(QStringLiteral("3"), QStringLiteral("Leer"), flags),
                                             Modul(QStringLiteral("4"), QStringLiteral("Rechnung"),
                                                   QStringLiteral(" X     "), QStringLiteral("R")),
                                         });
    const auto waehlen = [this, &flags](const char* nummer, bool nehmen) {
        KopfTextbausteinTest::Waehlen(ui(), flags, 3, "the modules marked for quotes", nummer, nehmen);
    };
    kopftext(QStringLiteral("Lieferung "));
    Zk4AnbotsKopfFrm* frm = oeffnen(kSatz0020);
    ASSERT_TRUE(frm);
    frm->TabStrip1->setCurrentIndex(1);
    zk::richtext::RichTextControl& text = *frm->Txt1[0];
    // The stored text ended in a blank that is gone after loading. It is therefore typed again
    // below, or the module would stick to the word before it.
    ASSERT_EQ(text.text(), QStringLiteral("Lieferung"));
    text.moveCursor(QTextCursor::End);
    QTest::keyClicks(&text, QStringLiteral(" "));
    // The expectation is set before `Einfuegen`, which presses F2 and so opens the search.
    waehlen("1", true);
    KopfTextbausteinTest::Einfuegen(text, QStringLiteral("Lieferung frei Baustelle"));
    // "Lieferung " takes up positions 0 to 9, so 12 lies inside "frei", where the module's bold
    // must have survived.
    text.setSelStart(12);
    EXPECT_TRUE(text.bold()) << "as rich text";
    waehlen("3", true);  // a module without text inserts nothing
    QTest::keyClick(&text, Qt::Key_F2);
    waehlen("2", false);  // cancelled
    QTest::keyClick(&text, Qt::Key_F2);
    // Checked once for both: neither the empty module nor the cancelled search changed the text.
    EXPECT_EQ(text.text(), QStringLiteral("Lieferung frei Baustelle"));
    // The notes take a module too; the plain one replaces the whole text.
    frm->TabStrip1->setCurrentIndex(2);
    // Text typed beforehand shows that the plain module replaces it and is not added to it.
    QTest::keyClicks(frm->Txt1[1], QStringLiteral("alt"));
    waehlen("2", true);
    KopfTextbausteinTest::Einfuegen(*frm->Txt1[1], QStringLiteral("Nur Text"));
    ok();
    const GLTyp::AnbotKopf k = satz(kSatz0020);
    KopfTextbausteinTest::Geschrieben(kette(QStringLiteral("a"), QStringLiteral("0020"), k.PtrTxA),
                                      kette(QStringLiteral("n"), QStringLiteral("0020"), k.PtrNotiz));
}

// Four rounds on the same record, each going on from the status the last one stored. The contact
// depends on a choice made in this window, not on the status alone.
TEST_F(KopfBefehle, ASentQuoteLeavesOneContactOnlyWhenTheUserChoseTheStatusHere) {
    // Switched on before the window opens, as the release fields checked below belong to this
    // mode.
    internerModus();
    // Chosen here, then Ok: one contact, subject title and number, "who" the sign.
    Zk4AnbotsKopfFrm* frm = oeffnen(kSatz0020);
    ASSERT_TRUE(frm);
    EXPECT_TRUE(frm->Im[L::ImFreigAm]->isVisible()) << "the release fields of the maker-internal mode";
    frm->Cmb1[3]->setCurrentIndex(8);
    // Setting the index from code does not make Qt emit `activated`, which stands for a choice by
    // the user, so the test emits it.
    emit frm->Cmb1[3]->activated(8);
    ok();
    EXPECT_EQ(satz(kSatz0020).Stat, 8);
    // The subject joins title and number with a blank; the sign MK follows after the helper's "|".
    EXPECT_EQ(kontakte(QStringLiteral("HUBER")), QStringList{QStringLiteral("Dachsanierung 0020|MK")});
    // Stored as sent already, closed with Ok: no second contact.
    ASSERT_TRUE(oeffnen(kSatz0020));
    // The index comes from the stored record and no `activated` is emitted, so this does not count
    // as a choice.
    EXPECT_EQ(frm_->Cmb1[3]->currentIndex(), 8);
    ok();
    EXPECT_EQ(kontakte(QStringLiteral("HUBER")).size(), 1);
    // "Versandt", then another status: none.
    ASSERT_TRUE(oeffnen(kSatz0020));
    // Chooses 8 and then 0. The last choice counts, and Ok stores status 0, from which the next
    // round starts.
    for (int i : {8, 0}) {
        frm_->Cmb1[3]->setCurrentIndex(i);
        emit frm_->Cmb1[3]->activated(i);
    }
    ok();
    EXPECT_EQ(kontakte(QStringLiteral("HUBER")).size(), 1);
    // "Versandt" and Cancel: none.
    ASSERT_TRUE(oeffnen(kSatz0020));
    frm_->Cmb1[3]->setCurrentIndex(8);
    emit frm_->Cmb1[3]->activated(8);
    abbrechen();
    EXPECT_EQ(kontakte(QStringLiteral("HUBER")).size(), 1);
    // Still 0 from the round before: Cancel dropped the status along with the contact.
    EXPECT_EQ(satz(kSatz0020).Stat, 0);
}

TEST_F(KopfBefehle, TheSpellCheckCorrectsTheShownTextWhichIsThenWritten) {
    // Declared before the service so that the folder is removed after it: locals are destroyed in
    // reverse order, and the dictionary is created in this folder.
    QTemporaryDir dir;
    const QString ordner = dir.path();
    zk::richtext::SpellCheckServiceSlot::Scope<> service;
    // Puts a small test dictionary in the place of the real one. It is built when the service is
    // opened, in the folder captured by value.
    service->open = [ordner] { return SpellTest::SmallDictionary(ordner); };
    kopftext(QStringLiteral("Lieferung frie Baustelle"));
    Zk4AnbotsKopfFrm* frm = oeffnen(kSatz0020);
    ASSERT_TRUE(frm);
    // Expects the spell window for `wort` and has it replaced by `ersatz`; to be called before
    // each check that finds something.
    const auto ersetzen = [this](const char* wort, const char* ersatz) {
        KopfFensterTest::RechtschreibungErwarten(ui(), wort, ersatz);
    };
    // Ctrl+R in the head text.
    frm->TabStrip1->setCurrentIndex(1);
    ersetzen("frie", "frei");
    QTest::keyClick(frm->Txt1[0], Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(frm->Txt1[0]->text(), QStringLiteral("Lieferung frei Baustelle"));
    // The toolbar's item on the notes; on the first tab it does nothing.
    frm->TabStrip1->setCurrentIndex(2);
    QTest::keyClicks(frm->Txt1[1], QStringLiteral("Dach frie Haus"));
    ersetzen("frie", "frei");
    // Calls the toolbar handler directly with the item's key. It must act on the page in front,
    // here the notes.
    frm->werkzeug(QStringLiteral("ID_RPR"));
    EXPECT_EQ(frm->Txt1[1]->text(), QStringLiteral("Dach frei Haus"));
    frm->TabStrip1->setCurrentIndex(0);
    // No window is expected for this call: the first page has no text to check.
    frm->werkzeug(QStringLiteral("ID_RPR"));
    ok();
    const GLTyp::AnbotKopf k = satz(kSatz0020);
    // In the head text's chain only the words are looked for, while the notes must match exactly.
    EXPECT_TRUE(kette(QStringLiteral("a"), QStringLiteral("0020"), k.PtrTxA)
                    .contains(QStringLiteral("frei Baustelle")));
    EXPECT_EQ(kette(QStringLiteral("n"), QStringLiteral("0020"), k.PtrNotiz),
              QStringLiteral("Dach frei Haus"));
}

TEST_F(KopfBefehle, TheAddressEditorOpensOnTheCustomerAfterASaveAndGoesWithTheWindow) {
    Oeffner::Protokoll adressen;
    standIn(QStringLiteral("ADRBearbeitenFrm"), adressen);
    Zk4AnbotsKopfFrm* frm = oeffnen(kSatz0020);
    ASSERT_TRUE(frm);
    // An unsaved change, so that the save before the editor opens can be seen in the file.
    tippen(L::ImTit, QStringLiteral("Vor der Adresse"));
    frm->ToBa1->itemByKey(QStringLiteral("ID_ADR"))->action->trigger();
    EXPECT_EQ(adressen.geoeffnet, 1);
    // The editor starts at the customer's code from the header, without padding.
    EXPECT_EQ(adressen.StartMatch, QStringLiteral("HUBER"));
    EXPECT_EQ(t(satz(kSatz0020).Tit), QStringLiteral("Vor der Adresse")) << "saved first";
    EXPECT_TRUE(frm_) << "the window stays open behind it";
    ok();
    EXPECT_EQ(adressen.entladen, 1) << "closing the header window closes the address editor";
}

// Whether the button shows depends on the calendar window being registered when the header opens,
// so the window is opened once without it and once with it.
TEST_F(KopfBefehle, TheCalendarExportIsOfferedWithItsWindowAndGetsTheReminder) {
    ASSERT_TRUE(oeffnen(kSatz0020));
    EXPECT_FALSE(frm_->cmdExpOutlook->isVisible()) << "no calendar window, no button";
    abbrechen();

    zk::DialogRegistry::current().add(QStringLiteral("Termin2CDOFrm"),
                                      [] { return std::make_unique<QObject>(); });
    // Gives the quote a date and notes while no header window is open; the next one reads them.
    GLTyp::AnbotKopf k = satz(kSatz0020);
    k.EriDat = zk::EDate2Num(QStringLiteral("20.04.2026"));
    k.PtrNotiz = ketteSchreiben(QStringLiteral("n"), QStringLiteral("0020"), QStringLiteral("Anrufen"));
    schreiben(kSatz0020, k);
    Zk4AnbotsKopfFrm* frm = oeffnen(kSatz0020);
    ASSERT_TRUE(frm);
    EXPECT_TRUE(frm->cmdExpOutlook->isVisible());
    ui().expectWindow(QStringLiteral("Termin2CDOFrm"), [](QObject& w) {
        // The number stands in the subject with blanks behind it, so the comparison must match to
        // the blank.
        EXPECT_EQ(w.property("CDO_Subject").toString(), QStringLiteral("Anbot: 0020       - Dachsanierung"));
        EXPECT_EQ(w.property("CDO_StartDate").toDateTime().date(), QDate(2026, 4, 20));
        // Only the day is fixed above; here the reminder must equal the start including the time
        // of day.
        EXPECT_EQ(w.property("CDO_ReminderDate").toDateTime(), w.property("CDO_StartDate").toDateTime());
        EXPECT_TRUE(w.property("CDO_Reminder").toBool());
        EXPECT_FALSE(w.property("CDO_WholeDay").toBool());
        // The place comes from the header's AOrt field, which SetUp filled with "Linz", and the
        // text below comes from the notes.
        EXPECT_EQ(w.property("CDO_Lokation").toString(), QStringLiteral("Linz"));
        EXPECT_EQ(w.property("CDO_Text").toString(), QStringLiteral("Anrufen"));
        return 1;
    });
    frm->cmdExpOutlook->click();
    EXPECT_TRUE(frm_);
    abbrechen();
}

using KopfFensterTest::WalkListe;

TEST_F(KopfBefehle, TheBlankWalkShowsTheFirstBlankAndCtrlLGoesOnToOk) {
    kopftext(QStringLiteral("Menge <$> m, Preis <$> EUR"));
    Zk4LueckenSerachSlot::Scope<> slot;
    std::shared_ptr<Zk4LueckenSerachCls> walk = Zk4LueckenSerachCls::Neu();
    // The walk gets only a pointer to this local, so it must be unregistered before the test ends.
    WalkListe liste;
    liste.kopf = [this] { oeffnen(kSatz0020); };
    walk->ListeAnmelden(Zk4LueckenSerachCls::Art::Anbot, &liste);
    // The search is started first and only then sent into the quotes; the header window opens
    // during the second call.
    walk->StartSearch();
    walk->SearchInAnbot();
    ASSERT_TRUE(frm_);
    EXPECT_EQ(frm_->aktuellerTab(), 2) << "the head text";
    zk::richtext::RichTextControl& text = *frm_->Txt1[0];
    // "Menge " is six characters long, so the first blank starts at position 6.
    EXPECT_EQ(text.selStart(), 6);
    EXPECT_EQ(text.selText(), QStringLiteral("<$>"));
    QTest::keyClicks(&text, QStringLiteral("12"));
    QTest::keyClick(&text, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(text.selText(), QStringLiteral("<$>")) << "the next blank";
    QTest::keyClicks(&text, QStringLiteral("80"));
    // After this key no blank is left and the window closes itself, so `text` must not be used any
    // more.
    QTest::keyClick(&text, Qt::Key_L, Qt::ControlModifier);
    // The walk closed the window without the `ok` helper, so the deferred delete has to be run
    // here before `frm_` becomes null.
    aufraeumen();
    EXPECT_FALSE(frm_) << "no blank left: Ok";
    EXPECT_EQ(kette(QStringLiteral("a"), QStringLiteral("0020"), satz(kSatz0020).PtrTxA)
                  .contains(QStringLiteral("Menge 12 m, Preis 80 EUR")),
              true);
    // Unregistered while `liste` is still alive, and before the walk is released.
    walk->ListeAbmelden(&liste);
    Zk4LueckenSerachCls::Freigeben(walk);
}

// Follows one short text through overwriting, two pastes and the switch of the control characters.
// Each step depends on the caret position the last one left.
TEST_F(KopfBefehle, InsertSwitchesOverwriteAndOnlyPlainTextIsPasted) {
    Zk4AnbotsKopfFrm* frm = oeffnen(kSatz0020);
    ASSERT_TRUE(frm);
    frm->TabStrip1->setCurrentIndex(2);
    zk::richtext::RichTextControl& text = *frm->Txt1[1];
    QTest::keyClicks(&text, QStringLiteral("abc"));
    text.setSelStart(0);
    QTest::keyClick(&text, Qt::Key_Insert);
    EXPECT_FALSE(text.insertMode());
    // Overwriting at position 0 replaces the "a" and leaves the caret behind the X.
    QTest::keyClicks(&text, QStringLiteral("X"));
    EXPECT_EQ(text.text(), QStringLiteral("Xbc"));
    QTest::keyClick(&text, Qt::Key_Insert);
    EXPECT_TRUE(text.insertMode());
    // No delete is needed: the clipboard takes ownership of the data.
    auto* bild = new QMimeData;
    bild->setImageData(QImage(4, 4, QImage::Format_RGB32));
    QApplication::clipboard()->setMimeData(bild);
    QTest::keyClick(&text, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(text.text(), QStringLiteral("Xbc")) << "no picture goes in";
    QApplication::clipboard()->setText(QStringLiteral("Y"));
    QTest::keyClick(&text, Qt::Key_V, Qt::ControlModifier);
    // The Y lands right behind the X and pushes "bc" on: insert mode is back, and the rejected
    // picture did not move the caret.
    EXPECT_EQ(text.text(), QStringLiteral("XYbc"));
    // Control characters: both texts switch.
    const bool vorher = frm->Txt1[0]->controlChars();
    frm->werkzeug(QStringLiteral("ID_STR"));
    EXPECT_NE(frm->Txt1[0]->controlChars(), vorher);
    // Compared with the first text's earlier state, which assumes that both texts start out alike.
    EXPECT_NE(frm->Txt1[1]->controlChars(), vorher);
    abbrechen();
}

}  // namespace Zk4AnbotsKopfBefehleTestDetail
