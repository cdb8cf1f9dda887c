// The assessment window's logic: headings by criteria count, the columns
// shown, the sort rule, the details of a row, deleting a selection; and its
// printout: the criterion step and positions and the legend on every page.
#include "base/core/TextCatalogue.h"
#include "printengine/core/PrintDocument.h"
#include "printengine/core/PrintEngine.h"
#include "suppliers/core/LiefBeurtAdrLogik.h"
#include "suppliers/core/tests/LieferantenFixture.h"

namespace LiefBeurtAdrLogikTest {

namespace S = zk::adr::LiefBeurtSpalte;

// Fixture for the window's logic without a window: criteria and assessments go in through real
// files and the store, and the tests look at the grid, the details and the print document that
// come out.
class Fenster : public LieferantenTest::Fixture {
protected:
    // The weights have to add up to 100, otherwise loading the criteria raises a message. The
    // first takes what the others leave: for n = 10 it is 91, plus nine times 1.
    void kriterienAnzahl(int n) {
        QByteArray ini = "[KRITERIEN]\nAnzahlzeilen=" + QByteArray::number(n) + "\n";
        for (int i = 1; i <= n; ++i)
            ini += "Z" + QByteArray::number(i).rightJustified(2, '0') + "=Kriterium " +
                   QByteArray::number(i) + "|" +
                   (i == 1 ? QByteArray::number(100 - (n - 1)) : QByteArray("1")) + "\n";
        kriterien(ini);
    }
    // Four assessments of MEIER with totals 2, 1, 4, 3 on the sites A to D.
    void vier() {
        std::vector<zk::workbook::Row> z;
        // The totals run in another order than the sites, so sorting by total and sorting by site
        // give different rows.
        const double gesamt[] = {2, 1, 4, 3};
        for (int i = 0; i < 4; ++i)
            z.push_back(zeile(QStringLiteral("MEIER"), QString(QChar(u'A' + i)), QStringLiteral("E"), {i + 1},
                              gesamt[i], QStringLiteral("Text %1").arg(i)));
        zk::grid::GridModel ss;
        ASSERT_TRUE(store->LiefBeurtAdrImportDatei(blatt(z), ss));
    }
    // Hands out the logic unloaded; a test calls Laden() once its files are in place. The object
    // works on the fixture's store through a plain pointer and does not own it.
    std::unique_ptr<LiefBeurtAdrLogik> logik() {
        auto l = std::make_unique<LiefBeurtAdrLogik>();
        l->AdrClass = store.get();
        l->AktMatch = QStringLiteral("MEIER");
        return l;
    }
};

TEST_F(Fenster, HeadingsAndColumnsByCriteriaCount) {
    // The smallest count, one in between, and the ten columns the grid has.
    for (int n : {1, 3, 10}) {
        kriterienAnzahl(n);
        LiefBeurtAdrLogik l;
        l.AdrClass = store.get();
        l.AktMatch = QStringLiteral("MEIER");
        l.Laden();
        EXPECT_EQ(l.AnzKriterien, n);
        const zk::grid::GridModel& g = l.grid();
        for (int i = 1; i <= 10; ++i) {
            EXPECT_EQ(g.colHidden(S::Note1 + i - 1), i > n) << n << " " << i;
            if (i <= n) {
                EXPECT_EQ(g.text(S::Note1 + i - 1, LiefBeurtAdrLogik::kKopfZeile2),
                          QStringLiteral("Kriterium %1").arg(i));
            }
        }
        // These columns stay hidden whatever the number of criteria; the next check covers those
        // that stay visible.
        for (int c : {S::AdrMatch, S::Gew, S::SubBL, S::SubPol, S::EigOBL, S::eUser, S::Edat, S::uUser,
                      S::LstEdtUser, S::LstEdtDat, S::Text, S::SatzNr})
            EXPECT_TRUE(g.colHidden(c)) << c;
        for (int c : {S::Baust, S::EigBL, S::uDat, S::GesNote}) EXPECT_FALSE(g.colHidden(c)) << c;
        EXPECT_EQ(g.text(S::GesNote, LiefBeurtAdrLogik::kKopfZeile2), zk::Txt(34610));
        EXPECT_FALSE(g.text(S::Baust, LiefBeurtAdrLogik::kKopfZeile3).trimmed().isEmpty());  // the sort mark
        // A column that is not the sort key holds a single blank in the line of the sort mark, not
        // an empty text.
        EXPECT_EQ(g.text(S::Gew, LiefBeurtAdrLogik::kKopfZeile3), QStringLiteral(" "));
    }
    // Without a criteria file: one column with an empty heading.
    QFile::remove(path(QStringLiteral("ADRKriterien.INI")));
    // The missing file gives one empty criterion, so the count is 1 and not 0.
    const auto ohne = logik();
    ohne->Laden();
    EXPECT_EQ(ohne->AnzKriterien, 1);
    EXPECT_FALSE(ohne->grid().colHidden(S::Note1));
    EXPECT_EQ(ohne->grid().text(S::Note1, LiefBeurtAdrLogik::kKopfZeile2), QString());
}

TEST_F(Fenster, SortingKeepsTheAverageRowLast) {
    vier();
    const auto lp = logik();
    LiefBeurtAdrLogik& l = *lp;
    l.Laden();
    // Four assessments and the row of averages below them.
    ASSERT_EQ(l.grid().maxRows(), 5);
    // Sorting by these hidden columns is refused with false.
    for (int c : {S::AdrMatch, S::Gew, S::Text, S::SatzNr}) EXPECT_FALSE(l.Sortieren(c)) << c;
    const auto baustellen = [&] {
        QString s;
        for (int r = 1; r <= 4; ++r) s += l.grid().text(S::Baust, r);
        return s;
    };
    ASSERT_TRUE(l.Sortieren(S::GesNote));
    // By total: B has 1, A 2, D 3 and C 4.
    EXPECT_EQ(baustellen(), QStringLiteral("BADC"));
    ASSERT_TRUE(l.Sortieren(S::GesNote));  // the second click: the other order
    EXPECT_EQ(baustellen(), QStringLiteral("CDAB"));
    ASSERT_TRUE(l.Sortieren(S::Baust));  // one first key: its order turns again
    // The direction belongs to the sorting as a whole, not to a column: the three clicks go up,
    // down and up again, although the third is on another column.
    EXPECT_EQ(baustellen(), QStringLiteral("ABCD"));
    EXPECT_EQ(l.grid().text(S::Baust, 5), zk::Txt(40480));
}

TEST_F(Fenster, DetailsByRow) {
    vier();
    const auto lp = logik();
    LiefBeurtAdrLogik& l = *lp;
    l.Laden();
    const auto eins = l.ZeileAnzeigen(1);
    ASSERT_TRUE(eins);
    EXPECT_EQ(eins->werte[4], QStringLiteral("A"));
    EXPECT_EQ(eins->werte[5].trimmed(), QStringLiteral("E"));
    EXPECT_EQ(eins->text, QStringLiteral("Text 0"));
    // Row 0 lies before the assessments, 5 is the average row and 9 is past the end: all give
    // empty details. Only the negative row gives no result at all.
    for (int r : {0, 5, 9}) {
        const auto leer = l.ZeileAnzeigen(r);
        ASSERT_TRUE(leer);
        EXPECT_EQ(leer->werte[4], QString());
        EXPECT_EQ(leer->text, QString());
    }
    EXPECT_FALSE(l.ZeileAnzeigen(-1));
}

// Every selected row is deleted, each by its key: the record numbers of
// later rows are stale after the first deletion.
TEST_F(Fenster, DeletingTheSelectionDeletesEachRowOnce) {
    vier();
    const auto lp = logik();
    LiefBeurtAdrLogik& l = *lp;
    l.Laden();
    // The sites A to D are records 2 to 5. Once A is deleted, D moves from 5 to 4 and C from 4 to
    // 3, so the numbers shown in their rows no longer fit.
    l.Sortieren(S::GesNote);                       // B A D C: rows no longer in record order
    EXPECT_EQ(l.ZeilenLoeschen({2, 3, 4, 5}), 3);  // A, D, C; the average row stays
    ASSERT_EQ(l.grid().maxRows(), 2);
    EXPECT_EQ(l.grid().text(S::Baust, 1), QStringLiteral("B"));
    // With B alone left, row 2 is the average row, and selecting it deletes nothing.
    EXPECT_EQ(l.ZeilenLoeschen({2}), 0);
}

TEST_F(Fenster, CriterionStepAndPositions) {
    struct Fall {
        int n;
        double schritt;
    };
    // The step shrinks as criteria are added so that the last column starts no further right than
    // 2440: with 7 it is 1630 + 6 * 135 = 2440, with 8 it is 1630 + 7 * 115 = 2435.
    for (const Fall& f :
         {Fall{1, 170}, Fall{5, 170}, Fall{6, 150}, Fall{7, 135}, Fall{8, 115}, Fall{9, 100}, Fall{10, 90}})
        EXPECT_EQ(LiefBeurtAdrLogik::KritSchritt(f.n), f.schritt) << f.n;
    EXPECT_EQ(LiefBeurtAdrLogik::kKritSpalteX + 9 * LiefBeurtAdrLogik::KritSchritt(10), 2440);
}

TEST_F(Fenster, ThePrintoutWithItsLegendOnEveryPage) {
    kriterienAnzahl(3);
    std::vector<zk::workbook::Row> z;
    // Sixty rows with details and text need more than one page. The two-digit numbers make each
    // key different, so the import has no existing key to ask about.
    for (int i = 0; i < 60; ++i)
        z.push_back(zeile(QStringLiteral("MEIER"), QStringLiteral("Baustelle %1").arg(i, 2, 10, QChar(u'0')),
                          QStringLiteral("E"), {2, 3}, 2.5, QStringLiteral("Ein Text.")));
    zk::grid::GridModel ss;
    ASSERT_TRUE(store->LiefBeurtAdrImportDatei(blatt(z), ss));
    const auto lp = logik();
    LiefBeurtAdrLogik& l = *lp;
    l.Laden();
    l.DruckDetails = true;
    l.DruckText = true;
    zk::print::PrintEngine pp;
    ASSERT_TRUE(l.LiefBeurtDrucken(pp, QStringLiteral("MEIER"), QStringLiteral("Meier Bau"), 3));
    const zk::print::PrintDocument& d = pp.Document();
    ASSERT_GT(d.pages.size(), 1u);
    // The page is wider than high, that is, landscape.
    EXPECT_GT(d.pages.at(0).paper.width(), d.pages.at(0).paper.height());
    for (const auto& p : d.pages) {
        // The criterion names run upwards, cut to the legend's height.
        int aufwaerts = 0;
        // An angle of 900 is a quarter turn in tenths of a degree. The names are matched by their
        // beginning because the legend may cut off the rest.
        for (const auto& item : p.items)
            if (item.kind == zk::print::ItemKind::Text && item.text.startsWith(QStringLiteral("Krit")) &&
                item.angle == 900.0)
                ++aufwaerts;
        EXPECT_EQ(aufwaerts, 3);
        EXPECT_TRUE(p.textLines().join(u'|').contains(zk::Txt(7040)));  // the detail captions
    }
    EXPECT_TRUE(d.pages.back().textLines().join(u'|').contains(zk::Txt(7020)));
    EXPECT_TRUE(d.pages.front().textLines().join(u'|').contains(QStringLiteral("Meier Bau")));
}

}  // namespace LiefBeurtAdrLogikTest
