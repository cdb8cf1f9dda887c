// The search in the base quote: the row types it lists, the wage and other
// price columns by the quote's price split, the caption and the row taken.
#include <gtest/gtest.h>

#include "base/core/ProgramModes.h"
#include "documents/core/tests/DialogeTestSupport.h"
#include "quotes/core/Zk4SucheInBasisAnbotLogik.h"

namespace Zk4SucheInBasisAnbotLogikTestDetail {

using DialogeTest::Pos;
using L = Zk4SucheInBasisAnbotLogik;

// Checks the search in a base quote against real project files. Quotes are written with chosen
// position rows, loaded into the dialog's grid, and the active row is taken over as a position.
// GridEinrichten must come before PositionenLaden, and a stored layout may be applied between the
// two; loading then settles which price columns show. Taking a row gives an optional, which is
// empty when the list is. The caption needs no file and is tested apart.
class BasisAnbot : public DialogeTest::Projekt {
protected:
    // The dialog's list of quote `nr`, as the window loads it.
    void laden(L& l, const QString& nr) {
        // f ends with this method, so the channel left in l serves this load alone. The tests go
        // on to read the grid and take rows after it has gone.
        DialogeTest::Offen f(z5f(), 200);
        l.VorLaAnbotNr = nr;
        l.ZFFKan = f.kanal;
        l.ZFFInd = f.letzter;
        l.GridEinrichten();
        EXPECT_TRUE(l.PositionenLaden());
    }
    QStringList spalte(const L& l, int c) {
        QStringList s;
        for (int r = 1; r <= l.grid().maxRows(); ++r) s << l.grid().text(c, r);
        return s;
    }
};

TEST_F(BasisAnbot, ArticlesTextsAndGroupHeadingsAreListedSumRowsAndPageBreaksAreNot) {
    // The article number tells which row survived: P1 is the heading, P2 and P8 articles with an
    // empty type, P3 type "Z" and P4 type "T". P5 to P7 are "SZ", "SG" and "U" and drop out, while
    // the article after them is still listed.
    const struct {
        const char* name;
        QStringList typen;
        QStringList gelistet;  // article numbers of the rows listed
    } faelle[] = {
        {"every type", {"*", "", "Z", "T", "SZ", "SG", "U", ""}, {"P1", "P2", "P3", "P4", "P8"}},
        {"only sums and page breaks", {"SZ", "SG", "U"}, {}},
        {"none", {}, {}},
    };
    int n = 0;
    for (const auto& f : faelle) {
        QList<Pos> pos;
        for (int i = 0; i < f.typen.size(); ++i) pos << Pos{f.typen.at(i), QStringLiteral("P%1").arg(i + 1)};
        // Gives each case a quote of its own. The first one, B1, is loaded again below for the
        // style checks, so the case with every type has to stay first.
        const QString nr = QStringLiteral("B%1").arg(++n);
        anbot(nr, pos);
        L l;
        laden(l, nr);
        EXPECT_EQ(spalte(l, L::ArtNr), f.gelistet) << f.name;
    }
    // The group heading is bold from column 2 on, its type coloured; an article is not bold.
    L l;
    laden(l, QStringLiteral("B1"));
    EXPECT_EQ(l.grid().text(L::Typ, 1), QStringLiteral("*"));
    // A style property that is not set counts as not bold here.
    EXPECT_FALSE(l.grid().effectiveStyle(L::Typ, 1).bold.value_or(false));
    for (const int c : {int(L::ArtNr), int(L::Menge), int(L::EKPreis)})
        EXPECT_TRUE(l.grid().effectiveStyle(c, 1).bold.value_or(false)) << c;
    EXPECT_TRUE(l.grid().effectiveStyle(L::Typ, 1).background.has_value());
    EXPECT_FALSE(l.grid().effectiveStyle(L::ArtNr, 2).bold.value_or(false));
    EXPECT_TRUE(l.grid().effectiveStyle(L::Preis, 2).bold.value_or(false))
        << "the price is bold in every row";
}

TEST_F(BasisAnbot, WageAndOtherPriceAreShownOnlyWhenTheQuoteSplitsItsPrices) {
    anbot(QStringLiteral("OHNE"), {Pos{}}, [](GLTyp::AnbotKopf& a) { a.pa = 0; });
    anbot(QStringLiteral("MIT"), {Pos{}}, [](GLTyp::AnbotKopf& a) { a.pa = 1; });
    // The price split of the quote outweighs the layout in both directions: "OHNE" hides columns
    // the layout showed, "MIT" shows columns it hid. A width of 0 would leave a shown column
    // invisible, so it becomes 12, while a width of 8 is kept.
    const struct {
        QString nr;
        double breiteVorher;  // the stored layout's width of both columns
        bool verborgenVorher;
        bool verborgen;
        double breite;
    } faelle[] = {
        {QStringLiteral("OHNE"), 12, false, true, 12},  // a shown layout does not show them
        {QStringLiteral("MIT"), 12, true, false, 12},
        {QStringLiteral("MIT"), 0, false, false, 12},  // width 0 becomes 12
        {QStringLiteral("MIT"), 8, false, false, 8},
        {QStringLiteral("FEHLT"), 12, false, true, 12},  // unknown quote
        {QStringLiteral("   "), 12, false, true, 12},    // no base quote
    };
    for (const auto& f : faelle) {
        DialogeTest::Offen z(z5f(), 200);
        L l;
        l.VorLaAnbotNr = f.nr;
        l.ZFFKan = z.kanal;
        l.ZFFInd = z.letzter;
        l.GridEinrichten();
        // Stands for the stored layout and so has to come after GridEinrichten and before
        // PositionenLaden, whose result is tested against it.
        for (const int c : {int(L::Lohn), int(L::Sonstiges)}) {  // what a stored layout may have set
            l.grid().setColWidth(c, f.breiteVorher);
            l.grid().setColHidden(c, f.verborgenVorher);
        }
        // An unknown or blank quote number also loads with true; it simply counts as a quote
        // without split prices.
        EXPECT_TRUE(l.PositionenLaden());
        const std::string fall = f.nr.toStdString() + " " + std::to_string(f.breiteVorher);
        for (const int c : {int(L::Lohn), int(L::Sonstiges)}) {
            EXPECT_EQ(l.grid().colHidden(c), f.verborgen) << fall << " col " << c;
            EXPECT_EQ(l.grid().colWidth(c), f.breite) << fall << " col " << c;
        }
    }
}

TEST_F(BasisAnbot, GoodsGroupAndCostTypeAreShownInTheMakerInternalModeOnlyButAlwaysTaken) {
    // The values differ from each other so that a mix-up of two fields shows. The wage of 30 and
    // the other price of 50 add up to the price of 80.
    anbot(QStringLiteral("A1"), {Pos{{}, QStringLiteral("ROHR"), 2, 80, 30, 50, 7, 9, 55.5, 3}},
          [](GLTyp::AnbotKopf& a) { a.pa = 1; });
    for (const bool intern : {false, true}) {
        // The mode is program-wide state and is set before the load, so that the grid is set up
        // and filled under it.
        zk::programModes().gInternModus = intern;
        L l;
        laden(l, QStringLiteral("A1"));
        EXPECT_EQ(l.grid().colHidden(L::WGr), !intern);
        EXPECT_EQ(l.grid().colHidden(L::KoA), !intern);
        // No row is chosen first: after loading, the first row is already active. The goods group
        // 7 and cost type 9 must come back even when their columns are hidden.
        const std::optional<Zk4BasisPosition> p = l.ZeileUebernehmen();
        ASSERT_TRUE(p) << intern;
        EXPECT_EQ(p->p_ZType, QString());
        EXPECT_EQ(p->p_ArtNr, QStringLiteral("ROHR"));
        EXPECT_EQ(p->p_ArtBez, QStringLiteral("Text ROHR"));
        EXPECT_EQ(p->p_Eh, QStringLiteral("STK"));
        EXPECT_EQ(p->p_Lo, 30);
        EXPECT_EQ(p->p_So, 50);
        EXPECT_EQ(p->p_Pr, 80);
        EXPECT_EQ(p->p_Rab, 3);
        EXPECT_EQ(p->p_EKP, 55.5);
        EXPECT_EQ(p->p_WGr, 7);
        EXPECT_EQ(p->p_KoA, 9);
    }
}

TEST_F(BasisAnbot, TheActiveRowIsTakenATextRowWithZeroPrices) {
    anbot(QStringLiteral("A1"),
          {Pos{QStringLiteral("*"), QStringLiteral("GRUPPE"), 0, 0},
           Pos{QStringLiteral("T"), QStringLiteral("TEXT"), 0, 0},
           Pos{QStringLiteral("Z"), QStringLiteral("ZUSATZ"), 1, 1234567.125, 0, 0, 0, 0, 0, 12.5}});
    L l;
    laden(l, QStringLiteral("A1"));
    ASSERT_EQ(l.grid().maxRows(), 3);
    const struct {
        int zeile;
        const char* typ;
        const char* artNr;
        double pr, rab;
    } faelle[] = {{1, "*", "GRUPPE", 0, 0}, {2, "T", "TEXT", 0, 0}, {3, "Z", "ZUSATZ", 1234567.125, 12.5}};
    // One loaded list serves all cases, with just the active row moved. The price 1234567.125 has
    // three decimals and must come back unrounded; it and 12.5 are exact in binary, so comparing
    // with EXPECT_EQ works.
    for (const auto& f : faelle) {
        l.grid().setActiveCell(1, f.zeile);
        const std::optional<Zk4BasisPosition> p = l.ZeileUebernehmen();
        ASSERT_TRUE(p) << f.zeile;
        EXPECT_EQ(p->p_ZType, QString::fromLatin1(f.typ)) << f.zeile;
        EXPECT_EQ(p->p_ArtNr, QString::fromLatin1(f.artNr)) << f.zeile;
        EXPECT_EQ(p->p_Pr, f.pr) << f.zeile;
        EXPECT_EQ(p->p_Rab, f.rab) << f.zeile;
        EXPECT_EQ(p->p_Lo, 0) << f.zeile;
        EXPECT_EQ(p->p_EKP, 0) << f.zeile;
    }
    EXPECT_EQ(l.grid().text(L::Preis, 2), QString()) << "a zero price shows empty";
}

TEST_F(BasisAnbot, AnEmptyListTakesNothing) {
    L l;
    laden(l, QStringLiteral("FEHLT"));
    EXPECT_EQ(l.grid().maxRows(), 0);
    // An empty optional is the sign for nothing taken, so a caller has to test it before reading
    // any field.
    EXPECT_FALSE(l.ZeileUebernehmen());
}

TEST(Zk4SucheInBasisAnbotCaption, NamesTheBaseQuoteOrSaysItIsMissing) {
    const struct {
        QString nr, caption;
    } faelle[] = {{QStringLiteral("A-9       "), QStringLiteral("Basisanbot Nr.: A-9       ")},
                  {QStringLiteral("          "), QStringLiteral("Basisanbot Nr.: fehlt")},
                  {QString(), QStringLiteral("Basisanbot Nr.: fehlt")}};
    // A number of blanks counts as missing just like an empty one, but a real number keeps its
    // trailing blanks in the caption.
    for (const auto& f : faelle) {
        L l;
        l.VorLaAnbotNr = f.nr;
        EXPECT_EQ(l.caption(), f.caption) << f.nr.toStdString();
    }
}

}  // namespace Zk4SucheInBasisAnbotLogikTestDetail
