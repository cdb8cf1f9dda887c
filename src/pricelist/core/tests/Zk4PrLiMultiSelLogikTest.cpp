// The multi-selection's rows, start row, marking rule and checked choice.
#include <gtest/gtest.h>

#include "base/storage/KeyedFile.h"
#include "pricelist/core/Zk4PrLiMultiSelLogik.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"

namespace Zk4PrLiMultiSelLogikTest {

namespace P = zk::pricelist;
using L = Zk4PrLiMultiSelLogik;

// Exercises the logic behind a multiple selection on small price lists that the fixture writes
// itself. A test writes a .ZMP file under the common prefix, opens it with Form_Open and then
// looks at the rows held by the logic object. Records count from 1 and the header is record 1, so
// row n shows record n + 1. The marking rule is static and needs no open list. The final check
// compares a choice with a file that was changed after opening, so there the order of opening,
// changing and asking matters.
class MultiSel : public zk::test::Fixture {
protected:
    QString prefix() const { return path(QStringLiteral("Liste")); }
    void liste(const QList<GLTyp::PLSatz>& artikel) {
        zk::test::WriteFile(prefix() + QStringLiteral(".ZMP"), PlTest::ZmpBytes(artikel));
    }
    static GLTyp::PLSatz text(const QString& nr) {
        return PlTest::Artikel(nr, QStringLiteral("Überschrift"), 0, 0, 0, QStringLiteral("--"));
    }
    static GLTyp::PLSatz art(const QString& nr) { return PlTest::Artikel(nr, QStringLiteral("Rohr"), 10); }
};

TEST_F(MultiSel, TheCursorStartsOnTheFirstArticleRowUnlessThatIsTheLast) {
    struct Fall {
        QList<GLTyp::PLSatz> artikel;
        int start;
    };
    // Text rows carry the unit "--" and no price, and the cursor skips them: in the second list
    // rows 1 and 2 are text, so it starts on row 3. An article found only in the last row does not
    // count, which sends the third list back to row 1.
    const Fall faelle[] = {
        {{art(QStringLiteral("A"))}, 1},
        {{text(QStringLiteral("A")), text(QStringLiteral("B")), art(QStringLiteral("C")),
          art(QStringLiteral("D"))},
         3},
        {{text(QStringLiteral("A")), art(QStringLiteral("B"))}, 1},  // the first article is the last row
        {{text(QStringLiteral("A")), text(QStringLiteral("B"))}, 1},
    };
    for (const Fall& f : faelle) {
        liste(f.artikel);
        L logik;
        ASSERT_TRUE(logik.Form_Open(prefix()));
        EXPECT_EQ(logik.startZeile(), f.start) << f.artikel.size();
    }
    liste({});
    L leer;
    EXPECT_FALSE(leer.Form_Open(prefix()));  // no article: not shown
}

TEST_F(MultiSel, LargeListsAreReadPageByPage) {
    QList<GLTyp::PLSatz> viele;
    // Numbers count from A0000, so row n holds the article n - 1: row 900, index 899, is A0899.
    for (int i = 0; i < 1000; ++i) viele << art(QStringLiteral("A%1").arg(i, 4, 10, QLatin1Char('0')));
    liste(viele);
    L logik;
    ASSERT_TRUE(logik.Form_Open(prefix()));
    const auto gefuellt = [&] {
        int n = 0;
        for (const auto& z : logik.zeilen()) n += z.gefuellt ? 1 : 0;
        return n;
    };
    EXPECT_EQ(gefuellt(), L::kErsteSeite);
    // Both bounds are included: rows 900 to 912 are 13 rows, added to the first page already read.
    logik.fuellen(900, 912);
    EXPECT_EQ(gefuellt(), L::kErsteSeite + 13);
    EXPECT_EQ(logik.zeilen().at(899).artNr.trimmed(), QStringLiteral("A0899"));
    EXPECT_DOUBLE_EQ(logik.zeilen().at(899).vk, 10.0);

    QList<GLTyp::PLSatz> wenige = viele.mid(0, 298);  // 299 records: read at once
    liste(wenige);
    L klein;
    ASSERT_TRUE(klein.Form_Open(prefix()));
    EXPECT_TRUE(klein.zeilen().back().gefuellt);
}

TEST_F(MultiSel, LeavingARowWithAQuantityMarksIt) {
    struct Fall {
        QString menge;
        bool markiert;
        bool soll;
    };
    // The result says whether the row has to be marked now, not whether it ends up marked, so
    // "5,00" in a marked row gives false. Negative quantities count; text that is no number and
    // amounts as small as 0,0001 are treated as no quantity.
    const Fall faelle[] = {{QStringLiteral("5,00"), false, true},
                           {QStringLiteral("0,00"), false, false},
                           {QString(), false, false},
                           {QStringLiteral("5,00"), true, false},
                           {QStringLiteral("-2,50"), false, true},
                           {QStringLiteral("0,0001"), false, false},
                           {QStringLiteral("1.234,50"), false, true},
                           {QStringLiteral("abc"), false, false}};
    for (const Fall& f : faelle)
        EXPECT_EQ(L::SollMarkieren(f.menge, f.markiert), f.soll)
            << f.menge.toStdString() << " " << f.markiert;
    EXPECT_DOUBLE_EQ(L::Menge(QStringLiteral("1.234,50")), 1234.5);
}

TEST_F(MultiSel, TheChosenRecordsFollowTheirArticles) {
    // B, C and D are records 2, 3 and 4 when the list is opened.
    liste({art(QStringLiteral("B")), art(QStringLiteral("C")), art(QStringLiteral("D"))});
    L logik;
    ASSERT_TRUE(logik.Form_Open(prefix()));
    // Another copy inserts an article before them and deletes "D".
    QString key = QStringLiteral("A");
    qint32 last = 0, neu = 0;
    bool done = false;
    ASSERT_TRUE(
        BIBModul01::DB_InsertKey(prefix() + QStringLiteral(".ZMP"), key, P::kZmpKeyKind, 0, last, neu, done));
    // The inserted A takes record 2 and pushes D from 4 to 5, so 5 is the record to delete.
    qint32 weg = 5;
    ASSERT_TRUE(BIBModul01::DB_Delete(prefix() + QStringLiteral(".ZMP"), weg));
    const auto wahl = logik.gewaehlt(
        {{1, QStringLiteral("B"), QStringLiteral("2,00")}, {3, QStringLiteral("D"), QStringLiteral("1,00")}});
    // A lost article keeps its place in the result with record number 0, so callers must test for
    // 0 before reading the record.
    ASSERT_EQ(wahl.size(), 2);
    EXPECT_EQ(wahl[0].satzNr, 3);  // B moved from record 2 to 3
    EXPECT_DOUBLE_EQ(wahl[0].menge, 2.0);
    EXPECT_EQ(wahl[1].satzNr, 0);  // D is gone
}

}  // namespace Zk4PrLiMultiSelLogikTest
