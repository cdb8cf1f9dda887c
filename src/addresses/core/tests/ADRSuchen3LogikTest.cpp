// The logic of the address search dialog: start page and position, type-ahead,
// sorting, text search and refinement, the address sheet and the pick.
#include <QFile>
#include <QFileInfo>

#include "addresses/core/ADRSuchen3Logik.h"
#include "addresses/core/ContactPersonList.h"
#include "addresses/core/tests/AdrTestSupport.h"
#include "base/core/FolderSettings.h"
#include "base/core/TextCatalogue.h"

namespace ADRSuchen3LogikTest {

using AdrTest::Add;
using AdrTest::Load;
using AdrTest::Opened;

// The tests here share one small register, and each opens its stores and dialog itself, so the
// order of opening and closing stores is part of what a test checks.
class SearchDialog : public AdrTest::AdrFixture {
protected:
    // Address records start at number 3, so AICHER, BERGER and HUBER land on 3, 4 and 5, the
    // numbers the tests expect. HUBER alone gets a contact person and a note. A failed ASSERT in
    // here ends this helper but not the test that called it.
    void fill() {
        ADRV3Cls s;
        Opened o(s);
        Add(s, QStringLiteral("AICHER"), QStringLiteral("Aicher Bau"), QStringLiteral("Graz"));
        Add(s, QStringLiteral("BERGER"), QStringLiteral("Berger Holz"), QStringLiteral("Linz"));
        Add(s, QStringLiteral("HUBER"), QStringLiteral("Huber Dach"), QStringLiteral("Wien"));
        // The record has to be loaded first, as the contact person, the note and the closing
        // PutADR work on the store's current record.
        ASSERT_TRUE(Load(s, QStringLiteral("HUBER")));
        s.DimAnspPers();
        s.apAnr(1, QStringLiteral("Frau"));
        s.apNam2(1, QStringLiteral("Huber"));
        ASSERT_TRUE(s.PutAnspPers());
        s.DimAnmTxtPtr();
        ASSERT_TRUE(s.AnmTxt(QStringLiteral("Stammkunde")));
        ASSERT_TRUE(s.PutADR());
    }
};

// BERGER is the second of three rows by match code, so the dialog opens on row 2. The pick returns
// the record number and not the row: row 2 is record 4.
TEST_F(SearchDialog, StartsOnTheGivenMatchCodeAndPicksIt) {
    fill();
    ADRSuchen3Logik d;
    ASSERT_TRUE(d.Form_Open(ADRSuchen3Logik::kTasteF2, QStringLiteral("BERGER")));
    EXPECT_EQ(d.liste(1).size(), 3);
    EXPECT_EQ(d.aktiveZeile(1), 2);
    d.enter(1);
    EXPECT_TRUE(d.pOk());
    EXPECT_EQ(d.pAdrSaNr(), 4);
    EXPECT_EQ(d.pAdrMatch(), QStringLiteral("BERGER"));
    EXPECT_EQ(d.pAdrName(), QStringLiteral("Berger Holz"));
}

TEST_F(SearchDialog, APickFollowsAnAddressMovedByAnotherUser) {
    fill();
    ADRSuchen3Logik d;
    ASSERT_TRUE(d.Form_Open(ADRSuchen3Logik::kTasteF2, QStringLiteral("HUBER")));
    {
        // The dialog has already read its rows, with HUBER at 5. AAA sorts in front of the others
        // and takes record 3, which pushes HUBER one further. ok() therefore has to go by the
        // match code and not by the number kept in the row.
        ADRV3Cls other;
        Opened o(other);
        Add(other, QStringLiteral("AAA"));
    }
    d.ok();
    EXPECT_TRUE(d.pOk());
    EXPECT_EQ(d.pAdrSaNr(), 6);  // HUBER moved from 5 to 6
}

TEST_F(SearchDialog, EnterInAnEmptyListPicksNothing) {
    {
        ADRV3Cls s;
        Opened o(s);
    }  // creates the empty files
    ADRSuchen3Logik d;
    ASSERT_TRUE(d.Form_Open(ADRSuchen3Logik::kTasteF2, QString()));
    EXPECT_TRUE(d.liste(1).isEmpty());
    // With no rows there is no active one, so both ways of picking must leave the result unset:
    // pOk stays false and the record number 0.
    d.enter(1);
    d.ok();
    EXPECT_FALSE(d.pOk());
    EXPECT_EQ(d.pAdrSaNr(), 0);
}

TEST_F(SearchDialog, TypeAheadOnlyWhileSortedAscendingByMatchCode) {
    fill();
    ADRSuchen3Logik d;
    ASSERT_TRUE(d.Form_Open(ADRSuchen3Logik::kTasteF2, QString()));
    // The typed letter is taken over in upper case and moves the row to the first code that fits:
    // h becomes H and lands on HUBER in row 3.
    EXPECT_TRUE(d.tippen(1, QLatin1Char('h')));
    EXPECT_EQ(d.typeAhead(1), QStringLiteral("H"));
    EXPECT_EQ(d.aktiveZeile(1), 3);
    EXPECT_FALSE(d.tippen(1, QChar(0x00E4)));  // an umlaut does nothing
    d.sortieren(1, 1);                         // the first click sorts descending
    EXPECT_EQ(d.liste(1).first().match, QStringLiteral("HUBER"));
    // In descending order the key is refused. The second click on the same column turns the order
    // back to ascending, and typing works again.
    EXPECT_FALSE(d.tippen(1, QLatin1Char('a')));
    d.sortieren(1, 1);
    EXPECT_EQ(d.liste(1).first().match, QStringLiteral("AICHER"));
    EXPECT_TRUE(d.tippen(1, QLatin1Char('b')));
}

TEST_F(SearchDialog, TextSearchRefinementAndSheet) {
    fill();
    ADRSuchen3Logik d;
    ASSERT_TRUE(d.Form_Open(ADRSuchen3Logik::kTasteF3, QString()));
    EXPECT_EQ(d.seite(), ADRSuchen3Logik::kSuche);
    // The search finds parts of words: "er" stands in Aicher, Berger and Huber, so three rows are
    // hit. After a search with hits the dialog switches from a new search to refining them, which
    // is what sucheNeu() reports.
    d.suchText = QStringLiteral("er");
    d.bereiche[5] = true;
    d.textSuche();
    EXPECT_TRUE(d.trefferSichtbar());
    EXPECT_EQ(d.liste(2).size(), 3);
    EXPECT_FALSE(d.sucheNeu());
    EXPECT_FALSE(d.bereiche[5]);  // boxes 4 and 5 are off when refining
    // Linz is the town of BERGER. The active row is 2 and not 1 because refining hides the rows
    // that do not fit and keeps the row numbers of the earlier hits.
    d.suchText = QStringLiteral("linz");
    d.bereiche[3] = true;
    d.textSuche();
    EXPECT_EQ(d.aktiveZeile(2), 2);
    EXPECT_EQ(d.pAdrMatch().trimmed(), QStringLiteral("BERGER"));
    // A refinement without hits hides the list and turns the dialog back to a new search. The
    // message still has to be the one for refining, so it must be chosen before that switch.
    d.suchText = QStringLiteral("nirgends");
    d.textSuche();
    EXPECT_FALSE(d.trefferSichtbar());
    EXPECT_EQ(d.ergebnisZeile(), zk::Txt(37806)) << "said as a refinement of the hits before";
    EXPECT_TRUE(d.sucheNeu());
    d.enter(2);
    EXPECT_FALSE(d.pOk());  // every row hidden: nothing to pick
    // A new search that finds nothing keeps "Neue Suche": the next one
    // searches all addresses and finds what is there.
    d.suchText = QStringLiteral("nirgends");
    d.textSuche();
    EXPECT_EQ(d.ergebnisZeile(), zk::Txt(37805));
    EXPECT_TRUE(d.sucheNeu());
    d.suchText = QStringLiteral("er");
    d.textSuche();
    EXPECT_TRUE(d.trefferSichtbar());
    EXPECT_EQ(d.liste(2).size(), 3);

    // The same dialog object is opened again, so nothing of the search before may show up in the
    // sheet or in the pick.
    ASSERT_TRUE(d.Form_Open(ADRSuchen3Logik::kTasteF2, QStringLiteral("HUBER")));
    d.seiteWechseln(ADRSuchen3Logik::kBlatt);
    EXPECT_FALSE(d.okAktiv());
    // Guards the at() calls below, which reach up to index 16.
    ASSERT_GE(d.blatt().size(), 18);
    EXPECT_EQ(d.blatt().at(0).wert, QStringLiteral("HUBER"));
    EXPECT_EQ(d.blatt().at(16).label, zk::Txt(3895));
    // The two blanks come from the empty first name: "Frau", blank, nothing, blank, "Huber".
    EXPECT_EQ(d.blatt().at(16).wert, QStringLiteral("Frau  Huber"));
    EXPECT_EQ(d.blattNotiz(), QStringLiteral("Stammkunde"));
    EXPECT_EQ(d.pAdrSaNr(), 0);  // nothing picked on the sheet
}

}  // namespace ADRSuchen3LogikTest

namespace ADRSuchen3LogikTest {

TEST_F(SearchDialog, ContactPersonLinesForThePickList) {
    fill();
    {
        ADRV3Cls s;
        Opened o(s);
        ASSERT_TRUE(Load(s, QStringLiteral("BERGER")));
        // Contact persons count from 1. The first has no salutation and the second no first name,
        // so both gaps in the composed line are covered.
        s.DimAnspPers();
        s.apNam1(1, QStringLiteral("Eva"));
        s.apNam2(1, QStringLiteral("Berger"));
        s.apAnr(2, QStringLiteral("Herr"));
        s.apNam2(2, QStringLiteral("Bauer"));
        ASSERT_TRUE(s.PutAnspPers());
        ASSERT_TRUE(s.PutADR());
    }
    // A missing salutation leaves no blank in front, while a missing first name leaves its blank
    // in the middle. An address without contact persons and an unknown match code both give an
    // empty list.
    EXPECT_EQ(AdTx01::AnspPersZeilen(QStringLiteral("BERGER")),
              (QStringList{QStringLiteral("Eva Berger"), QStringLiteral("Herr  Bauer")}));
    EXPECT_TRUE(AdTx01::AnspPersZeilen(QStringLiteral("AICHER")).isEmpty());
    EXPECT_TRUE(AdTx01::AnspPersZeilen(QStringLiteral("FEHLT")).isEmpty());
}

}  // namespace ADRSuchen3LogikTest

namespace ADRSuchen3LogikTest {

// A fresh address folder has neither file yet: the read-only open of the
// dialog and of the pick list creates them empty instead of reporting a
// missing file; a folder that does not exist gives no register and no question.
TEST_F(SearchDialog, FreshFolderOpensAsAnEmptyRegister) {
    {
        ADRSuchen3Logik d;
        ASSERT_TRUE(d.Form_Open(ADRSuchen3Logik::kTasteF2, QStringLiteral("HUBER")));
        EXPECT_TRUE(d.liste(1).isEmpty());
        EXPECT_EQ(d.aktiveZeile(1), 0);
        d.enter(1);
        EXPECT_FALSE(d.pOk());
    }
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("STAMM___.ADR"))));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("STAMM___.ADF"))));
    // Just one of the two files is removed, so the pick list has to create the missing one beside
    // the file that is still there.
    QFile::remove(path(QStringLiteral("STAMM___.ADR")));
    EXPECT_TRUE(AdTx01::AnspPersZeilen(QStringLiteral("HUBER")).isEmpty());
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("STAMM___.ADR"))));

    // From here on the address folder points to a directory that does not exist. Opening must fail
    // without creating it, which the last check of the test confirms.
    zk::folderSettings().glAdrPf = path(QStringLiteral("fehlt/"));
    ADRSuchen3Logik d;
    EXPECT_FALSE(d.Form_Open(ADRSuchen3Logik::kTasteF2, QString()));
    EXPECT_TRUE(AdTx01::AnspPersZeilen(QStringLiteral("HUBER")).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("fehlt"))));
}

}  // namespace ADRSuchen3LogikTest
