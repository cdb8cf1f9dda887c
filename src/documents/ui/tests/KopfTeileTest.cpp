// The parts a header window is made of, each alone over a few controls of
// its own: the field table (load, edit, save, lock, the text at entry), the texts (load, edit
// and its change mark, save, which text the toolbar's spell check takes, where Esc goes back, a
// check refused) and the pick list of an address block (an entry taken, Esc,
// its keys, its button while the list has the focus and after).
#include <QKeyEvent>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>

#include "documents/ui/KopfAuswahlListe.h"
#include "documents/ui/KopfFelder.h"
#include "documents/ui/KopfTexte.h"
#include "richtext/ui/RichTextControl.h"
#include "testsupport/Fixture.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace KopfTeileTestDetail {

// ---- The field table --------------------------------------------------------------

class KopfFelderTest : public zk::test::Fixture {
protected:
    void SetUp() override {
        for (auto*& b : boxen) b = new zk::MaskedLineEdit(&seite);
        felder.anlegen(boxen);
    }
    QWidget seite;
    std::array<zk::MaskedLineEdit*, 3> boxen{};
    KopfFelder felder;
};

TEST_F(KopfFelderTest, ALoadShowsTheValuesAndTheSaveTakesWhatWasEdited) {
    const std::array<QString, 3> geladen = {QStringLiteral("A1"), QStringLiteral("Titel"), QString()};
    felder.laden(geladen);
    EXPECT_EQ(boxen[1]->boxText(), QStringLiteral("Titel"));

    boxen[2]->setBoxText(QStringLiteral("neu"));
    std::array<QString, 3> gespeichert;
    felder.speichern(gespeichert);
    EXPECT_EQ(gespeichert,
              (std::array<QString, 3>{QStringLiteral("A1"), QStringLiteral("Titel"), QStringLiteral("neu")}));
    // A box's text as it stands, by its index; none outside the table.
    EXPECT_EQ(felder.text(2), QStringLiteral("neu"));
    EXPECT_EQ(felder.text(3), QString());
    EXPECT_EQ(felder.text(-1), QString());
    // The part keeps the boxes it was given: the array they came in is not looked at again.
    boxen = {};
    EXPECT_EQ(felder.text(2), QStringLiteral("neu"));
}

TEST_F(KopfFelderTest, ALoadOfFewerValuesKeepsTheOtherBoxesAsTheyStandAndTheirIndexIsTheirPlace) {
    boxen[2]->setBoxText(QStringLiteral("bleibt"));
    const std::array<QString, 2> werte = {QStringLiteral("x"), QStringLiteral("y")};
    felder.laden(werte);
    EXPECT_EQ(boxen[2]->boxText(), QStringLiteral("bleibt"));
    // A save into fewer values fills as many.
    std::array<QString, 1> eins;
    felder.speichern(eins);
    EXPECT_EQ(eins[0], QStringLiteral("x"));

    EXPECT_EQ(felder.index(boxen[2]), 2);
    EXPECT_EQ(felder.index(&seite), -1);
    EXPECT_EQ(felder.index(nullptr), -1);
    felder.sperren(true);
    for (auto* b : boxen) EXPECT_TRUE(b->locked());
    felder.sperren(false);
    EXPECT_FALSE(boxen[0]->locked());
}

TEST_F(KopfFelderTest, ABoxKeepsWhatItHeldWhenItGotTheFocusUntilATakeOverSetsIt) {
    boxen[0]->setBoxText(QStringLiteral("HUBER"));
    felder.betreten(boxen[0]);
    felder.betreten(&seite);  // no box: nothing kept
    boxen[0]->setBoxText(QStringLiteral("MAIER"));
    EXPECT_EQ(felder.beimEintritt(0), QStringLiteral("HUBER"));
    EXPECT_EQ(felder.beimEintritt(1), QString());
    // A take-over counts as what the box was entered with; a box outside the table is none.
    felder.eintrittSetzen(0, QStringLiteral("MAIER"));
    felder.eintrittSetzen(7, QStringLiteral("x"));
    EXPECT_EQ(felder.beimEintritt(0), QStringLiteral("MAIER"));
    EXPECT_EQ(felder.beimEintritt(7), QString());
    EXPECT_EQ(felder.beimEintritt(-1), QString());
}

// ---- The texts --------------------------------------------------------------------

class KopfTexteTest : public zk::test::Fixture {
protected:
    void SetUp() override {
        reiter = new QTabWidget(&fenster);
        reiter->addTab(new QWidget, QStringLiteral("&1 - Kopfdaten"));
        for (auto*& t : text) {
            t = new zk::richtext::RichTextControl;
            reiter->addTab(t, QStringLiteral("Text"));
        }
    }
    void anlegen(KopfTexte::Regeln regeln) {
        texte.anlegen(regeln);
        texte.reiterSetzen(*reiter);
        for (int k = 0; k < 2; ++k) texte.aufnehmen(k, *text[size_t(k)]);
    }
    QWidget fenster;
    QTabWidget* reiter = nullptr;
    std::array<zk::richtext::RichTextControl*, 2> text{};
    KopfTexte texte;
};

TEST_F(KopfTexteTest, ALoadCountsUnchangedAnEditIsMarkedAndTheSaveTakesWhatTheControlHolds) {
    anlegen({});
    EXPECT_EQ(texte.marken<2>(), (std::array<bool, 2>{false, false})) << "a text comes in unchanged";
    texte.markieren(0);
    texte.markieren(1);
    texte.laden(1, QStringLiteral("Notiz"), false);
    EXPECT_EQ(text[1]->toPlainText(), QStringLiteral("Notiz"));
    EXPECT_FALSE(texte.geaendert(1));
    EXPECT_TRUE(texte.geaendert(0)) << "text 0 keeps its mark";

    text[1]->setPlainText(QStringLiteral("Notiz neu"));
    texte.markieren(1);
    EXPECT_TRUE(texte.geaendert(1));
    // The marks as the kind's save asks for them; a text beyond the part's counts unchanged.
    EXPECT_EQ(texte.marken<3>(), (std::array<bool, 3>{true, true, false}));
    texte.markieren(0, false);
    EXPECT_EQ(texte.marken<2>(), (std::array<bool, 2>{false, true}));
    EXPECT_EQ(texte.speichern(1, false), QStringLiteral("Notiz neu"));
    // Nothing but blanks is no text; a rich text is stored as RTF.
    text[0]->setPlainText(QStringLiteral("   "));
    EXPECT_TRUE(texte.speichern(0, true).isEmpty());
    text[0]->setPlainText(QStringLiteral("Kopf"));
    EXPECT_TRUE(texte.speichern(0, true).startsWith(QStringLiteral("{\\rtf")));

    texte.unveraendert();
    EXPECT_EQ(texte.marken<2>(), (std::array<bool, 2>{false, false}));
    EXPECT_EQ(texte.index(text[1]), 1);
    EXPECT_EQ(texte.index(text[1]->viewport()), 1);
    EXPECT_EQ(texte.index(reiter), -1);
}

TEST_F(KopfTexteTest, TheToolbarsSpellCheckTakesTheTextTheRulesNameAndEscGoesBackFromTheTabsTheyName) {
    struct Fall {
        KopfTexte::Pruefung pruefung;
        int tab;                 // shown
        const QObject* zuletzt;  // focused last
        int text;                // the toolbar's
    };
    const Fall faelle[] = {
        {KopfTexte::Pruefung::Reiter, 1, nullptr, -1},  // the header data: none
        {KopfTexte::Pruefung::Reiter, 2, nullptr, 0},   // the head text's tab
        {KopfTexte::Pruefung::Reiter, 3, text[0], 1},   // the notes' tab, whatever was focused
        {KopfTexte::Pruefung::Zuletzt, 1, text[1], 1},  // the text focused last
        {KopfTexte::Pruefung::Zuletzt, 3, reiter, 0},   // another control: the first
        {KopfTexte::Pruefung::Erster, 3, text[1], 0},
    };
    for (const Fall& f : faelle) {
        anlegen({f.pruefung, 0});
        reiter->setCurrentIndex(f.tab - 1);
        EXPECT_EQ(texte.reiter(), f.tab);
        EXPECT_EQ(texte.werkzeugText(f.zuletzt), f.text) << int(f.pruefung) << " tab " << f.tab;
    }

    // Esc goes back from the notes only.
    anlegen({KopfTexte::Pruefung::Reiter, 1u << 3});
    for (int tab = 1; tab <= 3; ++tab) {
        texte.reiterZeigen(tab);
        EXPECT_EQ(texte.escZurueck(), tab == 3) << tab;
    }
    texte.reiterZeigen(9);  // no such tab
    EXPECT_EQ(texte.reiter(), 3);
}

TEST_F(KopfTexteTest, ACheckOfAReadOnlyTextOrOfNoTextIsRefusedAndMarksNothing) {
    anlegen({});
    text[0]->setPlainText(QStringLiteral("Kopftext"));
    text[0]->setReadOnly(true);
    EXPECT_FALSE(texte.pruefen(0));
    EXPECT_FALSE(texte.pruefen(-1));
    EXPECT_FALSE(texte.pruefen(2));
    EXPECT_EQ(texte.marken<2>(), (std::array<bool, 2>{false, false}));
    // Without tabs there is no tab's text and no Esc back.
    KopfTexte ohne;
    ohne.anlegen({KopfTexte::Pruefung::Reiter, ~0u});
    for (int k = 0; k < 2; ++k) ohne.aufnehmen(k, *text[size_t(k)]);
    EXPECT_EQ(ohne.reiter(), 0);
    EXPECT_EQ(ohne.werkzeugText(nullptr), -1);
    EXPECT_FALSE(ohne.escZurueck());
    ohne.markieren(2);  // no such text: nothing marked
    EXPECT_FALSE(ohne.geaendert(2));
}

// ---- The pick list ----------------------------------------------------------------

class KopfAuswahlListeTest : public zk::test::Fixture {
protected:
    void SetUp() override {
        auto* l = new QVBoxLayout(&fenster);
        box = new zk::MaskedLineEdit(&fenster);
        knopf = new QToolButton(&fenster);
        liste = new QListWidget(&fenster);
        liste->addItems({QStringLiteral("Herr Huber"), QStringLiteral("Frau Maier")});
        for (QWidget* w : std::initializer_list<QWidget*>{box, knopf, liste}) l->addWidget(w);
        auswahl.anlegen(*liste, *knopf, *box);
        fenster.show();
        fenster.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    }
    QWidget fenster;
    zk::MaskedLineEdit* box = nullptr;
    QToolButton* knopf = nullptr;
    QListWidget* liste = nullptr;
    KopfAuswahlListe auswahl;
};

TEST_F(KopfAuswahlListeTest, EnterTakesTheEntryIntoTheBoxEscLeavesItAndTheBoxGetsTheFocusEitherWay) {
    box->setBoxText(QStringLiteral("alt"));
    liste->setCurrentRow(1);
    liste->setFocus();
    auswahl.waehlen(false);
    EXPECT_EQ(box->boxText(), QStringLiteral("alt"));
    EXPECT_TRUE(box->hasFocus());
    auswahl.waehlen(true);
    EXPECT_EQ(box->boxText(), QStringLiteral("Frau Maier"));
    // No entry chosen: the box stays.
    liste->setCurrentRow(-1);
    auswahl.waehlen(true);
    EXPECT_EQ(box->boxText(), QStringLiteral("Frau Maier"));
}

TEST_F(KopfAuswahlListeTest, EnterAndEscInTheListChooseAndOtherKeysOrControlsAreLeft) {
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    liste->setCurrentRow(0);
    EXPECT_FALSE(auswahl.taste(box, enter));
    EXPECT_TRUE(box->boxText().isEmpty());
    EXPECT_FALSE(auswahl.taste(liste, a));
    EXPECT_TRUE(auswahl.taste(liste, esc));
    EXPECT_TRUE(box->boxText().isEmpty());
    EXPECT_TRUE(auswahl.taste(liste, enter));
    EXPECT_EQ(box->boxText(), QStringLiteral("Herr Huber"));
}

TEST_F(KopfAuswahlListeTest, TheButtonIsOffWhileTheListHasTheFocusAndBackAfterOnlyWithEntriesWhereLet) {
    auswahl.fokusErhalten();
    EXPECT_FALSE(knopf->isEnabled());
    auswahl.fokusVerloren(false);  // a read-only header
    EXPECT_TRUE(liste->isHidden());
    EXPECT_FALSE(knopf->isEnabled());
    auswahl.fokusVerloren(true);
    EXPECT_TRUE(knopf->isEnabled());
    liste->clear();
    auswahl.fokusErhalten();
    auswahl.fokusVerloren(true);
    EXPECT_FALSE(knopf->isEnabled());
    // A part not yet made takes nothing and touches no control.
    KopfAuswahlListe ohne;
    ohne.waehlen(true);
    ohne.fokusErhalten();
    ohne.fokusVerloren(true);
    EXPECT_EQ(box->boxText(), QString());
    EXPECT_FALSE(knopf->isEnabled());
}

}  // namespace KopfTeileTestDetail
