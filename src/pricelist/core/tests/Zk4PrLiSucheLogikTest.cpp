// The article search: rows read as they come into view, positioning and
// type-ahead, the text search and its refinement, the sheet, and the choice
// checked against the article the user saw.
#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/Session.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/tests/StoreTestSupport.h"
#include "pricelist/core/Zk4PrLiSucheLogik.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "testsupport/FaultyFileIo.h"

namespace Zk4PrLiSucheLogikTest {

namespace P = zk::pricelist;

// Drives the search dialog's logic through its pages: the number list (1), the text search (2) and
// the sheet. Form_Open takes the start page and a first article, the calls in between move the
// active row or fill the result, and beenden closes with OK or cancel. Only after that do pOk and
// pGewSaNr tell the choice. One object serves several such rounds in a test, so opening has to
// reset what the last round left behind. The standard list holds six articles in records 2 to 7,
// which makes a row's record number row + 1 on page 1.
class Suche : public zk::test::Fixture {
protected:
    void SetUp() override { PlTest::StandardListe(prefix()); }
    QString prefix() const { return path(QStringLiteral("Liste")); }
    QStringList nummern(int n) const {
        QStringList out;
        // Refinement hides rows but leaves them in the list, so the size of liste(n) says nothing
        // about the hits; only visible rows are collected here.
        for (const auto& z : logik.liste(n))
            if (z.sichtbar) out << z.artNr.trimmed();
        return out;
    }
    Zk4PrLiSucheLogik logik;
};

TEST_F(Suche, TheNumberListStartsAtTheGivenArticleAndTypeAheadMovesByNumber) {
    struct Fall {
        QString artNr;
        int zeile;
    };
    // 1000 1010 1020 2000 2010 AB10
    const Fall faelle[] = {{QString(), 1},
                           {QStringLiteral("1020"), 3},
                           {QStringLiteral("1015"), 3},
                           {QStringLiteral("ab10"), 6},
                           {QStringLiteral("ZZZ"), 6}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.artNr.toStdString());
        ASSERT_TRUE(logik.Form_Open(1, prefix(), f.artNr));
        EXPECT_EQ(logik.aktiveZeile(1), f.zeile);
        // The list has its full length from the start, whether or not its rows have been read.
        EXPECT_EQ(logik.liste(1).size(), 6);
        logik.beenden(false);
    }
    EXPECT_EQ(zk::currentProject().gPrLiNk, 3);  // the list's decimals were taken

    ASSERT_TRUE(logik.Form_Open(1, prefix(), QString()));
    EXPECT_TRUE(logik.tippen(1, QLatin1Char('a')));
    EXPECT_EQ(logik.typeAhead(1), QStringLiteral("A"));
    EXPECT_EQ(logik.aktiveZeile(1), 6);
    // Without clearing, the 2 would extend the prefix to "A2" instead of starting a new one.
    logik.tippenLeeren();
    EXPECT_TRUE(logik.tippen(1, QLatin1Char('2')));
    EXPECT_EQ(logik.aktiveZeile(1), 4);
    EXPECT_TRUE(logik.tippen(1, QLatin1Char('0')));
    EXPECT_TRUE(logik.tippen(1, QLatin1Char('1')));
    EXPECT_EQ(logik.aktiveZeile(1), 5);
    // 0x7E is 126. A refused character returns false and must not lengthen the prefix, which the
    // count below relies on.
    EXPECT_FALSE(logik.tippen(1, QChar(0x7E)));  // beyond 122: not counted
    // "201" and eleven zeros make 14 characters, the longest prefix accepted.
    for (int i = 0; i < 11; ++i) logik.tippen(1, QLatin1Char('0'));
    EXPECT_EQ(logik.typeAhead(1).size(), 14);
    EXPECT_FALSE(logik.tippen(1, QLatin1Char('9')));  // the 15th character
    EXPECT_EQ(logik.typeAhead(1).size(), 14);
    logik.beenden(false);
}

TEST_F(Suche, RowsAreReadOnlyWhenTheyComeIntoViewAndOnlyOnce) {
    QList<GLTyp::PLSatz> viele;
    for (int i = 0; i < 40000; ++i)
        viele << PlTest::Artikel(QStringLiteral("A%1").arg(i, 6, 10, QLatin1Char('0')),
                                 QStringLiteral("ROHR"), i);
    zk::test::WriteFile(prefix() + QStringLiteral(".ZMP"), PlTest::ZmpBytes(viele));
    // From here on file operations are counted. Later checks subtract the reads made while
    // opening, so they see only the reads for the rows on view.
    zk::test::FaultyFileIoScope io;
    ASSERT_TRUE(logik.Form_Open(1, prefix(), QStringLiteral("A020000")));
    EXPECT_EQ(logik.aktiveZeile(1), 20001);
    const int nachOeffnen = io->count(zk::test::FaultyFileIo::Op::Read);
    // Halving 40000 records takes about 16 steps, so 60 leaves room for header and row reads but
    // not for a pass over the list.
    EXPECT_LT(nachOeffnen, 60);        // a binary search, not a pass over the file
    logik.sichtbarFuellen(20001, 10);  // rows 20001..20012, the first read at opening
    EXPECT_EQ(io->count(zk::test::FaultyFileIo::Op::Read) - nachOeffnen, 11);
    // The call covers rows 20005 to 20016. Those up to 20012 are filled already, so only 20013 to
    // 20016 cost a read, which brings the sum from 11 to 15.
    logik.sichtbarFuellen(20005, 10);  // four rows more
    EXPECT_EQ(io->count(zk::test::FaultyFileIo::Op::Read) - nachOeffnen, 15);
    int gefuellt = 0;
    for (const auto& z : logik.liste(1)) gefuellt += z.gefuellt ? 1 : 0;
    // One row from opening and 15 from the two calls. Records looked at by the binary search on
    // its way do not count as filled rows.
    EXPECT_EQ(gefuellt, 16);
    EXPECT_EQ(logik.liste(1).at(20015).artNr.trimmed(), QStringLiteral("A020015"));
    EXPECT_EQ(logik.liste(1).at(20015).vk, 20015.0);
    logik.beenden(false);
}

TEST_F(Suche, WordsAreFoundInAnyOrderWithCapitalsUmlautsAndQuestionMarks) {
    struct Fall {
        QString suchText;
        QStringList treffer;
    };
    // A hit needs every word somewhere in the text, also inside a longer word: ROHR is found in
    // KUPFERROHR. Blank and full stop both separate words, and a question mark stands for one
    // character, so "1?2" finds "1/2".
    const Fall faelle[] = {
        {QStringLiteral("ROHR KUPFER"), {QStringLiteral("1000"), QStringLiteral("1010")}},
        {QStringLiteral("kupfer.rohr"), {QStringLiteral("1000"), QStringLiteral("1010")}},
        {QStringLiteral("ROHR 1?2"), {QStringLiteral("1000"), QStringLiteral("1010")}},
        // A question mark in the first word works in a new search too.
        {QStringLiteral("1?2 ROHR"), {QStringLiteral("1000"), QStringLiteral("1010")}},
        {QStringLiteral("MÜLLER"), {QStringLiteral("2010")}},
        {QStringLiteral("überschrift"), {QStringLiteral("2000")}},
        {QStringLiteral("STAHL"), {QStringLiteral("1020")}},
        {QStringLiteral("ROHR XYZ"), {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.suchText.toStdString());
        // Reopening makes each case a new search; otherwise the second text would only refine the
        // hits of the first.
        ASSERT_TRUE(logik.Form_Open(2, prefix(), QString()));
        EXPECT_EQ(logik.seite(), Zk4PrLiSucheLogik::kText);
        logik.textSuche(f.suchText);
        EXPECT_EQ(nummern(2), f.treffer);
        // This holds for "ROHR XYZ" as well: a new search without hits leaves the flag off, unlike
        // a refinement that hides the last row.
        EXPECT_FALSE(logik.sucheNeu());
        EXPECT_EQ(logik.aktiveZeile(2), f.treffer.isEmpty() ? 0 : 1);
        logik.beenden(false);
    }
    // The result row carries record, text and sales price as the number list does.
    ASSERT_TRUE(logik.Form_Open(2, prefix(), QString()));
    logik.textSuche(QStringLiteral("KUPFERROHR"));
    ASSERT_EQ(logik.liste(2).size(), 1);
    EXPECT_EQ(logik.liste(2).at(0).satzNr, 2);
    // Texts keep the blanks of their fixed field width, 40 for the description and 4 for the unit,
    // so a comparison must pad or trim.
    EXPECT_EQ(logik.liste(2).at(0).artBez, QStringLiteral("KUPFERROHR 1/2 ZOLL").leftJustified(40));
    EXPECT_EQ(logik.liste(2).at(0).eh, QStringLiteral("STK "));
    // Wage 10 and other 5 make 15, and 10 % off leaves 13.5.
    EXPECT_DOUBLE_EQ(logik.liste(2).at(0).vk, 13.5);  // 15 less group 1's 10 %
    logik.beenden(false);
}

TEST_F(Suche, RefiningHidesRowsForGoodAndANewSearchFollowsAFailedRefinement) {
    ASSERT_TRUE(logik.Form_Open(2, prefix(), QString()));
    logik.textSuche(QStringLiteral("ROHR"));
    EXPECT_EQ(nummern(2), (QStringList{"1000", "1010", "1020"}));
    logik.textSuche(QStringLiteral("KUPFER"));
    EXPECT_EQ(nummern(2), (QStringList{"1000", "1010"}));
    logik.textSuche(QStringLiteral("ROHR"));  // hidden rows stay hidden
    EXPECT_EQ(nummern(2), (QStringList{"1000", "1010"}));
    logik.textSuche(QStringLiteral("ZOLL"));
    EXPECT_EQ(nummern(2), QStringList{"1000"});
    EXPECT_EQ(logik.aktiveZeile(2), 1);
    logik.textSuche(QStringLiteral("NICHTS"));
    EXPECT_TRUE(nummern(2).isEmpty());
    EXPECT_TRUE(logik.sucheNeu());  // the next Enter starts a new search
    // 1020 was hidden by the earlier refinement. Finding it again proves that the whole list was
    // searched and not the remaining rows.
    logik.textSuche(QStringLiteral("STAHL"));
    EXPECT_EQ(nummern(2), QStringList{"1020"});

    // Type-ahead on the result list never moves back while the prefix grows.
    logik.setSucheNeu(true);
    logik.textSuche(QString());  // an empty word is found in every text
    EXPECT_EQ(logik.liste(2).size(), 6);
    EXPECT_TRUE(logik.tippen(2, QLatin1Char('2')));
    EXPECT_EQ(logik.aktiveZeile(2), 4);
    EXPECT_TRUE(logik.tippen(2, QLatin1Char('0')));
    EXPECT_TRUE(logik.tippen(2, QLatin1Char('1')));
    EXPECT_EQ(logik.aktiveZeile(2), 5);
    EXPECT_TRUE(logik.tippen(2, QLatin1Char('Z')));  // "201Z": AB10 is the first not less
    EXPECT_EQ(logik.aktiveZeile(2), 6);
    logik.tippenLeeren();
    // A failed step keeps the row, whereas opening with a number past the end moves to the last
    // one. Row 6 is both here, so the return value tells them apart.
    EXPECT_FALSE(logik.tippen(2, QLatin1Char('z')));  // no number from "Z" on: the row stays
    EXPECT_EQ(logik.aktiveZeile(2), 6);
    // The refused "Z" is cleared before the next prefix begins.
    logik.tippenLeeren();
    // The active row is 6. Searching on from there would miss 1000, so the first character has to
    // begin at the top.
    EXPECT_TRUE(logik.tippen(2, QLatin1Char('1')));  // a first character starts at row 1 again
    EXPECT_EQ(logik.aktiveZeile(2), 1);
    logik.beenden(false);
}

TEST_F(Suche, TheSearchReadsEveryRecordUpToALastShortBlockAndRefinesEveryRow) {
    QList<GLTyp::PLSatz> viele;
    // Only the last of the 40000 records has the second word, so a search that stops early or a
    // refinement that skips the end cannot find it.
    for (int i = 0; i < 40000; ++i)
        viele << PlTest::Artikel(QStringLiteral("A%1").arg(i, 6, 10, QLatin1Char('0')),
                                 i == 39999 ? QStringLiteral("ROHR LETZTES") : QStringLiteral("ROHR"));
    zk::test::WriteFile(prefix() + QStringLiteral(".ZMP"), PlTest::ZmpBytes(viele));
    ASSERT_TRUE(logik.Form_Open(2, prefix(), QString()));
    logik.textSuche(QStringLiteral("ROHR"));
    ASSERT_EQ(logik.liste(2).size(), 40000);  // 800 blocks of 50
    EXPECT_EQ(logik.liste(2).back().satzNr, 40001);
    // A refinement covers rows beyond 32767.
    logik.textSuche(QStringLiteral("LETZTES"));
    EXPECT_EQ(nummern(2), QStringList{"A039999"});
    // Hiding does not renumber rows: the one visible row is still row 40000, and its record is
    // 40001.
    EXPECT_EQ(logik.aktiveZeile(2), 40000);
    logik.beenden(true);
    EXPECT_TRUE(logik.pOk());
    EXPECT_EQ(logik.pGewSaNr(), 40001);

    // Keeps A000000 to A000122, so the last record is 123 + 1 for the header.
    viele.resize(123);
    zk::test::WriteFile(prefix() + QStringLiteral(".ZMP"), PlTest::ZmpBytes(viele));
    ASSERT_TRUE(logik.Form_Open(2, prefix(), QString()));
    logik.textSuche(QStringLiteral("ROHR"));
    ASSERT_EQ(logik.liste(2).size(), 123);  // two blocks of 50 and one of 23
    EXPECT_EQ(logik.liste(2).back().satzNr, 124);
    logik.beenden(false);
}

TEST_F(Suche, TheChoiceComesFromTheSelectedPageAndFollowsItsArticle) {
    // Page 1: row + 1.
    ASSERT_TRUE(logik.Form_Open(1, prefix(), QStringLiteral("1020")));
    logik.beenden(true);
    EXPECT_TRUE(logik.pOk());
    EXPECT_EQ(logik.pGewSaNr(), 4);
    // Cancel.
    ASSERT_TRUE(logik.Form_Open(1, prefix(), QStringLiteral("1020")));
    logik.beenden(false);
    EXPECT_FALSE(logik.pOk());
    // Page 2 with an empty result, page 3 without a sheet: no choice.
    for (int seite : {2, 3}) {
        ASSERT_TRUE(logik.Form_Open(2, prefix(), QString()));
        logik.textSuche(QStringLiteral("NICHTS"));
        logik.seiteWechseln(seite);
        EXPECT_FALSE(logik.blatt().has_value());
        logik.beenden(true);
        EXPECT_FALSE(logik.pOk()) << seite;
        // Without a choice the number is 2, which is also the record of the first article. Only
        // pOk tells the two apart, so callers must ask it first.
        EXPECT_EQ(logik.pGewSaNr(), 2);
    }
    // Another copy inserts an article before the chosen one, then deletes it.
    ASSERT_TRUE(logik.Form_Open(2, prefix(), QString()));
    logik.textSuche(QStringLiteral("STAHL"));
    // "0001" sorts before 1000 and takes record 2, which moves the articles behind it up by one.
    QString key = QStringLiteral("0001");
    qint32 last = 0, neu = 0;
    bool done = false;
    ASSERT_TRUE(
        BIBModul01::DB_InsertKey(prefix() + QStringLiteral(".ZMP"), key, P::kZmpKeyKind, 0, last, neu, done));
    // The row still carries record 4 from the search. On OK the article number is compared with
    // the file, and the record is corrected to 5.
    logik.beenden(true);
    EXPECT_TRUE(logik.pOk());
    EXPECT_EQ(logik.pGewSaNr(), 5);  // 1020 moved from record 4 to 5
    ASSERT_TRUE(logik.Form_Open(1, prefix(), QStringLiteral("1020")));
    // The list was reopened after the insertion, so 1020 is shown in row 4 and stored in record 5.
    qint32 weg = 5;
    ASSERT_TRUE(BIBModul01::DB_Delete(prefix() + QStringLiteral(".ZMP"), weg));
    logik.beenden(true);
    EXPECT_FALSE(logik.pOk());  // the article the user saw is gone
    EXPECT_EQ(logik.pGewSaNr(), 2);
}

TEST_F(Suche, TheSheetShowsPricesGroupsLongTextAndNote) {
    // Declared outside the block because the numbers returned by Text are needed after the text
    // file object is gone.
    qint32 tx = 0, anm = 0;
    {
        PlTest::Zmf zmf(prefix());
        tx = zmf.Text(QStringLiteral("T"), QStringLiteral("1000"),
                      QStringLiteral("{\\rtf1 Langer \\b Text\\b0 }"));
        anm = zmf.Text(QStringLiteral("A"), QStringLiteral("1000"), QStringLiteral("Nur intern"));
    }
    // Record 2 is article 1000. Its pointer fields must name the stored texts, or the sheet would
    // have no link to them; Stelle finds the field's place in the record by name.
    PlTest::KopfZeiger(prefix(), 2, P::Stelle(GLTyp::PLSatz::kFields, "PtrTx"), tx);
    PlTest::KopfZeiger(prefix(), 2, P::Stelle(GLTyp::PLSatz::kFields, "PtrAnm"), anm);
    ASSERT_TRUE(logik.Form_Open(1, prefix(), QString()));
    // Changing to the sheet builds it from the active row, here row 1.
    logik.seiteWechseln(Zk4PrLiSucheLogik::kBlatt);
    ASSERT_TRUE(logik.blatt().has_value());
    const auto& b = *logik.blatt();
    EXPECT_EQ(b.satzNr, 2);
    EXPECT_EQ(b.lo, 10.0);
    EXPECT_EQ(b.so, 5.0);
    EXPECT_EQ(b.prozent, 10.0);
    EXPECT_DOUBLE_EQ(b.vk, 13.5);
    // The discount is the amount taken off: 10 % of 10 + 5 is 1.5, leaving the 13.5 above.
    EXPECT_DOUBLE_EQ(b.rabatt, 1.5);
    EXPECT_EQ(b.rgr, 1);
    EXPECT_TRUE(b.hatLangtext);
    EXPECT_EQ(b.langtext, QStringLiteral("{\\rtf1 Langer \\b Text\\b0 }"));
    EXPECT_TRUE(b.hatNotiz);
    EXPECT_EQ(b.notiz, QStringLiteral("Nur intern"));
    // From page 2 without a result row the sheet stays; OK then takes it.
    logik.seiteWechseln(Zk4PrLiSucheLogik::kText);
    logik.seiteWechseln(Zk4PrLiSucheLogik::kBlatt);
    EXPECT_EQ(logik.blatt()->satzNr, 2);
    logik.beenden(true);
    EXPECT_TRUE(logik.pOk());
    EXPECT_EQ(logik.pGewSaNr(), 2);
}

TEST_F(Suche, AListHeldByTheEditorIsSearchedReadOnly) {
    QString zmp = prefix() + QStringLiteral(".ZMP");
    qint16 editor = 0;
    qint32 last = 0;
    bool warOffen = false;
    BIBModul01::DB_Open(zmp, 103, editor, last, warOffen);
    ASSERT_GT(editor, 0);
    { PlTest::Zmf anlegen(prefix()); }
    QString zmf = prefix() + QStringLiteral(".ZMF");
    qint16 editorZmf = 0;
    qint32 hoechster = 0;
    BIBModul01::DB_Open(zmf, 203, editorZmf, hoechster, warOffen);
    ASSERT_GT(editorZmf, 0);
    // The search runs in another copy of the program.
    EXPECT_EQ(StoreTest::InChild([&] {
                  Zk4PrLiSucheLogik andere;
                  if (!andere.Form_Open(2, prefix(), QString())) return 0;
                  andere.textSuche(QStringLiteral("ROHR"));
                  const int treffer = static_cast<int>(andere.liste(2).size());
                  andere.beenden(true);
                  return andere.pOk() ? treffer : 0;
              }),
              3);
    BIBModul01::DB_Close(editorZmf, false);
    BIBModul01::DB_Close(editor, false);
}

TEST_F(Suche, AnEmptyListHasNoRowsAndNoChoice) {
    zk::test::WriteFile(prefix() + QStringLiteral(".ZMP"), PlTest::ZmpBytes({}));
    // An empty list does open here, unlike in the multiple selection, which refuses it. Row 0 then
    // means that there is no active row.
    ASSERT_TRUE(logik.Form_Open(1, prefix(), QStringLiteral("1000")));
    EXPECT_TRUE(logik.liste(1).isEmpty());
    EXPECT_EQ(logik.aktiveZeile(1), 0);
    logik.textSuche(QStringLiteral("ROHR"));
    EXPECT_TRUE(logik.liste(2).isEmpty());
    logik.beenden(true);
    EXPECT_FALSE(logik.pOk());
    // The number stays 2 even though the file has no such record, one more reason to ask pOk
    // first.
    EXPECT_EQ(logik.pGewSaNr(), 2);
}

}  // namespace Zk4PrLiSucheLogikTest
