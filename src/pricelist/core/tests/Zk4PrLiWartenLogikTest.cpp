// The editor's Search menu and price maintenance: pick lists by column, the
// conversion and the transfer of prices over selected rows.
#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "grid/core/GridModel.h"
#include "pricelist/core/Zk4PrLiWartenLogik.h"
#include "pricelist/core/Zk4PreiseListeLogik.h"
#include "pricelist/core/Zk4PreiseListeSuche.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "testsupport/FaultyFileIo.h"

namespace Zk4PrLiWartenLogikTest {

using L = Zk4PreiseListeLogik;
using W = Zk4PrLiWartenLogik;

// Tests price maintenance over selected rows and the pick lists offered by column. The fixture
// writes a list, opens a channel on it and hands that to the list logic, which fills the grid;
// PreiseWarten then works on grid rows and writes their records. In a PreisWartung, ok is 1 for a
// conversion, 2 for a transfer and 0 for a cancelled dialog. Places 0 to 3 stand for wage, other,
// purchase and supplier price, and place 4 holds the transfer's factor. Row n of the grid is
// record n + 1 of the file, which is why the checks read satz(n + 1).
class Wartung : public PlTest::ListeTest {
protected:
    // A list of `n` articles A00001.. with wage 200, other 10.01, purchase
    // price 50 and no supplier price; every 5th has no wage.
    void liste(int n) {
        QList<GLTyp::PLSatz> artikel;
        for (int i = 1; i <= n; ++i) {
            GLTyp::PLSatz s =
                PlTest::Artikel(QStringLiteral("A%1").arg(i, 5, 10, QLatin1Char('0')),
                                QStringLiteral("Artikel %1").arg(i), i % 5 == 0 ? 0 : 200, 10.01);
            s.EKPreis = 50;
            artikel << s;
        }
        zk::test::WriteFile(prefix() + QStringLiteral(".ZMP"), PlTest::ZmpBytes(artikel, 2));
    }
    // The channel must be open before the logic gets it, so a failed opening returns early. Tests
    // call schliessen on the logic when they are done.
    bool oeffnen() {
        QString pfad = prefix() + QStringLiteral(".ZMP");
        if (!modZk4_01::PreislisteOeffnen(pfad, 103, kanal, last, warOffen)) return false;
        return logik.oeffnen(prefix(), kanal, last, warOffen);
    }
    // Fills in a harmless operator and unit for the other places and sets just the one asked for.
    // Their factors are left alone, which makes those columns count as unchanged.
    static PreisWartung umrechnung(int linie, const QString& op, double fak, const QString& ken) {
        PreisWartung w;
        w.ok = 1;
        w.op.fill(QStringLiteral("+"));
        w.ken.fill(QStringLiteral("%"));
        w.op[static_cast<size_t>(linie)] = op;
        w.fak[static_cast<size_t>(linie)] = fak;
        w.ken[static_cast<size_t>(linie)] = ken;
        return w;
    }
    QString heute() const { return zk::Clock::current().now().date().toString(QStringLiteral("dd.MM.yyyy")); }

    zk::grid::GridModel grid;
    // The logic works on this grid, so the grid has to be declared first: members are built in
    // this order and destroyed in reverse.
    L logik{grid};
    qint16 kanal = 0;
    qint32 last = 0;
    bool warOffen = false;
};

TEST_F(Wartung, ConversionRoundsEveryResultToTheListsDecimals) {
    struct Fall {
        double wert;
        const char* op;
        double fak;
        const char* ken;
        double erwartet;
    };
    // With "*" the unit plays no part: 10.01 * 1.1 is 11.011 and gives 11.01 although "%" is set.
    // With "-" and a currency the factor is an amount, and the result may fall below zero, as 10 -
    // 12.5 does.
    const Fall faelle[] = {
        {200, "-", 10, "%", 180},       {200, "+", 2.5, "EUR", 202.5},
        {10.01, "+", 10, "%", 11.01},   {10.01, "*", 1.1, "%", 11.01},  // the product, rounded as the others
        {10.0, "-", 12.5, "EUR", -2.5},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4")
                         .arg(f.wert)
                         .arg(QLatin1String(f.op))
                         .arg(f.fak)
                         .arg(QLatin1String(f.ken))
                         .toStdString());
        // Starts at a value that no case expects, so a result that was never set is noticed.
        double r = -1;
        EXPECT_EQ(
            W::PreisUmrechnen(f.wert, QString::fromLatin1(f.op), f.fak, QString::fromLatin1(f.ken), 2, r), 0);
        EXPECT_DOUBLE_EQ(r, f.erwartet);
    }
    double r = 0;
    EXPECT_EQ(W::PreisUmrechnen(1.0005, QStringLiteral("*"), 1, QStringLiteral("%"), 3, r), 0);
    EXPECT_DOUBLE_EQ(r, 1.001);
    // Beyond the evaluator's range: a code (and its message), the result untouched.
    ui().expectMessage(QString());
    r = 7;
    EXPECT_NE(W::PreisUmrechnen(5e15, QStringLiteral("+"), 10, QStringLiteral("%"), 2, r), 0);
    EXPECT_DOUBLE_EQ(r, 7);
}

TEST_F(Wartung, EverySelectedRowIsConvertedAlsoRowsNotReadYet) {
    liste(1000);
    ASSERT_TRUE(oeffnen());
    // Proves that row 901 is still blank in the grid. The conversion has to read its record first,
    // or it would work on empty prices.
    ASSERT_TRUE(grid.text(L::ArtNr, 901).isEmpty());  // below the first page
    for (int r : {2, 3, 4, 5, 901}) grid.setMarked(r, true);
    const QList<int> zeilen = W::MarkierteZeilen(grid);
    ASSERT_EQ(zeilen, (QList<int>{2, 3, 4, 5, 901}));
    // Two columns change in one run: the wage from 200 to 180 by 10 % less, and the purchase price
    // from 50 to 55 by the factor 1.1 set below.
    PreisWartung w = umrechnung(0, QStringLiteral("-"), 10, QStringLiteral("%"));
    w.op[2] = QStringLiteral("*");
    w.fak[2] = 1.1;
    // The returned list names the rows that could not be written; empty means none failed.
    EXPECT_TRUE(W::PreiseWarten(logik, w, zeilen).isEmpty());
    logik.schliessen();
    for (int r : {2, 3, 4, 901}) {
        SCOPED_TRACE(r);
        const GLTyp::PLSatz s = satz(r + 1);
        EXPECT_DOUBLE_EQ(s.Lo, 180.0);
        EXPECT_DOUBLE_EQ(s.So, 10.01);  // its line has no factor
        EXPECT_DOUBLE_EQ(s.EKPreis, 55.0);
        EXPECT_EQ(BIBModul01::NumToDate(s.Datum), heute());
    }
    // Row 5 has no wage: a percentage does not fill it, the purchase price still changes.
    EXPECT_DOUBLE_EQ(satz(6).Lo, 0.0);
    EXPECT_DOUBLE_EQ(satz(6).EKPreis, 55.0);
    // Unselected rows stay as they were.
    EXPECT_DOUBLE_EQ(satz(2).Lo, 200.0);
    EXPECT_DOUBLE_EQ(satz(2).EKPreis, 50.0);
    EXPECT_EQ(satz(2).Datum, 0);
}

TEST_F(Wartung, ConvertingTheWageRecomputesTheSalesPriceAndZeroFactorsChangeNothing) {
    liste(3);
    ASSERT_TRUE(oeffnen());
    const QByteArray vorher = zmp();
    // A factor of 0, even with "*", and a cancelled dialog change nothing.
    PreisWartung nichts = umrechnung(0, QStringLiteral("*"), 0, QStringLiteral("%"));
    EXPECT_TRUE(W::PreiseWarten(logik, nichts, {1, 2, 3}).isEmpty());
    PreisWartung abgebrochen = umrechnung(0, QStringLiteral("+"), 10, QStringLiteral("%"));
    abgebrochen.ok = 0;
    EXPECT_TRUE(W::PreiseWarten(logik, abgebrochen, {1, 2, 3}).isEmpty());
    // The bytes are the same, so not even the change date of a row was touched.
    EXPECT_EQ(zmp(), vorher);

    EXPECT_TRUE(W::PreiseWarten(logik, umrechnung(0, QStringLiteral("+"), 2.5, QStringLiteral("EUR")), {1})
                    .isEmpty());
    EXPECT_DOUBLE_EQ(grid.value(L::Lo, 1), 202.5);
    // 202.5 + 10.01 is 212.51. The grid shows the new prices and date without being read again,
    // and the record already holds the wage before the list is closed.
    EXPECT_DOUBLE_EQ(grid.value(L::VK, 1), 212.51);
    EXPECT_EQ(grid.text(L::Datum, 1), heute());
    EXPECT_DOUBLE_EQ(satz(2).Lo, 202.5);
    logik.schliessen();
}

TEST_F(Wartung, TransferTakesOneColumnIntoAnother) {
    liste(5);
    ASSERT_TRUE(oeffnen());
    PreisWartung w;
    w.ok = 2;
    w.op[4] = QStringLiteral("+");
    // A transfer takes operator, factor and unit from place 4: the wage of 200 plus 10 % goes into
    // the supplier price as 220, and the wage itself stays.
    w.fak[4] = 10;
    w.ken[4] = QStringLiteral("%");
    w.von = 0;   // wage
    w.nach = 3;  // supplier list price
    EXPECT_TRUE(W::PreiseWarten(logik, w, {1, 5}).isEmpty());
    EXPECT_DOUBLE_EQ(satz(2).LiPrLief, 220.0);
    EXPECT_DOUBLE_EQ(satz(2).Lo, 200.0);
    EXPECT_EQ(BIBModul01::NumToDate(satz(2).Datum), heute());
    EXPECT_DOUBLE_EQ(satz(6).LiPrLief, 0.0);  // a source of 0 leaves the target
    EXPECT_EQ(satz(6).Datum, 0);
    // Into the other price: the sales price follows from the wage as read.
    w.von = 2;
    w.nach = 1;
    w.op[4] = QStringLiteral("*");
    w.fak[4] = 2;
    EXPECT_TRUE(W::PreiseWarten(logik, w, {2}).isEmpty());
    EXPECT_DOUBLE_EQ(satz(3).So, 100.0);
    EXPECT_DOUBLE_EQ(grid.value(L::VK, 2), 300.0);
    // Source and target the same column: converted in place.
    w.von = w.nach = 2;
    EXPECT_TRUE(W::PreiseWarten(logik, w, {3}).isEmpty());
    EXPECT_DOUBLE_EQ(satz(4).EKPreis, 100.0);
    logik.schliessen();
}

TEST_F(Wartung, AnEvaluatorErrorLeavesThatColumnAndTheRunGoesOn) {
    QList<GLTyp::PLSatz> artikel{PlTest::Artikel(QStringLiteral("A1"), QStringLiteral("riesig"), 5e15, 10),
                                 PlTest::Artikel(QStringLiteral("A2"), QStringLiteral("normal"), 100, 10)};
    zk::test::WriteFile(prefix() + QStringLiteral(".ZMP"), PlTest::ZmpBytes(artikel, 2));
    ASSERT_TRUE(oeffnen());
    ui().expectMessage(QString());  // the evaluator says why
    // Wage and other price both get 10 % more. For 5e15 the wage cannot be computed and keeps its
    // value, while the other price of the same row goes from 10 to 11.
    PreisWartung w = umrechnung(0, QStringLiteral("+"), 10, QStringLiteral("%"));
    w.fak[1] = 10;
    // A column that could not be computed does not put its row on the list of failures; that list
    // is for rows that were not written.
    EXPECT_TRUE(W::PreiseWarten(logik, w, {1, 2}).isEmpty());
    logik.schliessen();
    EXPECT_DOUBLE_EQ(satz(2).Lo, 5e15);
    EXPECT_DOUBLE_EQ(satz(2).So, 11.0);  // the row is written for its other column
    EXPECT_DOUBLE_EQ(satz(3).Lo, 110.0);
    EXPECT_DOUBLE_EQ(satz(3).So, 11.0);
}

TEST_F(Wartung, AFailedWriteLeavesTheRowAsItsRecord) {
    liste(3);
    ASSERT_TRUE(oeffnen());
    {
        zk::test::FaultyFileIoScope io;
        // The very first write already fails, so nothing of the row reaches the file.
        io->failFrom(zk::test::FaultyFileIo::Op::Write, 1, EIO);
        errors().expect(0);
        EXPECT_EQ(W::PreiseWarten(logik, umrechnung(0, QStringLiteral("-"), 10, QStringLiteral("%")), {1}),
                  QList<int>{1});
    }
    // The grid must go back from 180 to the stored 200 and the row must not count as changed, or a
    // later write could still store a conversion that was reported as failed.
    EXPECT_DOUBLE_EQ(grid.value(L::Lo, 1), 200.0);
    EXPECT_FALSE(logik.zeileGeaendert());
    logik.schliessen();
    EXPECT_DOUBLE_EQ(satz(2).Lo, 200.0);
}

class Auswahllisten : public Wartung {
protected:
    // Adds discount groups, product groups and categories to a list of three articles. The other
    // two group columns get no table, which the tests use for the empty case.
    void tabellen() {
        liste(3);
        PlTest::RabattGruppen(prefix(), {{1, 10.0}, {7, 25.0}});
        PlTest::Zmf zmf(prefix());
        namespace P = zk::pricelist;
        GLTyp::PLKategorie k1, k2, k3;
        k1.Nummer = QStringLiteral("K1");
        k1.Bezeichnung = QStringLiteral("Rohre");
        k1.Zuordnung = QStringLiteral("Sanitär");
        // A category without a number could not be entered in a row; the pick list is expected to
        // pass over it.
        k2.Nummer = QString();
        k2.Bezeichnung = QStringLiteral("ohne Nummer");
        k3.Nummer = QStringLiteral("K3");
        k3.Bezeichnung = QStringLiteral("Fittings");
        QStringList kat;
        for (const auto& k : {k1, k2, k3})
            kat << zk::FromAnsi(k.toBytes()).leftJustified(P::kGruppenZeile, QLatin1Char(' '));
        const qint32 w = zmf.Kette(QStringLiteral("w"), QString(), P::kGruppenZeile,
                                   {PlTest::GruppenZeile(3, QStringLiteral("Sanitär"), 0),
                                    PlTest::GruppenZeile(4, QStringLiteral("Heizung"), 0)});
        const qint32 o = zmf.Kette(QStringLiteral("o"), QString(), P::kGruppenZeile, kat);
        // Record 1 is the header. It points to the start of each chain, so the tables become
        // reachable only with these two entries.
        PlTest::KopfZeiger(prefix(), 1, P::kKopfPtrWGr, w);
        PlTest::KopfZeiger(prefix(), 1, P::kKopfPtrKat, o);
    }
};

TEST_F(Auswahllisten, TheColumnDecidesWhatTheSearchOffers) {
    using S = Zk4PreiseListeSuche;
    // Four columns hold a group number and one a category. The rest of those tried, prices
    // included, lead to the article search.
    EXPECT_EQ(S::SuchArt(L::RGr), S::Art::Gruppe);
    EXPECT_EQ(S::SuchArt(L::WGr), S::Art::Gruppe);
    EXPECT_EQ(S::SuchArt(L::KoA), S::Art::Gruppe);
    EXPECT_EQ(S::SuchArt(L::UstGr), S::Art::Gruppe);
    EXPECT_EQ(S::SuchArt(L::Kat), S::Art::Kategorie);
    EXPECT_EQ(S::SuchArt(L::Art), S::Art::Artikel);
    EXPECT_EQ(S::SuchArt(L::ArtNr), S::Art::Artikel);
    EXPECT_EQ(S::SuchArt(L::Lo), S::Art::Artikel);
}

TEST_F(Auswahllisten, PickListsByColumn) {
    using S = Zk4PreiseListeSuche;
    tabellen();
    ASSERT_TRUE(oeffnen());
    const S::Auswahl rab = S::AuswahlLesen(logik, L::RGr);
    EXPECT_EQ(rab.aktion, 31);
    EXPECT_EQ(rab.caption, QStringLiteral("Rabattgruppen"));
    ASSERT_EQ(rab.werte.zeilen.size(), 2u);
    ASSERT_EQ(rab.werte.zeilen[1].size(), 3u);
    EXPECT_EQ(rab.werte.zeilen[1][0].toInt(), 7);
    EXPECT_DOUBLE_EQ(rab.werte.zeilen[1][2].toDouble(), 25.0);
    // nummer counts entries from 1 while zeilen counts from 0, so nummer(2) belongs to zeilen[1].
    EXPECT_EQ(rab.nummer(2), QStringLiteral("7"));

    const S::Auswahl waren = S::AuswahlLesen(logik, L::WGr);
    EXPECT_EQ(waren.aktion, 2);
    ASSERT_EQ(waren.werte.zeilen.size(), 2u);
    ASSERT_EQ(waren.werte.zeilen[0].size(), 2u);
    EXPECT_EQ(waren.werte.zeilen[0][0].toString(), QStringLiteral("3           "));
    EXPECT_EQ(waren.werte.zeilen[1][1].toString().trimmed(), QStringLiteral("Heizung"));

    const S::Auswahl kat = S::AuswahlLesen(logik, L::Kat);
    EXPECT_EQ(kat.aktion, 3);
    EXPECT_EQ(kat.caption, QStringLiteral("Kategorien"));
    ASSERT_EQ(kat.werte.zeilen.size(), 3u);  // the caption row and two categories
    EXPECT_EQ(kat.werte.zeilen[0][1].toString(), QStringLiteral("Bezeichnung") + QString(20, u' '));
    // The caption takes place 0 here, so nummer(1) and zeilen[1] are the same line, other than in
    // the discount groups above.
    EXPECT_EQ(kat.nummer(1), QStringLiteral("K1"));
    EXPECT_EQ(kat.nummer(2), QStringLiteral("K3"));
    EXPECT_EQ(kat.werte.zeilen[2][1].toString().trimmed(), QStringLiteral("Fittings"));

    // Tables without lines give no list.
    EXPECT_TRUE(S::AuswahlLesen(logik, L::KoA).leer());
    EXPECT_TRUE(S::AuswahlLesen(logik, L::UstGr).leer());
    EXPECT_TRUE(S::AuswahlLesen(logik, L::Lo).leer());
    logik.schliessen();
}

TEST_F(Auswahllisten, AChosenDiscountGroupTakesItsPercentageAndIsStored) {
    using S = Zk4PreiseListeSuche;
    tabellen();
    ASSERT_TRUE(oeffnen());
    const S::Auswahl rab = S::AuswahlLesen(logik, L::RGr);
    // Entering the number looks up the group's percentage and computes the sales price anew:
    // 210.01 less 25 % is 157.5075, shown as 157.51.
    S::NummerEintragen(logik, L::RGr, 1, rab.nummer(2));
    EXPECT_DOUBLE_EQ(grid.value(L::RabProz, 1), 25.0);
    EXPECT_DOUBLE_EQ(grid.value(L::VK, 1), 157.51);  // (200 + 10.01) less 25 %
    // Up to here only the grid has changed. The record gets the new group when the row is written
    // below.
    EXPECT_TRUE(logik.zeileGeaendert());
    EXPECT_TRUE(logik.ArtikelZeileSchreiben(1));
    logik.schliessen();
    EXPECT_EQ(satz(2).RGr, 7);
}

}  // namespace Zk4PrLiWartenLogikTest
